/*
 * Connects the clip bank, mixer and sound player, and chooses where the mix goes. Recording builds
 * the bank before Start returns; device output builds it on another thread, and BeginFrame polls
 * without blocking until Connect can run.
 */
#include "platform/audio/GameAudio.h"

#include <chrono>

#include "platform/services/SoundPlayer.h"

namespace sb::audio {
namespace {

std::unique_ptr<ClipBank> MakeBank() { return std::make_unique<ClipBank>(); }

}  // namespace

std::unique_ptr<GameAudio> GameAudio::Start(const std::optional<std::string>& recordTo, bool useDevice) {
    if (!recordTo && !useDevice) return nullptr;
    std::unique_ptr<GameAudio> audio(new GameAudio);
    if (recordTo) {
        if (!audio->recording_.Open(*recordTo)) return nullptr;
        audio->Connect(MakeBank());
        return audio;
    }
    if (!audio->device_.Open(audio->mixer_)) return nullptr;
    audio->pending_ = std::async(std::launch::async, MakeBank);
    Engine::Get().AddSystem(audio.get());
    return audio;
}

GameAudio::GameAudio() : recording_(mixer_) {}

GameAudio::~GameAudio() {
    Engine::Get().RemoveSystem(this);
    // Without a backend this object never reached Connect, so the player's current backend is left
    // alone.
    if (backend_)
        if (SoundPlayer* player = SoundPlayer::Instance()) player->SetBackend(nullptr);
    device_.Close();
    recording_.Close();
    if (pending_.valid()) pending_.wait();  // the bank being made refers to nothing of ours, but must finish
}

void GameAudio::BeginFrame() {
    if (!pending_.valid() || pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // get() empties the future, so the valid() test turns later frames away.
    Connect(pending_.get());  // stays in the frame, but from now on has nothing to do
}

void GameAudio::Connect(std::unique_ptr<ClipBank> bank) {
    bank_ = std::move(bank);
    // The backend is built from *bank_, so the bank must be in its member first.
    backend_ = std::make_unique<MixerSoundBackend>(mixer_, *bank_);
    if (SoundPlayer* player = SoundPlayer::Instance()) player->SetBackend(backend_.get());
}

}  // namespace sb::audio
