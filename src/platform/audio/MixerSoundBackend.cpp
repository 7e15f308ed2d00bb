/*
 * Turns cue names into clips through Lookup and hands those to the mixer, while volumes pass
 * straight through.
 */
#include "platform/audio/MixerSoundBackend.h"

#include "platform/services/DebugLog.h"

namespace sb::audio {

MixerSoundBackend::MixerSoundBackend(Mixer& mixer, const ClipBank& clips) : mixer_(mixer), clips_(clips) {}

void MixerSoundBackend::PlaySound(std::string_view clip) {
    if (const Clip* found = Lookup(clip)) mixer_.PlaySound(*found);
}

void MixerSoundBackend::PlayMusic(std::string_view clip) {
    if (const Clip* found = Lookup(clip)) mixer_.PlayMusic(*found);
}

void MixerSoundBackend::StopMusic(std::string_view clip) {
    if (const Clip* found = Lookup(clip)) mixer_.StopMusic(*found);
}

void MixerSoundBackend::SetVolumes(float sound, float music) { mixer_.SetVolumes(sound, music); }

const Clip* MixerSoundBackend::Lookup(std::string_view name) {
    if (const Clip* found = clips_.Find(name)) return found;
    // Cues repeat every frame in places; one line per name keeps the log readable.
    if (reportedUnknown_.find(name) == reportedUnknown_.end()) {
        // The set keeps its own copy, since the caller's text may be gone by the next call. The
        // search above uses the view directly through the transparent hash, so a repeated miss
        // builds no string.
        reportedUnknown_.emplace(name);
        Debug::Log("Unknown sound clip: " + std::string(name));
    }
    return nullptr;
}

}  // namespace sb::audio
