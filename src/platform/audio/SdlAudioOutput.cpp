#include "platform/audio/SdlAudioOutput.h"

#include <SDL.h>

#include <string>

#include "platform/audio/Clip.h"
#include "platform/audio/Mixer.h"
#include "platform/services/DebugLog.h"

namespace sb::audio {
namespace {

constexpr int kBufferFrames = 512;  // about 12 ms: short enough that a roar lands on the punch

void PullFromMixer(void* mixer, Uint8* stream, int bytes) {
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    static_cast<Mixer*>(mixer)->Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace

SdlAudioOutput::~SdlAudioOutput() { Close(); }

bool SdlAudioOutput::Open(Mixer& mixer) {
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::Warn(std::string("No audio: ") + SDL_GetError() + "; the game runs silent");
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kBufferFrames;
    wanted.callback = PullFromMixer;
    wanted.userdata = &mixer;
    // No changes allowed: SDL converts to whatever the hardware really wants.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        Debug::Warn(std::string("No audio: ") + SDL_GetError() + "; the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioOutput::Close() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);  // waits for a callback in progress to finish
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace sb::audio
