// The simulated ad services' shared state: readiness, the next video's ending,
// the endings waiting for the next frame and the record of what was shown.
#include "platform/packages/AdSimulation.h"

#include <algorithm>
#include <utility>

#include "platform/packages/AdFacade.h"
#include "platform/packages/PackageFrames.h"

namespace sb::AdSimulation {
namespace {

struct State {
    ReadyVideo ready = ReadyVideo::Video;
    bool interstitialReady = true;
    Outcome nextOutcome = Outcome::Finished;
    std::vector<std::function<void()>> endings;
    std::vector<std::string> shown;
};

Presenter& CurrentPresenter() {  // outlives the resets between runs, like the window it belongs to
    static Presenter presenter;
    return presenter;
}

State& S() {
    static State state;
    return state;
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

void SetPresenter(Presenter presenter) { CurrentPresenter() = std::move(presenter); }

void PlayVideo(Outcome planned, std::function<void(Outcome)> end) {
    // An empty presenter tests false and falls through to the queue. With a presenter set nothing
    // is queued, so PendingEndings does not count that video and its ending depends on the
    // presenter calling `end`.
    if (CurrentPresenter()) CurrentPresenter()(planned, std::move(end));
    else DeliverNextFrame([planned, end = std::move(end)] { end(planned); });
}

size_t PendingEndings() { return S().endings.size(); }

// Endings still queued are discarded without being run, so their completion events are not raised.
void Reset() { S() = State{}; }

void RegisterFrameHooks() { PackageFrames::Register({DeliverEndings, ResetServices}); }

}  // namespace sb::AdSimulation
