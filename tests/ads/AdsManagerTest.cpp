// The ads manager: the rewarded flow over whichever service is ready, paying
// each kind once into its screen, the banner and interstitial operations, and
// one manager per run.
#include "ads/AdsManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ads/CallAds.h"
#include "gameplay/InGameUIManager.h"
#include "gameplay/PlayerManager.h"
#include "menus/BoatSelectionPageHandler.h"
#include "menus/MainMenuHandler.h"
#include "platform/packages/AdFacade.h"
#include "platform/packages/AdSimulation.h"
#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/SoundPlayer.h"
#include "platform/ui/Text.h"
#include "rewards/RewardPayout.h"
#include "support/CaseNames.h"
#include "support/EngineFixture.h"

namespace sb {

// Kinds of reward name themselves in the tables below.
inline void PrintTo(RewardType type, std::ostream* os) { *os << RewardTypeName(type); }

namespace {

// Each test gets its own manager, and a store holding 1000 coins. The Coins reward is worth 500,
// so a balance of 1500 means paid once, 1000 means not paid, and 2000 would reveal a double
// payment.
class AdsManagerTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The store has to be filled before the manager is created, so that whatever starts with
        // it already finds these values.
        PlayerPrefs::Open(":memory:");
        PlayerPrefs::SetInt("TotalCoins", 1000);
        PlayerPrefs::SetInt("TargetValue", 3);
        // The sound player may be absent in a test run. When there is one, its recorded events are
        // cleared so that clicks from an earlier test are not counted.
        if (SoundPlayer* s = SoundPlayer::Instance()) s->Reset();
        // The frame after this lets the new object start up before the tests fetch it through
        // Instance().
        Instantiate("AdsManager", {}, {});
        Frames(1);
        ads = AdsManager::Instance();
        ASSERT_NE(ads, nullptr);
    }

    // Asks for a video and lets it end.
    void Watch(RewardType kind) {
        // The video's result arrives during the following frame, not inside this call. Tests that
        // need the state between request and result call ShowRewardedVideo themselves and step the
        // frames by hand.
        ads->ShowRewardedVideo(kind);
        Frames(1);
    }

    // Matches the whole line, not a part of it, so a changed word in a log message fails the tests
    // that look for it.
    static bool Logged(const std::string& line) {
        const auto& lines = Debug::Captured();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // Counts repeats, for tests where a message logged twice would mean that two managers handled
    // one completion.
    static int Logs(const std::string& line) {
        const auto& lines = Debug::Captured();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }

    // Builds the creature with the label and the two buttons that the special power reward writes
    // to. They are assigned before the first frame, so they are in place when the creature starts.
    PlayerManager& MakeCreature(float power = 50) {
        GameObject& o = Make("Gorilla");
        auto& creature = o.AddComponent<PlayerManager>();
        creature.gorillaPower = power;
        creature.GorillaSpecialEffectCount = &Make("Charges").AddComponent<Text>();
        creature.Attack3 = &Make("Attack3");
        creature.AttackVideowatch = &Make("AttackVideowatch");
        Frames(1);
        return creature;
    }

    InGameUIManager& MakeLevel() {
        auto& level = Make("Level").AddComponent<InGameUIManager>();
        Frames(1);
        return level;
    }

    // Gives 0 when there is no sound player, so a caller comparing two counts must expect no rise
    // in that case.
    static int Clicks() {
        SoundPlayer* s = SoundPlayer::Instance();
        if (!s) return 0;
        return static_cast<int>(std::count_if(s->Events().begin(), s->Events().end(),
                                              [](const SoundEvent& e) { return e.clip == "Button_Click"; }));
    }

    // Set by SetUp and not owned here: the manager belongs to the engine's objects.
    AdsManager* ads = nullptr;
};

// ---- what each kind pays ------------------------------------------------------

TEST_F(AdsManagerTest, CoinsGoIntoTheStoreAndTheRunningMainMenu) {
    // The label is attached before the frame that starts the menu. The test then checks both
    // places the coins go, since a stored total alone would leave the old number on the screen.
    auto& menu = Make("MainMenu").AddComponent<MainMenuHandler>();
    menu.TotalCoins = &Make("Coins").AddComponent<Text>();
    Frames(1);
    Watch(RewardType::Coins);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1500);
    EXPECT_EQ(menu.TotalCoins->text, "1500");
}

// The store alone is enough for coins, which is why Coins is missing from the list of kinds that
// need a screen further down.
TEST_F(AdsManagerTest, CoinsArePaidWithNoMainMenuRunning) {
    Watch(RewardType::Coins);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1500);
}

// A program that never installed a payer says so instead of pretending to pay.
TEST_F(AdsManagerTest, WithoutAPayerTheRewardIsNotPaidAndAWarningSaysSo) {
    // The payer is static and outlives this test, so it is put back as soon as the video has
    // ended, before the checks. Left empty, it would make later tests in the same run go unpaid.
    AdsManager::SetRewardPayer(nullptr);
    Watch(RewardType::Coins);
    AdsManager::SetRewardPayer(RewardPayout::Pay);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1000);
    EXPECT_TRUE(Logged("AdsManager: nothing pays rewards in this program; the Coins reward is not paid"));
}

// Starting from 12, adding would give 72 while restarting gives 60. The small tolerance allows for
// the clock running on during the frame in which the video ends.
TEST_F(AdsManagerTest, TimeRestartsTheClockFromSixtyNotAddingToIt) {
    InGameUIManager& level = MakeLevel();
    level.TimeValue = 12;
    Watch(RewardType::WatchForTime);
    EXPECT_NEAR(level.TimeValue, 60.0f, 0.05f);
}

// Filling is told apart from adding by the start value: 40 goes to exactly 100, not to 140.
TEST_F(AdsManagerTest, HealthFillsTheCreatureToAHundred) {
    PlayerManager& creature = MakeCreature(40);
    Watch(RewardType::WatchForHealth);
    EXPECT_EQ(creature.gorillaPower, 100.0f);
}

// The creature begins with no charges and its attack button hidden, the state in which the
// watch-a-video button stands in for it. Paying must change the counter, the label and both
// buttons together.
TEST_F(AdsManagerTest, SpecialPowerAddsTwoChargesAndSwapsTheButtons) {
    PlayerManager& creature = MakeCreature();
    creature.SpecialEffectsCounter = 0;
    creature.Attack3->SetActive(false);
    Watch(RewardType::WatchForSpecialPower);
    EXPECT_EQ(creature.SpecialEffectsCounter, 2);
    EXPECT_EQ(creature.GorillaSpecialEffectCount->text, "2");
    EXPECT_TRUE(creature.Attack3->activeSelf());
    EXPECT_FALSE(creature.AttackVideowatch->activeSelf());
}

TEST_F(AdsManagerTest, UnlockRefreshesTheRunningCreaturePage) {
    Make("Page").AddComponent<BoatSelectionPageHandler>();
    Frames(1);
    // The click sound serves as the visible sign that the page refreshed. The count is taken after
    // the page has started, so sounds from its start-up do not matter.
    const int before = Clicks();
    Watch(RewardType::Unlock);
    EXPECT_EQ(Clicks(), before + (SoundPlayer::Instance() ? 1 : 0));
    EXPECT_TRUE(Logged("VideoRewardSuccess here"));
}

// Runs with only the manager in the scene: no level, creature or creature page is made, so there
// is nothing for these kinds to pay into.
class RewardWithoutScreenTest : public AdsManagerTest, public ::testing::WithParamInterface<RewardType> {};

// The completion still counts as handled: it is logged and the pending kind goes back to None. A
// screen opened later therefore does not receive a reward from this video.
TEST_P(RewardWithoutScreenTest, KindWhoseScreenIsNotRunningPaysNothing) {
    Watch(GetParam());
    EXPECT_TRUE(Logged("VideoRewardSuccess here"));
    EXPECT_EQ(ads->currentRewardType, RewardType::None);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1000);
}

// None is in the list too, covering a video that completes when no reward was asked for.
INSTANTIATE_TEST_SUITE_P(Kinds, RewardWithoutScreenTest,
                         ::testing::Values(RewardType::Unlock, RewardType::WatchForTime, RewardType::WatchForHealth,
                                           RewardType::WatchForSpecialPower, RewardType::None),
                         ::sb::testing::CaseName{});

// ---- the rewarded flow --------------------------------------------------------

TEST_F(AdsManagerTest, RequestIsLoggedAndPaidOnceAtTheEndOfTheVideo) {
    // Stepped by hand instead of through Watch, to look at the state between the request and the
    // end of the video.
    ads->ShowRewardedVideo(RewardType::Coins);
    EXPECT_TRUE(Logged("Reward Type Coins"));
    EXPECT_EQ(ads->currentRewardType, RewardType::Coins);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1000);  // nothing until the video ends
    Frames(1);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1500);
    // The first completion has set the pending kind back to None, so this one finds nothing to pay
    // and the total stays at 1500 instead of reaching 2000.
    ads->VideoRewardSuccess();  // a second completion without a new request
    Frames(2);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1500);
    EXPECT_EQ(AdSimulation::CountShown("video rewardedVideo"), 1);
}

// With "rewarded" ready, the facade shows the ad and reports its end through an event. The counts
// of 1 catch both a doubled listener and a second ad shown for the same request.
TEST_F(AdsManagerTest, FacadeRewardedAdPaysThroughItsCompletionEvent) {
    AdSimulation::SetReady("rewarded");
    Watch(RewardType::Coins);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1500);
    EXPECT_EQ(Logs("Rewarded ad has completed. The user should be rewarded now."), 1);
    EXPECT_EQ(AdSimulation::CountShown("rewarded ad"), 1);
}

// The kind is stored before any service is tried, so it stays pending even though no ad was shown.
// The extra frames show that no payment turns up late.
TEST_F(AdsManagerTest, NoVideoReadyShowsNothingAndKeepsTheKindPending) {
    AdSimulation::SetReady("none");
    Watch(RewardType::Coins);
    Frames(2);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1000);
    EXPECT_EQ(ads->currentRewardType, RewardType::Coins);
    EXPECT_TRUE(AdSimulation::Shown().empty());
}

// Only one kind can be pending. The Coins request leaves its kind behind because nothing was
// ready, and the Health request replaces it: the creature goes from 40 to 100 while the coins stay
// at 1000.
TEST_F(AdsManagerTest, NewRequestOverwritesThePendingKind) {
    PlayerManager& creature = MakeCreature(40);
    AdSimulation::SetReady("none");
    ads->ShowRewardedVideo(RewardType::Coins);
    AdSimulation::SetReady("video");
    Watch(RewardType::WatchForHealth);
    EXPECT_EQ(creature.gorillaPower, 100.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1000);
}

// One way for a video to end without earning its reward. Both services are tried with both
// endings, as each reports its result by its own path.
struct UnfinishedCase {
    const char* service;  // which one shows the video
    const char* ending;
};
SB_PRINTABLE_CASE(UnfinishedCase)

class UnfinishedVideoTest : public AdsManagerTest, public ::testing::WithParamInterface<UnfinishedCase> {};

// A skipped or failed video must not clear the pending kind, or the later completion would have
// nothing to pay.
TEST_P(UnfinishedVideoTest, PaysNothingAndTheNextCompletionPaysThePendingKind) {
    AdSimulation::SetReady(GetParam().service);
    AdSimulation::SetResult(GetParam().ending);
    Watch(RewardType::Coins);
    Frames(1);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1000);
    EXPECT_EQ(ads->currentRewardType, RewardType::Coins);
    EXPECT_FALSE(Logged("VideoRewardSuccess here"));
    // Any rewarded video that completes later pays what is still pending.
    AdSimulation::SetReady("rewarded");
    // Shown straight through the facade, without a new request to the manager, so the 500 coins
    // can only come from the kind left pending above.
    AdFacade::ShowRewardedAd();
    Frames(1);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1500);
}

INSTANTIATE_TEST_SUITE_P(Endings, UnfinishedVideoTest,
                         ::testing::Values(UnfinishedCase{"video", "skipped"}, UnfinishedCase{"video", "failed"},
                                           UnfinishedCase{"rewarded", "skipped"},
                                           UnfinishedCase{"rewarded", "failed"}), ::sb::testing::CaseName{});

// Disabling comes between the request and the completion, so the event passes unheard and Coins
// stays pending. After enabling again, a second ad pays 500 once: the missed completion is not
// made up for, which would give 2000.
TEST_F(AdsManagerTest, DisabledManagerStopsListeningToTheFacade) {
    AdSimulation::SetReady("rewarded");
    ads->ShowRewardedVideo(RewardType::Coins);
    ads->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1000);
    ads->SetEnabled(true);
    AdFacade::ShowRewardedAd();
    Frames(1);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1500);
}

// No service is ready, so each request stays pending and can be read from currentRewardType
// instead of being paid and cleared.
TEST_F(AdsManagerTest, ButtonsAskForCoinsAndForTheUnlock) {
    auto& buttons = Make("Buttons").AddComponent<CallAds>();
    AdSimulation::SetReady("none");
    buttons.CallUnlockGorilla();
    EXPECT_EQ(ads->currentRewardType, RewardType::Unlock);
    buttons.CallRewardedAds();
    EXPECT_EQ(ads->currentRewardType, RewardType::Coins);
    buttons.showInterstitialsOnPause();
    EXPECT_TRUE(AdSimulation::Shown().empty());
}

// ---- banner and interstitials -------------------------------------------------

TEST_F(AdsManagerTest, BannerShowsAtTheTopAndHides) {
    // The list of shown ads is compared whole and in order, so an extra banner or a missing hide
    // fails the test too.
    ads->ShowBannerAdsTop();
    EXPECT_TRUE(Logged("Banner Top"));
    EXPECT_TRUE(AdFacade::IsBannerShowing());
    ads->HideBannerAds();
    EXPECT_EQ(AdSimulation::Shown(), (std::vector<std::string>{"banner top standard", "banner hidden"}));
}

// One combination of ready services and what each of the two interstitial calls shows for it.
struct InterstitialCase {
    const char* video;         // console word for the video-ad service
    bool interstitialReady;    // the facade's
    const char* onInterstitial;  // what ShowInterstitialAds shows, "" for nothing
    const char* onLoading;       // what ShowAdsOnLoading shows
};
SB_PRINTABLE_CASE(InterstitialCase)

class InterstitialTest : public AdsManagerTest, public ::testing::WithParamInterface<InterstitialCase> {};

// Both calls run in one test, and the expected list is joined in the same order. A blank entry
// adds nothing, so a call that shows nothing must leave no trace in the list.
TEST_P(InterstitialTest, ShowsTheFirstReadyService) {
    const InterstitialCase c = GetParam();
    AdSimulation::SetReady(c.video);
    AdSimulation::SetInterstitialReady(c.interstitialReady);
    ads->ShowInterstitialAds();
    ads->ShowAdsOnLoading();
    std::vector<std::string> expected;
    for (const char* shown : {c.onInterstitial, c.onLoading})
        if (*shown) expected.emplace_back(shown);
    EXPECT_EQ(AdSimulation::Shown(), expected);
}

// ShowInterstitialAds prefers the video service and falls back to the facade; ShowAdsOnLoading
// uses the facade alone. In the third row the video is ready but the interstitial is not, so the
// first shows "video video" and the second nothing.
INSTANTIATE_TEST_SUITE_P(Readiness, InterstitialTest,
                         ::testing::Values(InterstitialCase{"video", true, "video video", "interstitial"},
                                           InterstitialCase{"none", true, "interstitial", "interstitial"},
                                           InterstitialCase{"video", false, "video video", ""},
                                           InterstitialCase{"none", false, "", ""}),
                         ::sb::testing::CaseName{});

// A reward is made pending by hand first. Closing an interstitial is not a completed rewarded
// video, so those coins must stay unpaid.
TEST_F(AdsManagerTest, ClosedInterstitialIsLoggedAndPaysNothing) {
    ads->currentRewardType = RewardType::Coins;
    AdSimulation::SetReady("none");
    ads->ShowInterstitialAds();
    Frames(1);
    EXPECT_TRUE(Logged("Interstitial ad has been closed."));
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1000);
}

// ---- one manager per run ------------------------------------------------------

TEST_F(AdsManagerTest, ManagerSurvivesLoadsKeepsTheScreenAwakeAndStartsTheServices) {
    // The manager has to outlive scene changes, because the tests and screens reach it through one
    // static instance.
    EXPECT_TRUE(ads->gameObject().persistent());
    EXPECT_TRUE(Application::ScreenNeverSleep());
    EXPECT_TRUE(AdFacade::IsInitialized());
    EXPECT_EQ(VideoAdService::GameId(), ads->gameId);
}

TEST_F(AdsManagerTest, SecondManagerRemovesItselfAndTheFirstStaysTheInstance) {
    // The Ref turns false once its object is destroyed, so the same variable shows the copy
    // existing at first and gone a frame later.
    Ref<GameObject> second = Instantiate("AdsManager", {}, {});
    ASSERT_TRUE(second);
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(AdsManager::Instance(), ads);
    std::vector<AdsManager*> all;
    FindObjectsOfType(all);
    EXPECT_EQ(all.size(), 1u);
}

// For one frame two managers exist while a video ends. Only the first may react, hence one log
// line and 1500 coins, not 2000.
TEST_F(AdsManagerTest, CopyOnItsWayOutDoesNotPayASecondTime) {
    Instantiate("AdsManager", {}, {});
    Watch(RewardType::Coins);  // the copy is still there while this video ends
    Frames(1);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1500);
    EXPECT_EQ(Logs("VideoRewardSuccess here"), 1);
}

}  // namespace
}  // namespace sb
