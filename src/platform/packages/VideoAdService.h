// The video-ad service, simulated: initialised with the game's identifier,
// asked whether a placement is ready, and shown with a result callback that
// reports how the video ended.  The callback arrives in the next frame, on
// the game thread.  AdSimulation decides readiness and outcomes.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace sb::VideoAdService {

enum class ShowResult { Finished, Skipped, Failed };

inline constexpr const char* kDefaultPlacement = "video";
inline constexpr const char* kRewardedPlacement = "rewardedVideo";

void Initialize(std::string_view gameId);
bool IsInitialized();
const std::string& GameId();

bool IsReady();  // the default placement
bool IsReady(std::string_view placement);
void Show();     // the default placement, nobody told how it ends
void Show(std::string_view placement, std::function<void(ShowResult)> onResult);

void Reset();

}  // namespace sb::VideoAdService
