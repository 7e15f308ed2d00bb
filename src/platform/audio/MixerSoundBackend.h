// The game's sound cues played for real: names are looked up in the clip bank and handed
// to the mixer.  A name with no clip is skipped, and said once in the debug log.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/audio/ClipBank.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/NameHash.h"
#include "platform/services/SoundBackend.h"

namespace sb::audio {

class MixerSoundBackend final : public SoundBackend {
public:
    // Both must outlive the backend.
    MixerSoundBackend(Mixer& mixer, const ClipBank& clips);

    void PlaySound(std::string_view clip) override;
    void PlayMusic(std::string_view clip) override;
    void StopMusic(std::string_view clip) override;
    void SetVolumes(float sound, float music) override;

private:
    const Clip* Lookup(std::string_view name);

    Mixer& mixer_;
    const ClipBank& clips_;
    std::unordered_set<std::string, NameHash, std::equal_to<>> reportedUnknown_;
};

}  // namespace sb::audio
