#include "platform/audio/GameAudio.h"

#include "platform/services/SoundPlayer.h"

namespace sb::audio {

std::unique_ptr<GameAudio> GameAudio::Start(const std::optional<std::string>& recordTo, bool useDevice) {
    if (!recordTo && !useDevice) return nullptr;
    auto audio = std::make_unique<GameAudio>();
    const bool open = recordTo ? audio->Record(*recordTo) : audio->Play();
    if (!open) return nullptr;
    audio->Connect();
    return audio;
}

GameAudio::GameAudio() : backend_(mixer_, bank_), recording_(mixer_) {}

GameAudio::~GameAudio() {
    if (connected_)
        if (SoundPlayer* player = SoundPlayer::Instance()) player->SetBackend(nullptr);
    device_.Close();
    recording_.Close();
}

bool GameAudio::Record(const std::string& path) { return recording_.Open(path); }

bool GameAudio::Play() { return device_.Open(mixer_); }

void GameAudio::Connect() {
    if (SoundPlayer* player = SoundPlayer::Instance()) player->SetBackend(&backend_);
    connected_ = true;
}

}  // namespace sb::audio
