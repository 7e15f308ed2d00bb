// The simulated ad services' shared state: readiness, the next video's ending,
// the videos playing, the endings waiting for the next frame and the record of
// what was shown.
#include "platform/packages/AdSimulation.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/packages/AdFacade.h"
#include "platform/packages/PackageFrames.h"

namespace sb::AdSimulation {
namespace {

// A second of video is 60 headless frames of a float 1/60 s each, a hair over or under.
constexpr float kLengthTolerance = 1e-4f;

struct Video {
    std::string title;
    Outcome planned;
    std::function<void(Outcome)> end;
    float left;
};

// Outlive the resets between runs, like the window they belong to.
struct Kept {
    VideoScreen screen;
    float defaultLength = 0;
};

Kept& KeptAcrossResets() {
    static Kept kept;
    return kept;
}

struct State {
    ReadyVideo ready = ReadyVideo::Video;
    bool interstitialReady = true;
    Outcome nextOutcome = Outcome::Finished;
    std::vector<std::function<void()>> endings;
    std::vector<std::string> shown;
    float length = KeptAcrossResets().defaultLength;
    std::deque<Video> videos;  // the first plays
};

State& S() {
    static State state;
    return state;
}

const VideoScreen& Screen() { return KeptAcrossResets().screen; }

void ShowLeft(float seconds) {
    if (Screen().showLeft) Screen().showLeft(seconds);
}

void OpenScreen(const Video& video) {
    Engine::Get().SetSuspended(true);
    if (Screen().open) Screen().open(video.title);
    ShowLeft(video.left);
}

// The next video waiting, if any, plays at once: the game stays suspended.
void EndPlayingVideo(Outcome outcome) {
    Video done = std::move(S().videos.front());
    S().videos.pop_front();
    if (!S().videos.empty()) {
        OpenScreen(S().videos.front());
    } else {
        Engine::Get().SetSuspended(false);
        if (Screen().close) Screen().close();
    }
    done.end(outcome);
}

void PlayOn() {
    if (S().videos.empty()) return;
    Video& playing = S().videos.front();
    playing.left -= Time::unscaledDeltaTime();
    if (playing.left > kLengthTolerance) ShowLeft(playing.left);
    else EndPlayingVideo(playing.planned);
}

// Endings queued while others are delivered wait for the frame after.
void DeliverEndings() {
    if (S().endings.empty()) return;
    std::vector<std::function<void()>> due;
    // Emptying the shared list before running anything lets an ending call DeliverNextFrame, or
    // even Reset, without changing the vector being looped over.
    due.swap(S().endings);
    for (auto& ending : due) ending();
}

void BeginFrame() {
    PlayOn();
    DeliverEndings();
}

// The unqualified call is this namespace's own Reset. The presenter is held outside State, so it
// stays installed.
void ResetServices() {
    Reset();
    AdFacade::Reset();
    VideoAdService::Reset();
}

}  // namespace

// Shares its name with the enum overload; the argument type picks which one runs, so the calls
// below do not recurse.
bool SetReady(std::string_view which) {
    if (which == "rewarded") SetReady(ReadyVideo::Rewarded);
    else if (which == "video") SetReady(ReadyVideo::Video);
    else if (which == "both") SetReady(ReadyVideo::Both);
    else if (which == "none") SetReady(ReadyVideo::None);
    else return false;
    return true;
}

bool SetResult(std::string_view how) {
    if (how == "finished") SetResult(Outcome::Finished);
    else if (how == "skipped") SetResult(Outcome::Skipped);
    else if (how == "failed") SetResult(Outcome::Failed);
    else return false;
    return true;
}

void SetReady(ReadyVideo which) { S().ready = which; }
ReadyVideo Ready() { return S().ready; }

std::string_view ReadyName() {
    switch (S().ready) {
        case ReadyVideo::Rewarded: return "rewarded";
        case ReadyVideo::Video: return "video";
        case ReadyVideo::Both: return "both";
        case ReadyVideo::None: break;
    }
    // None leaves the switch to reach this line, which also gives any value outside the enum a
    // name.
    return "none";
}

// Both satisfies this check and VideoReady alike, so the two services can be ready at once.
bool RewardedReady() { return S().ready == ReadyVideo::Rewarded || S().ready == ReadyVideo::Both; }
bool VideoReady() { return S().ready == ReadyVideo::Video || S().ready == ReadyVideo::Both; }
void SetResult(Outcome outcome) { S().nextOutcome = outcome; }
void SetInterstitialReady(bool ready) { S().interstitialReady = ready; }
bool InterstitialReady() { return S().interstitialReady; }

const std::vector<std::string>& Shown() { return S().shown; }

int CountShown(std::string_view entry) {
    // Compares whole entries: "banner" does not count "banner top standard".
    return static_cast<int>(std::count(S().shown.begin(), S().shown.end(), entry));
}

void ClearShown() { S().shown.clear(); }

void Record(std::string entry) { S().shown.push_back(std::move(entry)); }

// Reads and rearms in one step: after SetResult(Outcome::Failed) the first call returns Failed and
// the next returns Finished, unless another result is set between them.
Outcome TakeOutcome() { return std::exchange(S().nextOutcome, Outcome::Finished); }

// Endings run in the order they were queued.
void DeliverNextFrame(std::function<void()> ending) { S().endings.push_back(std::move(ending)); }

bool SetVideoLength(float seconds) {
    if (!(seconds >= 0 && seconds <= kMaxVideoLength)) return false;
    S().length = seconds;
    return true;
}

float VideoLength() { return S().length; }

void SetDefaultVideoLength(float seconds) {
    if (SetVideoLength(seconds)) KeptAcrossResets().defaultLength = seconds;
}

void PlayVideo(std::string_view title, Outcome planned, std::function<void(Outcome)> end) {
    if (S().length <= 0 && S().videos.empty()) {
        DeliverNextFrame([planned, end = std::move(end)] { end(planned); });
        return;
    }
    S().videos.push_back(Video{std::string(title), planned, std::move(end), S().length});
    if (S().videos.size() == 1) OpenScreen(S().videos.front());
}

bool VideoPlaying() { return !S().videos.empty(); }

void SkipVideo() {
    if (!S().videos.empty()) EndPlayingVideo(Outcome::Skipped);
}

void SetVideoScreen(VideoScreen screen) { KeptAcrossResets().screen = screen; }

size_t PendingEndings() { return S().endings.size(); }

// A video cut off by a fresh world takes its suspension with it; its screen went with the old world.
void Reset() {
    if (!S().videos.empty()) Engine::Get().SetSuspended(false);
    S() = State{};
}

void RegisterFrameHooks() { PackageFrames::Register({BeginFrame, ResetServices}); }

}  // namespace sb::AdSimulation
