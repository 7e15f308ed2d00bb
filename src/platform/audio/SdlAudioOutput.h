// The default SDL audio device, fed from a Mixer: 44100 Hz stereo float, pulled by SDL's
// audio thread.  Without a usable device the game simply plays silent.
#pragma once

#include <cstdint>

namespace sb::audio {

class Mixer;

class SdlAudioOutput {
public:
    SdlAudioOutput() = default;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;
    ~SdlAudioOutput();

    // Starts pulling from `mixer`, which must outlive the open device.  False, with a debug-log
    // line, when there is no device to open.
    bool Open(Mixer& mixer);
    void Close();  // harmless when not open
    bool IsOpen() const { return device_ != 0; }

private:
    std::uint32_t device_ = 0;  // SDL_AudioDeviceID; 0 means closed
};

}  // namespace sb::audio
