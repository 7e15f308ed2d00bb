// The game's sound, put together: the clip bank, the mixer, the sound player's backend, and
// where the mix goes - the audio device, or a WAV file pulled in step with the game loop
// (`--audio-out`), which is how a scene is listened to and measured offline.
//
// On the device the clip bank is made in the background while the first frames run (the
// boot screen is quiet), and the sound joins at the start of the first frame after it is
// ready; the sound player then brings it up to date with the volumes and the music playing.
// A recording waits for the bank, so it is the same on every run.
#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/ClipBank.h"
#include "platform/audio/FramePacedOutput.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/MixerSoundBackend.h"
#include "platform/audio/SdlAudioOutput.h"
#include "platform/engine/Engine.h"

namespace sb::audio {

class GameAudio final : public FrameSystem {
public:
    // With `recordTo`, the mix goes to that file (and not to the device, whose own clock
    // would run the voices twice over); otherwise to the device when `useDevice`.  Null when
    // the sound has nowhere to go, so a plain headless run costs nothing.
    static std::unique_ptr<GameAudio> Start(const std::optional<std::string>& recordTo, bool useDevice);

    ~GameAudio() override;
    GameAudio(const GameAudio&) = delete;
    GameAudio& operator=(const GameAudio&) = delete;

    Mixer& mixer() { return mixer_; }
    bool Ready() const { return backend_ != nullptr; }  // the clips are made and the player is connected

    void BeginFrame() override;  // connects the sound once the background bank is ready

private:
    GameAudio();
    void Connect(std::unique_ptr<ClipBank> bank);

    Mixer mixer_;
    std::future<std::unique_ptr<ClipBank>> pending_;
    std::unique_ptr<ClipBank> bank_;
    std::unique_ptr<MixerSoundBackend> backend_;
    FramePacedOutput recording_;
    SdlAudioOutput device_;
};

}  // namespace sb::audio
