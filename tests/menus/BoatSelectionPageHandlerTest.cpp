// The creature page through its scene: the play gate, subscribing, browsing
// with the arrows (each press waits on its own), opening on the stored
// creature, the named buttons, the play button and the rate-us question.
#include <glm/geometric.hpp>

#include "cameras/CameraLerp.h"
#include "common/BuildSettings.h"
#include "menus/BoatSelectionPageHandler.h"
#include "menus/MenuFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/CaseNames.h"

namespace sb {
namespace {

// Drives the creature page in its real scene and checks what the player would see, hear and find
// stored. Tests write the store first and open the scene after, because the page takes its
// creature and its gate from there as it opens. Input arrives either as an operation name handed
// to the page or as a press on a button of the scene, and a press on an arrow or on back must be
// waited out before its effect can be checked. Results are read from the page's fields, the camera
// rig, the log, the opened links and the sounds counted so far.
class CreaturePage : public testing::MenuTest {
protected:
    // Looked up on each call instead of being kept, because a test may open the scene a second
    // time.
    static BoatSelectionPageHandler& Page() {
        BoatSelectionPageHandler* page = BoatSelectionPageHandler::Instance();
        EXPECT_NE(page, nullptr);
        return *page;
    }
    // A fresh player's page, as the first scene leaves the store.
    static void OpenFresh() {
        // These keys are overwritten on every call, so a test that needs another creature or a
        // subscribed player sets them itself and calls Open. Other keys, such as the coins or the
        // rating count, are left alone and can be set beforehand.
        PlayerPrefs::SetInt("CarIndex", 0);
        PlayerPrefs::SetInt("YouTube", 0);
        PlayerPrefs::SetString("YouTubeLink", "https://example.com/channel?sub_confirmation=1");
        Open("GorillaSelection");
    }
    // Goes straight to the page's handler with an operation name such as BTN_RARROW, whereas Press
    // takes the name of a button object such as RightArrow.
    static void Tap(const char* name) { Page().OnClick(name); }
    // Longer than the wait of a press, which ends between 0.3 and 0.4 s.
    static void WaitOutClicks() { RunSeconds(0.4f); }
};

// The subscribed value is the raw number in the store, not a flag.
struct GateCase {
    int creature;
    int subscribed;
    bool subscribeShown;
};
SB_PRINTABLE_CASE(GateCase)

class PlayGate : public CreaturePage, public ::testing::WithParamInterface<GateCase> {};

TEST_P(PlayGate, OnlyTheSecondGorillaAsksUntilSubscribed) {
    PlayerPrefs::SetInt("CarIndex", GetParam().creature);
    PlayerPrefs::SetInt("YouTube", GetParam().subscribed);
    Open("GorillaSelection");
    EXPECT_EQ(Page().countBoat, GetParam().creature);
    // The two buttons share one place in the flow, so exactly one of them may show.
    EXPECT_EQ(Shown("SubscribeButton"), GetParam().subscribeShown);
    EXPECT_EQ(Shown("PlayButton"), !GetParam().subscribeShown);
}

// Only creature 1 is gated. For it a stored 7 unlocks just as 1 does, so the value is not compared
// with exactly 1.
INSTANTIATE_TEST_SUITE_P(Creatures, PlayGate,
                         ::testing::Values(GateCase{0, 0, false}, GateCase{1, 0, true}, GateCase{2, 0, false},
                                           GateCase{3, 0, false}, GateCase{4, 0, false}, GateCase{1, 1, false},
                                           GateCase{1, 7, false}), ::sb::testing::CaseName{});

TEST_F(CreaturePage, BrowsingAFreshStoreMeetsTheSubscribeButtonOnlyAtTheSecondGorilla) {
    OpenFresh();
    // Indexed by creature; the second gorilla has index 1.
    const bool expected[] = {false, true, false, false, false};
    for (int creature = 0; creature < 5; ++creature) {
        EXPECT_EQ(Page().countBoat, creature);
        EXPECT_EQ(Shown("SubscribeButton"), expected[creature]) << "creature " << creature;
        EXPECT_EQ(Shown("PlayButton"), !expected[creature]) << "creature " << creature;
        // The tap after the fifth creature has nowhere to go and leaves the page at the end.
        Tap("BTN_RARROW");
        WaitOutClicks();
    }
}

TEST_F(CreaturePage, SubscribingOpensTheChannelAndUnlocksForGood) {
    OpenFresh();
    Tap("BTN_RARROW");
    WaitOutClicks();
    Press("SubscribeButton");
    EXPECT_EQ(PlayerPrefs::GetInt("YouTube"), 1);
    EXPECT_EQ(LastLink(), "https://example.com/channel?sub_confirmation=1");
    EXPECT_TRUE(Shown("PlayButton"));
    EXPECT_FALSE(Shown("SubscribeButton"));

    // Reopens on the gated gorilla, since the other creatures show the play button whether the
    // player has subscribed or not.
    PlayerPrefs::SetInt("CarIndex", 1);
    Open("GorillaSelection");
    EXPECT_TRUE(Shown("PlayButton"));
    EXPECT_FALSE(Shown("SubscribeButton"));
}

TEST_F(CreaturePage, AStoredLinkThatIsNotAWebPageIsNotOpened) {
    OpenFresh();
    // Set after OpenFresh, which writes its own link. The page therefore has to read the link when
    // the button is pressed, not when it opens.
    PlayerPrefs::SetString("YouTubeLink", "file:///etc/passwd");
    Tap("BTN_RARROW");
    WaitOutClicks();
    Press("SubscribeButton");
    EXPECT_TRUE(Application::OpenedLinks().empty());
    // The unlock does not depend on the link: the subscription is stored even though nothing was
    // opened.
    EXPECT_EQ(PlayerPrefs::GetInt("YouTube"), 1);
}

TEST_F(CreaturePage, OpensOnTheStoredCreatureStandNameAndBars) {
    PlayerPrefs::SetInt("CarIndex", 3);
    Open("GorillaSelection");
    BoatSelectionPageHandler& page = Page();
    EXPECT_EQ(page.countBoat, 3);
    EXPECT_EQ(page.VornNameText->text, page.VornName[3]);
    EXPECT_FLOAT_EQ(page.HealthBar->fillAmount, page.VornHealth[3]);
    EXPECT_FLOAT_EQ(page.SpecialPower->fillAmount, page.VornSpecialPower[3]);
    EXPECT_FLOAT_EQ(page.Strength->fillAmount, page.StrengthBar[3]);

    CameraLerp& rig = *CameraLerp::Instance();
    // The rig is given its destination on opening but travels there over time, hence the five
    // seconds before its position is compared.
    EXPECT_EQ(rig.camPos.Get(), rig.Boat_CamPos[3].Get());
    RunSeconds(5);
    EXPECT_LT(glm::distance(rig.transform().Position(), rig.Boat_CamPos[3]->transform().Position()), 0.01f);
}

TEST_F(CreaturePage, EveryGorillaHasItsOwnNameAndStats) {
    OpenFresh();
    BoatSelectionPageHandler& page = Page();
    ASSERT_EQ(page.VornName.size(), 5u);
    // Compares each of the ten pairs once. Two gorillas may share one or two stats, but not all
    // three.
    for (size_t a = 0; a < 5; ++a)
        for (size_t b = a + 1; b < 5; ++b) {
            EXPECT_NE(page.VornName[a], page.VornName[b]);
            const bool sameStats = page.VornHealth[a] == page.VornHealth[b] &&
                                   page.VornSpecialPower[a] == page.VornSpecialPower[b] &&
                                   page.StrengthBar[a] == page.StrengthBar[b];
            EXPECT_FALSE(sameStats) << a << " and " << b;
        }
    // Each name is also the name of an object in the scene, so renaming one side alone fails here.
    for (const std::string& name : page.VornName) EXPECT_NE(Engine::Get().Find(name), nullptr) << name;
    EXPECT_EQ(CameraLerp::Instance()->Boat_CamPos.size(), 5u);
}

struct StoredIndexCase {
    int stored;
    int shown;
};
SB_PRINTABLE_CASE(StoredIndexCase)

class StoredCreatureFault : public CreaturePage, public ::testing::WithParamInterface<StoredIndexCase> {};

// The page, the name and the camera must all use the corrected index, while the log line keeps the
// stored one.
TEST_P(StoredCreatureFault, FallsBackToTheNearestCreatureWithALogLine) {
    PlayerPrefs::SetInt("CarIndex", GetParam().stored);
    Open("GorillaSelection");
    EXPECT_EQ(Page().countBoat, GetParam().shown);
    EXPECT_EQ(Page().VornNameText->text, Page().VornName[static_cast<size_t>(GetParam().shown)]);
    EXPECT_EQ(CameraLerp::Instance()->camPos.Get(),
              CameraLerp::Instance()->Boat_CamPos[static_cast<size_t>(GetParam().shown)].Get());
    EXPECT_TRUE(Logged("CarIndex " + std::to_string(GetParam().stored) + " is not a creature; showing creature " +
                       std::to_string(GetParam().shown)));
}

// Indices are clamped to 0 to 4, so 5 and 99 both give 4. The last case is the smallest int,
// written as a subtraction because 2147483648 does not fit in an int.
INSTANTIATE_TEST_SUITE_P(OutOfRange, StoredCreatureFault,
                         ::testing::Values(StoredIndexCase{5, 4}, StoredIndexCase{99, 4}, StoredIndexCase{-1, 0},
                                           StoredIndexCase{-2147483647 - 1, 0}), ::sb::testing::CaseName{});

TEST_F(CreaturePage, ArrowsHideAtTheEndsAndShowBetween) {
    OpenFresh();
    EXPECT_FALSE(Shown("LeftArrow"));
    EXPECT_TRUE(Shown("RightArrow"));
    // Four presses reach the last creature from the first; the fifth checks that the end holds.
    for (int i = 0; i < 5; ++i) {
        Tap("BTN_RARROW");
        WaitOutClicks();
    }
    EXPECT_EQ(Page().countBoat, 4);
    EXPECT_FALSE(Shown("RightArrow"));
    EXPECT_TRUE(Shown("LeftArrow"));
    Tap("BTN_LARROW");
    WaitOutClicks();
    EXPECT_TRUE(Shown("RightArrow"));
    EXPECT_TRUE(Shown("LeftArrow"));
}

// Still on creature 0 after 0.3 s and on creature 1 after 0.4 s, so the move belongs to the end of
// the wait and not to the press.
TEST_F(CreaturePage, APressMovesOnlyAfterItsWait) {
    OpenFresh();
    Tap("BTN_RARROW");
    RunSeconds(0.3f);
    EXPECT_EQ(Page().countBoat, 0);
    RunSeconds(0.1f);
    EXPECT_EQ(Page().countBoat, 1);
}

struct DoublePressCase {
    int from;
    const char* arrow;
    int to;
};
SB_PRINTABLE_CASE(DoublePressCase)

class QuickDoublePress : public CreaturePage, public ::testing::WithParamInterface<DoublePressCase> {};

// Each press waits on its own, so both count, each bounded when its wait ends.
TEST_P(QuickDoublePress, MovesTwiceWithinTheBounds) {
    PlayerPrefs::SetInt("CarIndex", GetParam().from);
    Open("GorillaSelection");
    // Opening the page plays a click of its own, which would make the count below three.
    ForgetCues();
    Tap(GetParam().arrow);
    // The second press falls one frame into the wait of the first, so the two waits overlap.
    Frames(1);
    Tap(GetParam().arrow);
    WaitOutClicks();
    EXPECT_EQ(Page().countBoat, GetParam().to);
    EXPECT_EQ(Sounds("Button_Click"), 2);  // a press at an end still clicks
}

// From 3, the first press reaches 4 and the second is stopped there; from 4, two presses to the
// left give 2. Both arrows are also tried at their own end, where nothing moves.
INSTANTIATE_TEST_SUITE_P(Arrows, QuickDoublePress,
                         ::testing::Values(DoublePressCase{0, "BTN_RARROW", 2}, DoublePressCase{3, "BTN_RARROW", 4},
                                           DoublePressCase{4, "BTN_RARROW", 4}, DoublePressCase{4, "BTN_LARROW", 2},
                                           DoublePressCase{1, "BTN_LARROW", 0}, DoublePressCase{0, "BTN_LARROW", 0}),
                         ::sb::testing::CaseName{});

TEST_F(CreaturePage, BrowsingSendsTheCameraToTheNewStand) {
    OpenFresh();
    Tap("BTN_RARROW");
    WaitOutClicks();
    CameraLerp& rig = *CameraLerp::Instance();
    EXPECT_EQ(rig.camPos.Get(), rig.Boat_CamPos[1].Get());
    EXPECT_EQ(Page().VornNameText->text, Page().VornName[1]);
}

// Covers the wiring from the scene's buttons to the page, which the tests using Tap bypass.
TEST_F(CreaturePage, TheArrowButtonsOfTheSceneBrowse) {
    OpenFresh();
    Press("RightArrow");
    WaitOutClicks();
    EXPECT_EQ(Page().countBoat, 1);
    Press("LeftArrow");
    WaitOutClicks();
    EXPECT_EQ(Page().countBoat, 0);
}

TEST_F(CreaturePage, BackLogsAndReturnsToTheMainMenu) {
    OpenFresh();
    Press("BackButton");
    WaitOutClicks();
    EXPECT_TRUE(Logged("BTN_BACK"));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
}

TEST_F(CreaturePage, LogOnlyAndUnknownNamesMoveNothing) {
    OpenFresh();
    ForgetCues();
    // Names are matched exactly: the lower-case one and the one with a trailing space do nothing,
    // and the first two only write a log line.
    for (const char* name : {"BTN_WATCHVIDEO", "BTN_MOREGAMES", "btn_rarrow", "BTN_RARROW "}) Tap(name);
    WaitOutClicks();
    EXPECT_TRUE(Logged("BTN_WATCHVIDEO"));
    EXPECT_TRUE(Logged("BTN_MOREGAMES"));
    EXPECT_EQ(Page().countBoat, 0);
    EXPECT_EQ(Sounds("Button_Click"), 0);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "GorillaSelection");
}

TEST_F(CreaturePage, PlayStoresTheShownGorillaAndOpensTheLevelPage) {
    OpenFresh();
    for (int i = 0; i < 2; ++i) {
        Tap("BTN_RARROW");
        WaitOutClicks();
    }
    Press("PlayButton");
    // The new scene becomes active with the next frame.
    Frames(1);
    EXPECT_EQ(PlayerPrefs::GetInt("CarIndex"), 2);
    // The same index is stored under both keys.
    EXPECT_EQ(PlayerPrefs::GetInt("GorillaMat"), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "LevelSelection");
}

TEST_F(CreaturePage, OpensWithMenuMusicARoarAndOneClick) {
    OpenFresh();
    EXPECT_TRUE(SoundPlayer::Instance()->IsMusicPlaying("Music1"));
    EXPECT_EQ(Sounds("Gorilla1"), 1);
    EXPECT_EQ(Sounds("Button_Click"), 1);
    EXPECT_EQ(Sounds("AirPlane"), 1);
    EXPECT_EQ(Sounds("Helicopter"), 1);
    // Slightly over five seconds, so that the roar due at 5 s is included.
    RunSeconds(5.1f);
    EXPECT_EQ(Sounds("Gorilla1"), 3);  // then at 2 s and 5 s
}

TEST_F(CreaturePage, ShowsTheCoinBalance) {
    PlayerPrefs::SetInt("TotalCoins", 4200);
    OpenFresh();
    EXPECT_EQ(Page().TotalCoins->text, "4200");
}

// Leaving the question adds one to the stored count, here 2 to 3, and opens no link. The question
// and the panel replace each other on screen.
TEST_F(CreaturePage, RateLaterRaisesTheCounterAndReturnsToThePanel) {
    PlayerPrefs::SetInt("Count", 2);
    OpenFresh();
    Press("RateButton");
    EXPECT_FALSE(Shown("GorillaSelectionPanel"));
    EXPECT_TRUE(Shown("RateUsQuestion"));
    Press("RateLaterButton");
    EXPECT_EQ(PlayerPrefs::GetInt("Count"), 3);
    EXPECT_TRUE(Logged("Count 3"));
    EXPECT_TRUE(Shown("GorillaSelectionPanel"));
    EXPECT_FALSE(Shown("RateUsQuestion"));
    EXPECT_TRUE(Application::OpenedLinks().empty());
}

TEST_F(CreaturePage, RateNowSilencesTheCounterAndOpensTheStorePage) {
    PlayerPrefs::SetInt("Count", 1);
    OpenFresh();
    EXPECT_FALSE(Shown("RateUsQuestion"));
    Press("RateButton");
    Press("RateNowButton");
    // The count jumps to 10 from 1 instead of being raised by one, unlike the answer that puts
    // rating off.
    EXPECT_EQ(PlayerPrefs::GetInt("Count"), 10);
    EXPECT_EQ(LastLink(), BuildSettings::kAppStoreLink);
    EXPECT_TRUE(Shown("GorillaSelectionPanel"));
    EXPECT_FALSE(Shown("RateUsQuestion"));
}

// A page whose scene left a table short still refreshes, with a line naming the gap.
TEST_F(CreaturePage, AShortTableReadsAsAnEmptyEntry) {
    GameObject& object = Make("Page");
    auto& page = object.AddComponent<BoatSelectionPageHandler>();
    GameObject& label = Make("Name");
    page.VornNameText = &label.AddComponent<Text>();
    page.VornName = {"Only", "Two"};
    // Index 3 lies past the two names given, so the label ends up empty instead of the lookup
    // running off the table.
    page.countBoat = 3;
    page.CallDebug();
    EXPECT_EQ(page.VornNameText->text, "");
    EXPECT_TRUE(Logged("VornName has no entry for creature 3"));
}

}  // namespace
}  // namespace sb
