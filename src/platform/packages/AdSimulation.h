// How the simulated ad services behave, and what they showed.  The console's
// `ads rewarded|video|both ready|none` picks which service has a video ready
// (the facade's rewarded ad, the video-ad service on every placement, or both
// at once) and `ads interstitial ready|none` whether the facade has an
// interstitial; `ads result finished|skipped|failed` sets how the next shown
// video ends; after that one video, videos finish again; `ads length SECONDS`
// how long the next videos play.  A fresh world starts with the video-ad
// service ready, the facade's interstitial ready, videos finishing and lasting
// the default length (none headless, five seconds in the window).
//
// A video of some length covers the game as it would on a phone: from the
// frame after it is shown the engine is suspended, and the video plays on
// real time; at the start of the frame its time runs out it ends as planned
// (or at once when skipped) and the game runs again in that same frame.  A
// video of no length ends in the next frame and suspends nothing.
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

inline constexpr float kMaxVideoLength = 60;
// False (and nothing changes) outside 0..kMaxVideoLength.
bool SetVideoLength(float seconds);
float VideoLength();
// What a fresh world's videos last.
void SetDefaultVideoLength(float seconds);

// A shown video plays out here and then calls `end` once with how it ended.
// Shown while another plays, it waits its turn.  `title` names it on screen.
inline constexpr const char* kRewardedTitle = "Rewarded video";
inline constexpr const char* kVideoTitle = "Video";  // an interstitial, or the service's plain placement
void PlayVideo(std::string_view title, Outcome planned, std::function<void(Outcome)> end);
bool VideoPlaying();
void SkipVideo();  // the playing video ends skipped, now

// What shows a playing video (the video overlay); without one a video plays unseen.
struct VideoScreen {
    void (*open)(std::string_view title) = nullptr;
    void (*showLeft)(float seconds) = nullptr;  // every frame while it plays
    void (*close)() = nullptr;
};
void SetVideoScreen(VideoScreen screen);

// Engine side for the two services.
void Record(std::string entry);
Outcome TakeOutcome();                          // the next shown video's ending
void DeliverNextFrame(std::function<void()> ending);
size_t PendingEndings();

void Reset();
// Plays the video on and delivers due endings at the start of every frame, and
// resets both services with the world (RegisterPackages).
void RegisterFrameHooks();

}  // namespace sb::AdSimulation
