// How the simulated ad services behave, and what they showed.  The console's
// `ads rewarded|video|both ready|none` picks which service has a video ready
// (the facade's rewarded ad, the video-ad service on every placement, or both
// at once) and `ads interstitial ready|none` whether the facade has an
// interstitial; 
// `ads result finished|skipped|failed` sets how the next shown video ends;
// after that one video, videos finish again.  A shown video ends in the next
// frame.  A fresh world starts with the video-ad service ready, the facade's
// interstitial ready and videos finishing.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/packages/VideoAdService.h"

namespace sb::AdSimulation {

enum class ReadyVideo { None, Rewarded, Video, Both };
using Outcome = VideoAdService::ShowResult;

// Console words; false (and nothing changes) for any other word.
bool SetReady(std::string_view which);   // "rewarded" | "video" | "both" | "none"
std::string_view ReadyName();            // the same words
bool RewardedReady();
bool VideoReady();
bool SetResult(std::string_view how);    // "finished" | "skipped" | "failed"

void SetReady(ReadyVideo which);
ReadyVideo Ready();
void SetResult(Outcome outcome);
void SetInterstitialReady(bool ready);
bool InterstitialReady();

// What was shown, in order: "banner top standard", "banner hidden",
// "interstitial", "rewarded ad", "video rewardedVideo", "video video".
const std::vector<std::string>& Shown();
int CountShown(std::string_view entry);
void ClearShown();  // the console's `clear`

// A shown video plays out here: by default it ends in the next frame as
// planned; a presenter (the window's video overlay) may instead play it for a
// while and end it as planned or skipped.  The presenter must call `end` once.
using Presenter = std::function<void(Outcome planned, std::function<void(Outcome)> end)>;
void SetPresenter(Presenter presenter);  // empty: back to next-frame endings
void PlayVideo(Outcome planned, std::function<void(Outcome)> end);

// Engine side for the two services.
void Record(std::string entry);
Outcome TakeOutcome();                          // the next shown video's ending
void DeliverNextFrame(std::function<void()> ending);
size_t PendingEndings();

void Reset();
// Delivers due endings at the start of every frame and resets both services with the world
// (RegisterPackages).
void RegisterFrameHooks();

}  // namespace sb::AdSimulation
