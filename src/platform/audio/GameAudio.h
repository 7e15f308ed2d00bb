// The game's sound, put together: the clip bank, the mixer, the sound player's backend, and
// where the mix goes - the audio device, or a WAV file pulled in step with the game loop
// (`--audio-out`), which is how a scene is listened to and measured offline.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/audio/ClipBank.h"
#include "platform/audio/FramePacedOutput.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/MixerSoundBackend.h"
#include "platform/audio/SdlAudioOutput.h"

namespace sb::audio {

class GameAudio {
public:
    // With `recordTo`, the mix goes to that file (and not to the device, whose own clock
    // would run the voices twice over); otherwise to the device when `useDevice`.  Null when
    // the sound has nowhere to go, so a plain headless run costs nothing.
    static std::unique_ptr<GameAudio> Start(const std::optional<std::string>& recordTo, bool useDevice);

    GameAudio();
    ~GameAudio();
    GameAudio(const GameAudio&) = delete;
    GameAudio& operator=(const GameAudio&) = delete;

    Mixer& mixer() { return mixer_; }
    const ClipBank& clips() const { return bank_; }

private:
    bool Record(const std::string& path);
    bool Play();
    void Connect();

    ClipBank bank_;
    Mixer mixer_;
    MixerSoundBackend backend_;
    FramePacedOutput recording_;
    SdlAudioOutput device_;
    bool connected_ = false;
};

}  // namespace sb::audio
