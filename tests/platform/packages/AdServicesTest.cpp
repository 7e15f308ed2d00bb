// The simulated ad services: which service has a video ready, how a shown
// video ends (in the next frame), and the record of what was shown.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/packages/AdFacade.h"
#include "platform/packages/AdSimulation.h"
#include "platform/packages/VideoAdService.h"
#include "support/CaseNames.h"
#include "support/EngineFixture.h"

namespace sb {
namespace {

using VideoAdService::ShowResult;

// Steers the simulated ads through AdSimulation and checks what AdFacade and VideoAdService then
// report. Each test first chooses what is ready, how the next video ends or how long it lasts,
// then shows something, and steps the engine with Frames or RunSeconds, because endings arrive in
// a later frame and not inside the call. The two services answer differently: VideoAdService calls
// back with a ShowResult, while the facade raises events. What was chosen, shown or is still
// playing belongs to the world, so Engine::Reset puts it back to defaults. Listeners write to
// locals by reference, so those must outlive the stepped frames.
class AdServicesTest : public testing::EngineTest {
protected:
    // Both services are initialised for every test, so one that needs them uninitialised has to
    // call Engine::Reset itself.
    void SetUp() override {
        EngineTest::SetUp();
        AdFacade::Initialize();
        VideoAdService::Initialize("1234567");
    }
};

// One console word and the readiness it should give each service; the video flag covers both of
// VideoAdService's placements tried below.
struct ReadyCase {
    const char* word;
    bool rewardedAd;
    bool video;
};
SB_PRINTABLE_CASE(ReadyCase)

class AdReadyTest : public AdServicesTest, public ::testing::WithParamInterface<ReadyCase> {};

TEST_P(AdReadyTest, ConsoleWordPicksWhichServiceHasAVideo) {
    // Stops here if the word is refused, since the answers below would then describe the default
    // choice.
    ASSERT_TRUE(AdSimulation::SetReady(GetParam().word));
    EXPECT_EQ(AdFacade::IsRewardedAdReady(), GetParam().rewardedAd);
    EXPECT_EQ(VideoAdService::IsReady(VideoAdService::kRewardedPlacement), GetParam().video);
    // Without an argument the default placement is asked about; the word decides for the service
    // as a whole, so the answer matches the rewarded placement's.
    EXPECT_EQ(VideoAdService::IsReady(), GetParam().video);
    // Interstitials do not depend on the word: even "none" leaves them ready.
    EXPECT_TRUE(AdFacade::IsInterstitialReady());
}

// The word doubles as the test's name, so a new row needs a unique one made of letters, digits or
// underscores, as gtest demands.
INSTANTIATE_TEST_SUITE_P(Words, AdReadyTest,
                         ::testing::Values(ReadyCase{"rewarded", true, false}, ReadyCase{"video", false, true},
                                           ReadyCase{"both", true, true}, ReadyCase{"none", false, false}),
                         [](const ::testing::TestParamInfo<ReadyCase>& info) { return std::string(info.param.word); });

TEST_F(AdServicesTest, UnknownConsoleWordsChangeNothing) {
    // Rewarded is not the default, which is Video, so a refused word that fell back to the default
    // would be noticed below.
    AdSimulation::SetReady(AdSimulation::ReadyVideo::Rewarded);
    EXPECT_FALSE(AdSimulation::SetReady("either"));
    EXPECT_FALSE(AdSimulation::SetResult("maybe"));
    EXPECT_EQ(AdSimulation::Ready(), AdSimulation::ReadyVideo::Rewarded);
}

TEST_F(AdServicesTest, NothingIsReadyBeforeItsServiceIsInitialised) {
    Engine::Reset();  // a fresh world: neither service initialised
    // Readiness in a fresh world is Video, so this answer can only come from the service not being
    // initialised.
    EXPECT_FALSE(VideoAdService::IsReady(VideoAdService::kRewardedPlacement));
    EXPECT_FALSE(AdFacade::IsInterstitialReady());
    // Set after the reset, which would have undone it. With an initialised facade this word makes
    // the rewarded ad ready.
    AdSimulation::SetReady("rewarded");
    EXPECT_FALSE(AdFacade::IsRewardedAdReady());
}

// One chosen ending as both services report it: a single result for VideoAdService's callback, and
// a count for each of the facade's two events.
struct EndingCase {
    const char* word;
    ShowResult result;
    int completed;  // facade: completed events
    int skipped;    // facade: skipped events
};
SB_PRINTABLE_CASE(EndingCase)

class AdEndingTest : public AdServicesTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(AdEndingTest, VideoServiceReportsTheEndingInTheNextFrame) {
    AdSimulation::SetResult(GetParam().word);
    std::vector<ShowResult> results;
    VideoAdService::Show(VideoAdService::kRewardedPlacement, [&](ShowResult r) { results.push_back(r); });
    // The callback must not run inside Show, so a caller may finish its own work before the result
    // comes.
    EXPECT_TRUE(results.empty());
    Frames(1);
    EXPECT_EQ(results, std::vector<ShowResult>{GetParam().result});
    // Further frames would expose a callback that is called twice.
    Frames(2);
    EXPECT_EQ(results.size(), 1u);
}

TEST_P(AdEndingTest, FacadeRaisesItsEventInTheNextFrame) {
    // Needed because the default, Video, leaves the facade without a rewarded ad to show.
    AdSimulation::SetReady("rewarded");
    AdSimulation::SetResult(GetParam().word);
    int completed = 0, skipped = 0;
    AdFacade::RewardedAdCompleted().Subscribe([&](std::string_view, std::string_view) { ++completed; });
    AdFacade::RewardedAdSkipped().Subscribe([&](std::string_view, std::string_view) { ++skipped; });
    AdFacade::ShowRewardedAd();
    EXPECT_EQ(completed + skipped, 0);
    // One frame brings the event; the other two would reveal a repeat.
    Frames(3);
    EXPECT_EQ(completed, GetParam().completed);
    EXPECT_EQ(skipped, GetParam().skipped);
}

// A failed video raises neither facade event, hence 0 and 0, while VideoAdService still reports
// Failed to its callback.
INSTANTIATE_TEST_SUITE_P(Endings, AdEndingTest,
                         ::testing::Values(EndingCase{"finished", ShowResult::Finished, 1, 0},
                                           EndingCase{"skipped", ShowResult::Skipped, 0, 1},
                                           EndingCase{"failed", ShowResult::Failed, 0, 0}),
                         ::sb::testing::CaseName{});

TEST_F(AdServicesTest, ChosenEndingIsForTheNextVideoOnly) {
    AdSimulation::SetResult("skipped");
    std::vector<ShowResult> results;
    auto record = [&](ShowResult r) { results.push_back(r); };
    VideoAdService::Show(VideoAdService::kRewardedPlacement, record);
    Frames(1);
    // No ending is chosen again, and "skipped" was used up by the first video, so this one ends
    // Finished, the default.
    VideoAdService::Show(VideoAdService::kRewardedPlacement, record);
    Frames(1);
    EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Skipped, ShowResult::Finished}));
}

TEST_F(AdServicesTest, ShowingAnUnreadyVideoFailsAndIsNotRecorded) {
    AdSimulation::SetReady("none");
    std::vector<ShowResult> results;
    VideoAdService::Show(VideoAdService::kRewardedPlacement, [&](ShowResult r) { results.push_back(r); });
    AdFacade::ShowRewardedAd();
    Frames(1);
    // The callback still gets its one answer, Failed, though nothing was shown, so a waiting
    // caller is not left hanging.
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
    EXPECT_TRUE(AdSimulation::Shown().empty());
}

TEST_F(AdServicesTest, RecordsWhatWasShownInOrder) {
    AdFacade::ShowBanner(AdFacade::BannerPosition::Top, AdFacade::BannerSize::Standard);
    EXPECT_TRUE(AdFacade::IsBannerShowing());
    AdFacade::HideBanner();
    AdFacade::HideBanner();  // already hidden: nothing more to record
    AdFacade::ShowInterstitial();
    // Neither a placement nor a callback is required; the next call passes a null callback, which
    // is accepted too.
    VideoAdService::Show();
    VideoAdService::Show(VideoAdService::kRewardedPlacement, nullptr);
    // No frame has run, so entries are made when something is shown, not when it ends. A video's
    // entry is "video " and its placement, so the default placement gives "video video".
    EXPECT_EQ(AdSimulation::Shown(), (std::vector<std::string>{"banner top standard", "banner hidden", "interstitial",
                                                                "video video", "video rewardedVideo"}));
    EXPECT_EQ(AdSimulation::CountShown("interstitial"), 1);
}

TEST_F(AdServicesTest, InterstitialClosesInTheNextFrame) {
    int closed = 0;
    AdFacade::InterstitialAdCompleted().Subscribe([&](std::string_view, std::string_view) { ++closed; });
    AdFacade::ShowInterstitial();
    EXPECT_EQ(closed, 0);
    Frames(1);
    EXPECT_EQ(closed, 1);
}

TEST_F(AdServicesTest, ListenerThatLeavesDuringAnEventIsNotCalledAgain) {
    AdEvent event;
    int first = 0, second = 0, secondToken = 0;
    event.Subscribe([&](std::string_view, std::string_view) {
        ++first;
        // The token is captured by reference because it is only assigned below, once the second
        // listener has subscribed. On the second Raise the same token is removed again, which must
        // do no harm.
        event.Unsubscribe(secondToken);
    });
    secondToken = event.Subscribe([&](std::string_view, std::string_view) { ++second; });
    event.Raise("n", "p");
    event.Raise("n", "p");
    EXPECT_EQ(first, 2);
    // Zero, not one: the first listener runs first and removes the second during the same Raise,
    // which must then pass it over.
    EXPECT_EQ(second, 0);
}

TEST_F(AdServicesTest, FreshWorldDropsEndingsStillOnTheirWay) {
    int calls = 0;
    VideoAdService::Show(VideoAdService::kRewardedPlacement, [&](ShowResult) { ++calls; });
    Engine::Reset();
    Frames(2);
    EXPECT_EQ(calls, 0);
    // This default is what tests rely on when they show a service video without calling SetReady.
    EXPECT_EQ(AdSimulation::Ready(), AdSimulation::ReadyVideo::Video);
}

// ---- videos that last -------------------------------------------------------

// Each kind of video, shown, with what reports its end.
struct LastingCase {
    const char* name;
    // Shows the video and hooks up its end: adds one to ended, and sets how only where the ending
    // carries a result. Both are written after this function has returned, so the caller must keep
    // them alive.
    void (*show)(int& ended, ShowResult& how);
};
SB_PRINTABLE_CASE(LastingCase)

void ShowRewardedAd(int& ended, ShowResult&) {
    AdSimulation::SetReady(AdSimulation::ReadyVideo::Rewarded);
    AdFacade::RewardedAdCompleted().Subscribe([&ended](std::string_view, std::string_view) { ++ended; });
    AdFacade::ShowRewardedAd();
}

void ShowServiceVideo(int& ended, ShowResult& how) {
    VideoAdService::Show(VideoAdService::kRewardedPlacement, [&](ShowResult r) {
        ++ended;
        how = r;
    });
}

void ShowInterstitial(int& ended, ShowResult&) {
    AdFacade::InterstitialAdCompleted().Subscribe([&ended](std::string_view, std::string_view) { ++ended; });
    AdFacade::ShowInterstitial();
}

class LastingVideo : public AdServicesTest, public ::testing::WithParamInterface<LastingCase> {
protected:
    // Held by the fixture because the show functions return long before their listeners write
    // here.
    int ended = 0;
    ShowResult how = ShowResult::Failed;
};

// From the frame after it is shown until the frame its time runs out the game
// stands; that frame it ends as planned and the game has the frame.
TEST_P(LastingVideo, SuspendsTheGameForItsLengthThenEndsAsPlanned) {
    ASSERT_TRUE(AdSimulation::SetVideoLength(2));
    GetParam().show(ended, how);
    // The video counts as playing as soon as it is shown; the game is only checked for suspension
    // after the next frame.
    EXPECT_TRUE(AdSimulation::VideoPlaying());
    Frames(1);
    EXPECT_TRUE(Engine::Get().suspended());
    const float gameTime = Time::time();
    // The frame above and these 1.9 s stay short of the 2 s length, so the video still plays and
    // game time has not moved. The next 0.1 s carries it past 2 s, so the video's own clock must
    // run while the game's stands.
    RunSeconds(1.9f);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(Engine::Get().suspended());
    EXPECT_FLOAT_EQ(Time::time(), gameTime);
    RunSeconds(0.1f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Engine::Get().suspended());
    EXPECT_FALSE(AdSimulation::VideoPlaying());
    Frames(1);
    EXPECT_GT(Time::time(), gameTime);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LastingVideo,
                         ::testing::Values(LastingCase{"RewardedAd", ShowRewardedAd},
                                           LastingCase{"ServiceVideo", ShowServiceVideo},
                                           LastingCase{"Interstitial", ShowInterstitial}),
                         ::sb::testing::CaseName{});

TEST_F(AdServicesTest, AVideoOfNoLengthEndsInTheNextFrameAndSuspendsNothing) {
    int ended = 0;
    VideoAdService::Show(VideoAdService::kRewardedPlacement, [&](ShowResult) { ++ended; });
    // The default length is 0, so there is only an ending to wait for and never a playing video.
    EXPECT_FALSE(AdSimulation::VideoPlaying());
    EXPECT_FALSE(Engine::Get().suspended());
    Frames(1);
    EXPECT_EQ(ended, 1);
}

TEST_F(AdServicesTest, ASkippedVideoEndsSkippedAtOnceAndTheGameRunsAgain) {
    AdSimulation::SetVideoLength(5);
    std::vector<ShowResult> endings;
    VideoAdService::Show(VideoAdService::kRewardedPlacement, [&](ShowResult r) { endings.push_back(r); });
    Frames(3);
    AdSimulation::SkipVideo();
    // No frame has run since SkipVideo, so the callback is called inside it, with Skipped instead
    // of the default Finished.
    EXPECT_EQ(endings, std::vector<ShowResult>{ShowResult::Skipped});
    EXPECT_FALSE(Engine::Get().suspended());
    AdSimulation::SkipVideo();  // nothing plays: nothing happens
    // Longer than the 5 s length, so the ending first planned would have come by now if the skip
    // had left it in place.
    RunSeconds(6);
    EXPECT_EQ(endings.size(), 1u);
}

TEST_F(AdServicesTest, AVideoShownWhileAnotherPlaysWaitsItsTurnWithTheGameStillSuspended) {
    AdSimulation::SetVideoLength(1);
    std::vector<std::string> endings;
    VideoAdService::Show(VideoAdService::kRewardedPlacement, [&](ShowResult) { endings.push_back("first"); });
    Frames(30);
    VideoAdService::Show(VideoAdService::kRewardedPlacement, [&](ShowResult) { endings.push_back("second"); });
    // Enough to end the first 1 s video, already 30 frames in, but not the second, which takes
    // over without the game running in between.
    RunSeconds(0.6f);
    EXPECT_EQ(endings, std::vector<std::string>{"first"});
    EXPECT_TRUE(Engine::Get().suspended());
    RunSeconds(1);
    EXPECT_EQ(endings, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(Engine::Get().suspended());
}

TEST_F(AdServicesTest, ALengthOutsideZeroToSixtySecondsIsRefusedAndChangesNothing) {
    ASSERT_TRUE(AdSimulation::SetVideoLength(3));
    // NaN compares false with everything, so a check that only looks for values below 0 or above
    // 60 would let it through.
    for (float refused : {-0.5f, 60.5f, std::nanf(""), std::numeric_limits<float>::infinity()}) {
        EXPECT_FALSE(AdSimulation::SetVideoLength(refused)) << refused;
        EXPECT_FLOAT_EQ(AdSimulation::VideoLength(), 3) << refused;
    }
    // Both limits belong to the range: 0 and 60 are accepted.
    EXPECT_TRUE(AdSimulation::SetVideoLength(0));
    EXPECT_TRUE(AdSimulation::SetVideoLength(60));
}

TEST_F(AdServicesTest, AFreshWorldEndsThePlayingVideoUnpaidAndTheSuspensionWithIt) {
    AdSimulation::SetVideoLength(5);
    int ended = 0;
    VideoAdService::Show(VideoAdService::kRewardedPlacement, [&](ShowResult) { ++ended; });
    Frames(2);
    Engine::Reset();
    EXPECT_FALSE(Engine::Get().suspended());
    EXPECT_FALSE(AdSimulation::VideoPlaying());
    EXPECT_FLOAT_EQ(AdSimulation::VideoLength(), 0);  // the default again
    // Runs past the 5 s length to show that the dropped video's callback never comes.
    RunSeconds(6);
    EXPECT_EQ(ended, 0);
}

}  // namespace
}  // namespace sb
