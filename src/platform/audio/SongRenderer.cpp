/*
 * Picks the renderer that turns songs into clips, and wraps a looping song's ringing tail back
 * onto its start.
 */
#include "platform/audio/SongRenderer.h"

#include "platform/audio/SoundfontRenderer.h"
#include "platform/audio/SynthRenderer.h"
#include "platform/services/DebugLog.h"

namespace sb::audio {

std::unique_ptr<SongRenderer> MakeSongRenderer() {
    std::string why;
    if (auto soundfont = SoundfontRenderer::Load(why)) return soundfont;
    Debug::Warn(why + "; the music plays on the game's own synthesiser");
    return std::make_unique<SynthRenderer>();
}

void FoldTail(std::vector<float>& stereo, std::size_t loopFrames) {
    const std::size_t loop = 2 * loopFrames;
    if (loop == 0 || stereo.size() <= loop) {
        stereo.resize(loop, 0.0f);
        return;
    }
    // With loopFrames 3, loop is 6 samples, so sample 13 lands on 1: an even loop keeps left on
    // left.
    for (std::size_t i = loop; i < stereo.size(); ++i) stereo[i % loop] += stereo[i];
    stereo.resize(loop);
}

}  // namespace sb::audio
