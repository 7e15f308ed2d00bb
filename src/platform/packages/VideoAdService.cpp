// The simulated video-ad service.
#include "platform/packages/VideoAdService.h"

#include <utility>

#include "platform/packages/AdSimulation.h"

namespace sb::VideoAdService {
namespace {

struct State {
    bool initialized = false;
    std::string gameId;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void Initialize(std::string_view gameId) {
    S().initialized = true;
    S().gameId = gameId;
}

bool IsInitialized() { return S().initialized; }
// The reference leads into the shared state, so a later Initialize or Reset changes the text seen
// through it.
const std::string& GameId() { return S().gameId; }

bool IsReady() { return IsReady(kDefaultPlacement); }

// The simulated service fills every placement alike.
bool IsReady(std::string_view placement) {
    // Before Initialize, or for an empty placement name, this is false without asking
    // AdSimulation.
    return S().initialized && !placement.empty() && AdSimulation::VideoReady();
}

void Show() { Show(kDefaultPlacement, nullptr); }

void Show(std::string_view placement, std::function<void(ShowResult)> onResult) {
    // A refused video is not recorded and takes no outcome; its Failed result is put off a frame
    // like any other.
    if (!IsReady(placement)) {
        if (onResult) AdSimulation::DeliverNextFrame([cb = std::move(onResult)] { cb(ShowResult::Failed); });
        return;
    }
    AdSimulation::Record("video " + std::string(placement));
    const ShowResult outcome = AdSimulation::TakeOutcome();
    const char* title = placement == kRewardedPlacement ? AdSimulation::kRewardedTitle : AdSimulation::kVideoTitle;
    AdSimulation::PlayVideo(title, outcome, [cb = std::move(onResult)](ShowResult result) {
        // The plain Show() passes an empty function, and calling one would throw.
        if (cb) cb(result);
    });
}

// Drops the game identifier too, so no placement is ready until Initialize runs again.
void Reset() { S() = State{}; }

}  // namespace sb::VideoAdService
