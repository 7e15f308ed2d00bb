// Where the sound player sends its cues: a recording stand-in when there is no audio device,
// the synthesising mixer on the SDL audio device in a window.
#pragma once

#include <string_view>

namespace sb {

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    virtual void PlaySound(std::string_view clip) = 0;
    virtual void PlayMusic(std::string_view clip) = 0;  // loops until stopped
    virtual void StopMusic(std::string_view clip) = 0;
    virtual void SetVolumes(float sound, float music) = 0;  // each 0..1
};

}  // namespace sb
