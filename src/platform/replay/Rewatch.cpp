#include "platform/replay/Rewatch.h"

#include <algorithm>
#include <limits>
#include <sstream>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scenes.h"
#include "platform/replay/Playback.h"
#include "platform/replay/Recorder.h"
#include "platform/replay/StateDigest.h"
#include "platform/replay/StoreText.h"
#include "platform/replay/Take.h"
#include "platform/services/DebugLog.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/SoundPlayer.h"

namespace sb::replay {
namespace {

// At 1x a shown frame runs at most this many recorded frames, and real time
// not yet covered is held to a second: a slow machine watches slower rather
// than stalling to catch up.
constexpr int kMaxFramesPerFrame = 8;
constexpr double kMaxBehindSeconds = 1;

// Skipping runs minutes of the level in a moment: its cues would be noise, so
// they go unheard, and once the watch ends the music playing then is heard.
class Silence {
public:
    void Begin() {
        SoundPlayer* sound = SoundPlayer::Instance();
        if (!sound || !sound->Backend() || backend_) return;
        backend_ = sound->Backend();
        for (const std::string& clip : sound->PlayingMusic()) backend_->StopMusic(clip);
        sound->SetBackend(nullptr);
    }
    void End() {
        if (SoundPlayer* sound = SoundPlayer::Instance(); sound && backend_) sound->SetBackend(backend_);
        backend_ = nullptr;
    }

private:
    SoundBackend* backend_ = nullptr;
};

}  // namespace

struct Rewatch::Watch {
    explicit Watch(std::vector<Step> steps, const std::string& scene)
        : replay{Header{}, std::move(steps)},
          playback(replay, "the recording of " + scene, [](float delta) {
              Engine::Get().RunFrame(delta);
              return true;
          }, errors) {}

    Replay replay;
    std::ostringstream errors;
    Playback playback;
    std::vector<StoredValue> storeBefore;  // the player's store as watching began
    int speed = 1;
    bool skipping = false;
    Silence silence;
    double behind = 0;  // real seconds not yet covered by recorded frames
};

Rewatch& Rewatch::Get() {
    static Rewatch* rewatch = new Rewatch();  // kept to the end: the recorder may point at its take
    return *rewatch;
}

Rewatch::Rewatch() = default;
Rewatch::~Rewatch() = default;

void Rewatch::SetTakenWhen(std::function<bool()> isTaken) { isTaken_ = std::move(isTaken); }

void Rewatch::SetWatchingAllowed(bool allowed) { allowed_ = allowed; }

void Rewatch::Frame(float realDelta) {
    if (watch_) {
        PlayFor(realDelta);
        return;
    }
    Engine::Get().RunFrame(realDelta);
    AfterLiveFrame();
}

void Rewatch::Request() {
    if (!watch_) requested_ = true;  // the recorded press met again while watching
}

bool Rewatch::CanWatch() const {
    return allowed_ && take_ && !take_->overflowed() && take_->start().scene == SceneManager::GetActiveScene().name;
}

int Rewatch::speed() const { return watch_ ? watch_->speed : 1; }

void Rewatch::SetSpeed(int speed) {
    if (watch_) watch_->speed = std::clamp(speed, 1, 2);
}

void Rewatch::SkipToEnd() {
    if (!watch_ || watch_->skipping) return;
    watch_->skipping = true;
    watch_->silence.Begin();
}

bool Rewatch::skipping() const { return watch_ && watch_->skipping; }

float Rewatch::progress() const { return watch_ ? watch_->playback.progress() : 0; }

void Rewatch::Reset() {
    if (watch_) {
        watch_->silence.End();
        PlayerPrefs::EndStandIn();
        Recorder::Get().SetPaused(false);
    }
    watch_.reset();
    Recorder::Get().StopTake();
    take_.reset();
    requested_ = false;
    last_.reset();
    seenActivation_ = SceneManager::GetActiveScene().activation;
}

void Rewatch::AfterLiveFrame() {
    const ActiveScene& active = SceneManager::GetActiveScene();
    if (active.activation != seenActivation_) {
        seenActivation_ = active.activation;
        SceneStarted(active.name);
    }
    if (std::exchange(requested_, false)) BeginWatching();
}

// The level's own seed is drawn from the session's numbers, so a session
// played back from its file draws the same one.
void Rewatch::SceneStarted(const std::string& scene) {
    Recorder::Get().StopTake();
    take_.reset();
    if (!isTaken_ || !isTaken_()) return;
    const auto seed = static_cast<std::uint32_t>(Random::Range(0, std::numeric_limits<int>::max()));
    take_ = std::make_unique<Take>(CaptureStart(scene, seed));
    Recorder::Get().StartTake(*take_);
    Debug::Log(Debug::Level::Debug, "replay: recording " + scene + " from its start (seed " + std::to_string(seed) + ")");
}

void Rewatch::BeginWatching() {
    const std::string scene = SceneManager::GetActiveScene().name;
    if (!allowed_) {
        Debug::Warn("replay: a recorded session is playing back; its levels are not watched again");
        return;
    }
    if (!CanWatch()) {
        Debug::Warn("replay: there is no whole recording of " + scene + " to watch");
        return;
    }
    Recorder::Get().StopTake();
    take_->End(StateDigest());
    std::string error;
    std::optional<std::vector<Step>> steps = take_->Steps(error);
    if (!steps) {
        Debug::Error(error + "; " + scene + " cannot be watched again");
        return;
    }
    auto watch = std::make_unique<Watch>(std::move(*steps), scene);
    watch->storeBefore = SnapshotStore();
    Recorder::Get().SetPaused(true);
    PlayerPrefs::BeginStandIn();
    WriteStoreValues(take_->start().store);
    // The level is built again from nothing, then set where its take began.
    SceneManager::LoadScene(scene);
    Engine::Get().RunFrame(0);
    seenActivation_ = SceneManager::GetActiveScene().activation;
    RestoreStart(take_->start());
    watch_ = std::move(watch);
    Debug::Info("Replay: watching " + scene + " from its start (" + std::to_string(take_->frames()) + " frames)");
}

void Rewatch::PlayFor(float realDelta) {
    Watch& w = *watch_;
    Playback& playback = w.playback;
    if (w.skipping) {
        for (int n = 0; n < kSkipFramesPerFrame && playback.NextFrameDelta() >= 0; ++n) playback.Next();
    } else {
        w.behind = std::min(w.behind + static_cast<double>(realDelta) * w.speed, kMaxBehindSeconds);
        for (int n = 0; n < kMaxFramesPerFrame; ++n) {
            const float next = playback.NextFrameDelta();
            if (next < 0 || next > w.behind + 1e-6) break;
            w.behind -= next;
            playback.Next();
        }
    }
    if (playback.NextFrameDelta() < 0) FinishWatching();
}

void Rewatch::FinishWatching() {
    Watch& w = *watch_;
    Outcome outcome{take_->start().scene, take_->endDigest(), StateDigest(), false};
    w.silence.End();
    PlayerPrefs::EndStandIn();
    Recorder::Get().SetPaused(false);
    outcome.storeKept = SnapshotStore() == w.storeBefore;
    if (w.playback.code() != 0) Debug::Error("replay: " + w.errors.str());
    if (outcome.played == outcome.watched)
        Debug::Info("Replay: " + outcome.scene + " watched to its end; back where it was (state " +
                    DigestText(outcome.watched) + ")");
    else
        Debug::Warn("replay: the watched " + outcome.scene + " ended in state " + DigestText(outcome.watched) +
                    ", the level itself in " + DigestText(outcome.played) + "; the game goes on from the watched state");
    if (!outcome.storeKept) Debug::Error("replay: the store did not come back as it was before watching");
    last_ = outcome;
    watch_.reset();
}

}  // namespace sb::replay
