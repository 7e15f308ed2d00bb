// The level controller in the sandbox: its start, the clock and its labels,
// the one offer per level, time-out, the win sequence and the HUD buttons.
#include <optional>

#include "common/BuildSettings.h"
#include "gameplay/ClockLabel.h"
#include "gameplay/LevelFixture.h"
#include "gameplay/TargetManager.h"
#include "gameplay/TaskManager.h"
#include "platform/packages/MapMarker.h"
#include "platform/ui/Text.h"
#include "support/CaseNames.h"

namespace sb {
namespace {

// Drives the level controller through whole sandbox levels: a test writes stored settings or the
// controller's fields, steps frames, then reads panels, labels, time scale, sounds and stored
// coins. OpenSandbox clears the recorded sounds and log lines once the level has started, so tests
// about the start itself load the scene directly and keep them. Offers, pause, loss and the win
// panel set the time scale to zero, so stepping by frames and stepping by game seconds are not
// interchangeable. The helpers look up the current controller at each call and so stay usable
// after a reload.
class LevelController : public testing::SandboxTest {
protected:
    static std::string TargetLabel() { return Level().TargetTex->text; }
    static std::string ClockLabel() { return Level().TimerTex->text; }
    static bool RootActive(int index) { return Level().levelManager[static_cast<size_t>(index)]->activeSelf(); }
    // Meets the win condition through the counts alone. The win itself happens in the controller's
    // next frame, so callers must step frames afterwards.
    static void Win() { Level().TargetAchived = Level().TargetsValue; }
};

// ---- start -----------------------------------------------------------------

TEST_F(LevelController, StartsTheChosenLevelWithItsTargetCountAndMusic) {
    // Stored before the load because the controller takes its level and count from the store as it
    // starts; these replace the level 1 and count 3 written by SetUp.
    PlayerPrefs::SetInt("CurrentLevel", 4);
    PlayerPrefs::SetInt("TargetValue", 2);
    // Not OpenSandbox, which would clear the start-up sounds counted below.
    SceneManager::LoadScene("Sandbox");
    Frames(2);
    ASSERT_EQ(Level().levelManager.size(), 15u);
    // Levels count from 1 and roots from 0, so level 4 is root 3. Going over all fifteen also
    // catches a second root left active.
    for (int i = 0; i < 15; ++i) EXPECT_EQ(RootActive(i), i == 3) << "root " << i;
    EXPECT_EQ(Level().TargetsValue, 2);
    EXPECT_EQ(TargetLabel(), "0 / 2");
    EXPECT_EQ(Level().MiniMapOnOff.Get(), FindWithTag("MiniMap"));
    EXPECT_EQ(Cues(SoundEvent::Kind::MusicStop, "Music1"), 1);
    EXPECT_EQ(Cues(SoundEvent::Kind::MusicStart, "Ingame"), 1);
    EXPECT_EQ(Sounds("Gorilla1"), 1);
    EXPECT_EQ(InGameUIManager::Instance(), &Level());
    EXPECT_NE(TaskManager::Instance(), nullptr);
}

// Both numbers count levels from 1; the matching root is one lower.
struct StoredLevelCase {
    int stored;
    int played;
};
SB_PRINTABLE_CASE(StoredLevelCase)

class StoredLevel : public LevelController, public ::testing::WithParamInterface<StoredLevelCase> {};

// A stored number is brought to the nearer end of 1 to 15: 0 and -3 play level 1, so root 0 is
// active, while 16 and 99999 play level 15, root 14.
TEST_P(StoredLevel, ALevelWeHaveNoContentForPlaysTheNearestOne) {
    const StoredLevelCase c = GetParam();
    PlayerPrefs::SetInt("CurrentLevel", c.stored);
    SceneManager::LoadScene("Sandbox");
    Frames(2);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(RootActive(i), i == c.played - 1) << "root " << i;
    // Logged compares whole lines, so the exact wording is part of the check, and the replacement
    // must be reported once, not every frame.
    EXPECT_EQ(Logged("CurrentLevel " + std::to_string(c.stored) + " has no content; playing level " +
                     std::to_string(c.played)),
              1);
}

INSTANTIATE_TEST_SUITE_P(OutOfRange, StoredLevel,
                         ::testing::Values(StoredLevelCase{0, 1}, StoredLevelCase{-3, 1}, StoredLevelCase{16, 15},
                                           StoredLevelCase{99999, 15}), ::sb::testing::CaseName{});

// Here asked is the count the level requires by itself, which must take over when the stored one
// is absent, zero or negative.
struct MissingCountCase {
    const char* name;
    std::optional<int> stored;  // "TargetValue", or absent
    int level;
    int asked;
};
SB_PRINTABLE_CASE(MissingCountCase)

class MissingCount : public LevelController, public ::testing::WithParamInterface<MissingCountCase> {};

// A level chosen first on a fresh store once started won; it now plays the
// count the level asks for in order.
TEST_P(MissingCount, ALevelWithoutACountPlaysItsOwnCount) {
    const MissingCountCase c = GetParam();
    // SetUp has already stored a count of 3, so an absent key has to be made by deleting it.
    if (c.stored) PlayerPrefs::SetInt("TargetValue", *c.stored);
    else PlayerPrefs::DeleteKey("TargetValue");
    PlayerPrefs::SetInt("CurrentLevel", c.level);
    SceneManager::LoadScene("Sandbox");
    // With nothing smashed yet, a count of zero or less would already be reached; thirty frames
    // give such a false win time to show in isOnce1.
    Frames(30);
    EXPECT_FALSE(Level().isOnce1);
    EXPECT_EQ(Level().TargetsValue, c.asked);
    EXPECT_EQ(TargetLabel(), "0 / " + std::to_string(c.asked));
    // An absent count is reported as 0, just like a stored zero: with no key at level 15 the line
    // reads "TargetValue 0 would win level 15 at once; it asks for 4".
    EXPECT_EQ(Logged("TargetValue " + std::to_string(c.stored.value_or(0)) + " would win level " +
                     std::to_string(c.level) + " at once; it asks for " + std::to_string(c.asked)),
              1);
}

INSTANTIATE_TEST_SUITE_P(Stored, MissingCount,
                         ::testing::Values(MissingCountCase{"AbsentLevel4", std::nullopt, 4, 1},
                                           MissingCountCase{"AbsentLevel15", std::nullopt, 15, 4},
                                           MissingCountCase{"ZeroLevel9", 0, 9, 2},
                                           MissingCountCase{"NegativeLevel13", -5, 13, 3}),
                         ::sb::testing::CaseName{});

// ---- the clock -------------------------------------------------------------

struct ClockCase {
    float seconds;
    const char* label;
};
SB_PRINTABLE_CASE(ClockCase)

class ClockFormat : public ::testing::TestWithParam<ClockCase> {};

// Fractions are cut, not rounded, so 59.99 shows 0:59 and 65.5 becomes 65 whole seconds, 1:05. A
// value just below zero must show 0:00 without a minus sign.
TEST_P(ClockFormat, MinutesAndTwoDigitSeconds) {
    // The longest label here, "10:00", takes six characters with its terminator.
    char label[16];
    FormatClock(GetParam().seconds, label, sizeof label);
    EXPECT_STREQ(label, GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Seconds, ClockFormat,
                         ::testing::Values(ClockCase{65.5f, "1:05"}, ClockCase{5.9f, "0:05"}, ClockCase{-0.01f, "0:00"},
                                           ClockCase{0, "0:00"}, ClockCase{59.99f, "0:59"}, ClockCase{60, "1:00"},
                                           ClockCase{120, "2:00"}, ClockCase{600.4f, "10:00"}),
                         ::sb::testing::CaseName{});

TEST_F(LevelController, TheClockCountsDownInGameTime) {
    OpenSandbox();
    // One frame takes 1/60 second, leaving about 65.48. Two real seconds at half speed then take
    // one game second, which gives the 64.48 expected below.
    Level().TimeValue = 65.5f;
    Frames(1);
    EXPECT_EQ(ClockLabel(), "1:05");
    EXPECT_EQ(TargetLabel(), "0 / 3");
    Time::SetTimeScale(0.5f);
    RunSeconds(2);
    EXPECT_NEAR(Level().TimeValue, 64.48f, 0.02f);
    Level().TargetAchived = 2;
    Frames(1);
    EXPECT_EQ(TargetLabel(), "2 / 3");
}

// ---- offers ----------------------------------------------------------------

TEST_F(LevelController, TheTimeOfferPausesOnceAndDecliningLeadsToTheFailPanel) {
    OpenSandbox();
    // The offer comes when the clock reaches 5, about 0.2 seconds in. The pause then holds the
    // clock there for the rest of the 0.3 seconds.
    Level().TimeValue = 5.2f;
    RunSeconds(0.3f);
    EXPECT_TRUE(Shown(Level().TimePower));
    EXPECT_FALSE(Shown(Level().HealthPower));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    const float frozen = Level().TimeValue;
    RunSeconds(2);
    EXPECT_FLOAT_EQ(Level().TimeValue, frozen);

    Level().CloseHealthTimerPopup();
    EXPECT_FALSE(Shown(Level().TimePower));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    // Health this low brings the health offer in a fresh level, so its absence below shows that
    // both kinds share the one offer.
    Creature().gorillaPower = 10;  // no second offer
    // The clock resumes from about 5, so 4.8 seconds leave roughly 0.2 and the level is not lost
    // yet; the next 0.3 seconds cross zero.
    RunSeconds(4.8f);
    EXPECT_FALSE(Shown(Level().LooseScreen));
    RunSeconds(0.3f);
    EXPECT_FALSE(Shown(Level().HealthPower));
    EXPECT_TRUE(Shown(Level().LooseScreen));
    EXPECT_FALSE(Shown(Level().MiniMapOnOff));
    EXPECT_FLOAT_EQ(Level().TimeValue, 0.0f);
    EXPECT_EQ(ClockLabel(), "0:00");
    // The controller keeps running frames after the loss, and the extra second shows that the fail
    // sound is not repeated in them.
    RunSeconds(1);
    EXPECT_EQ(Sounds("levelFailed"), 1);
}

TEST_F(LevelController, LowHealthBringsTheHealthOffer) {
    OpenSandbox();
    // A fresh level has about 120 seconds on the clock, so only health can bring an offer here.
    Creature().gorillaPower = 15;
    Frames(1);
    EXPECT_TRUE(Shown(Level().HealthPower));
    EXPECT_FALSE(Shown(Level().TimePower));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(LevelController, TimeBeatsHealthInTheSameFrame) {
    OpenSandbox();
    // Both conditions are set before the same frame runs, so the result depends only on which one
    // the controller tests first.
    Level().TimeValue = 5;
    Creature().gorillaPower = 10;
    Frames(1);
    EXPECT_TRUE(Shown(Level().TimePower));
    EXPECT_FALSE(Shown(Level().HealthPower));
    Level().CloseHealthTimerPopup();
    // Health is still 10 after declining, yet the time offer has used up the level's single offer.
    RunSeconds(1);
    EXPECT_FALSE(Shown(Level().HealthPower));
}

// The flag picks the condition that opens the offer: true runs the clock down to 5, false lowers
// the health.
struct OfferCase {
    const char* accept;
    bool time;
};
SB_PRINTABLE_CASE(OfferCase)

class AcceptedOffer : public LevelController, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(AcceptedOffer, AcceptingClosesBothPanelsAndResumes) {
    OpenSandbox();
    if (GetParam().time) Level().TimeValue = 5;
    else Creature().gorillaPower = 12;
    Frames(1);
    // Without a pause first, the checks below would pass even if no offer had ever opened.
    ASSERT_FLOAT_EQ(Time::timeScale(), 0.0f);
    // The operation is found by its registered name, so the string in the case must match that
    // name exactly.
    Level().Type().FindOperation(GetParam().accept)->call(Level(), {});
    EXPECT_FALSE(Shown(Level().TimePower));
    EXPECT_FALSE(Shown(Level().HealthPower));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Offer, AcceptedOffer,
                         ::testing::Values(OfferCase{"WatchVideoTimer", true}, OfferCase{"WatchVideoForHealth", false}),
                         ::sb::testing::CaseName{});

TEST_F(LevelController, ResumingAtZeroIsUndoneByTheNextFrame) {
    OpenSandbox();
    // Marks the one offer as spent; otherwise the time offer would come up at this low clock and
    // pause the level before it is lost.
    Level().isTimeOrHealth = true;
    // Less than one frame of 1/60 second, so the clock is used up in the first frame.
    Level().TimeValue = 0.01f;
    Frames(2);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    Level().ResumePress();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    // Resuming leaves the clock at zero, so the next frame stops time again, but the fail sound
    // stays at one.
    Frames(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(Sounds("levelFailed"), 1);
}

// ---- the win ---------------------------------------------------------------

TEST_F(LevelController, AWinPaysOnceAndCelebratesBeforeTheWinPanel) {
    // A win adds 1000 coins and one to Count, so 250 becomes 1250 and 2 becomes 3.
    PlayerPrefs::SetInt("TotalCoins", 250);
    PlayerPrefs::SetInt("Count", 2);
    OpenSandbox();
    Level().isTimeOrHealth = true;
    Win();
    Frames(1);
    EXPECT_EQ(PlayerPrefs::GetInt("Count"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1250);
    EXPECT_EQ(TargetLabel(), "Target Completed");
    EXPECT_TRUE(Level().isRoaring);
    EXPECT_TRUE(Level().isWin);
    EXPECT_TRUE(Creature().isAttack);
    EXPECT_FALSE(Shown(Creature().Attack1));
    EXPECT_TRUE(Shown(Creature().DummyJoystick));
    EXPECT_EQ(Sounds("Gorilla2"), 1);

    // Steps just past the first game second after the win, where slow motion begins. The next two
    // steps likewise land just past the second and third, for the win sound and the win panel.
    RunGameSeconds(1.05f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
    EXPECT_TRUE(Triggered("isWin"));
    const float clockBeforeWinSound = Level().TimeValue;
    RunGameSeconds(1.0f);
    EXPECT_EQ(Cues(SoundEvent::Kind::MusicStop, "Ingame"), 1);
    EXPECT_EQ(Sounds("Win"), 1);
    // five seconds more on the clock, less the second of game time that passed
    EXPECT_NEAR(Level().TimeValue, clockBeforeWinSound + 5 - 1, 0.05f);
    EXPECT_FALSE(Shown(Level().WinScreen));
    RunGameSeconds(1.0f);
    EXPECT_TRUE(Shown(Level().WinScreen));
    EXPECT_FALSE(Shown(Level().MiniMapOnOff));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);

    Level().TargetAchived += 1;  // another target falling later changes nothing
    // Plain frames are needed here: RunGameSeconds divides by the time scale, which is now zero.
    Frames(30);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1250);
    EXPECT_EQ(PlayerPrefs::GetInt("Count"), 3);
    EXPECT_EQ(TargetLabel(), "Target Completed");
}

TEST_F(LevelController, TheLateRoarComesThreeGameSecondsIn) {
    OpenSandbox();
    Level().isTimeOrHealth = true;
    Level().TimeValue = 100;
    Win();
    Frames(1);
    RunGameSeconds(1.05f);  // from here on at 0.3
    // RunGameSeconds fixes its frame count from the scale at the call, so the slow part needs a
    // call of its own. At 0.3 these 1.85 seconds are 370 frames and end about 2.9 seconds after
    // the win; the 0.2 below crosses three.
    RunGameSeconds(1.85f);
    EXPECT_EQ(Sounds("Gorilla2"), 1);
    RunGameSeconds(0.2f);
    EXPECT_EQ(Sounds("Gorilla2"), 2);
    EXPECT_TRUE(Shown(Level().WinScreen));
}

TEST_F(LevelController, RunningOutOfTimeDuringTheCelebrationFailsTheLevel) {
    OpenSandbox();
    Level().isTimeOrHealth = true;
    // The clock ends 1.5 game seconds into the celebration, before the win sound at about two
    // seconds could add its five.
    Level().TimeValue = 1.5f;
    Win();
    // These are real seconds: the celebration slows to 0.3 after its first game second, so the
    // last half second on the clock takes about 1.7 real ones.
    RunSeconds(12);
    EXPECT_TRUE(Shown(Level().LooseScreen));
    EXPECT_FALSE(Shown(Level().WinScreen));
    EXPECT_EQ(Sounds("levelFailed"), 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(LevelController, TheTimeOfferCanHaltTheCelebration) {
    OpenSandbox();
    // The offer is left unspent here, so it comes up when the clock reaches 5, half a second into
    // the celebration.
    Level().TimeValue = 5.5f;
    Win();
    RunSeconds(0.6f);
    EXPECT_TRUE(Shown(Level().TimePower));
    // The celebration waits in game time, so ten real seconds at scale zero do not move it on.
    RunSeconds(10);
    EXPECT_FALSE(Shown(Level().WinScreen));
    Level().CloseHealthTimerPopup();
    // About 2.5 game seconds of celebration remain: half a second at full speed, then two at 0.3,
    // together some 7.2 real seconds.
    RunSeconds(8);
    EXPECT_TRUE(Shown(Level().WinScreen));
    EXPECT_FALSE(Shown(Level().LooseScreen));
}

// ---- buttons ---------------------------------------------------------------

TEST_F(LevelController, PauseAndResume) {
    OpenSandbox();
    Level().PausePress();
    EXPECT_TRUE(Shown(Level().PauseScreen));
    EXPECT_FALSE(Shown(Level().MiniMapOnOff));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    Level().ResumePress();
    EXPECT_FALSE(Shown(Level().PauseScreen));
    EXPECT_TRUE(Shown(Level().MiniMapOnOff));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Sounds("Button_Click"), 2);
}

TEST_F(LevelController, RetryReloadsTheLevelAtNormalSpeed) {
    OpenSandbox();
    Level().PausePress();
    // A marker on the old level: only a real reload brings the clock back to about 120.
    Level().TimeValue = 3;
    Level().RetryPress();
    // Normal speed must be back before the reload, or the new level would start frozen.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    Frames(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Sandbox");
    EXPECT_NEAR(Level().TimeValue, 120, 0.1f);
    EXPECT_FALSE(Shown(Level().PauseScreen));
}

struct LeaveCase {
    const char* operation;
    const char* scene;
    bool stopsMusic;
};
SB_PRINTABLE_CASE(LeaveCase)

class LeaveLevel : public LevelController, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveLevel, LeavingSetsNormalSpeedFirst) {
    OpenSandbox();
    // Pausing first brings the scale to zero, so the check for normal speed means something. It
    // also accounts for one of the two clicks.
    Level().PausePress();
    Level().Type().FindOperation(GetParam().operation)->call(Level(), {});
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Sounds("Button_Click"), 2);
    // Only going home stops the level's music; the way to the gorilla selection leaves it playing.
    EXPECT_EQ(Cues(SoundEvent::Kind::MusicStop, "Ingame"), GetParam().stopsMusic ? 1 : 0);
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(Button, LeaveLevel,
                         ::testing::Values(LeaveCase{"HomePress", "MainMenu", true},
                                           LeaveCase{"NextLevel", "GorillaSelection", false}),
                         ::sb::testing::CaseName{});

TEST_F(LevelController, RateUsSilencesTheDialogAndOpensTheStorePage) {
    OpenSandbox();
    Level().RateUsPress();
    EXPECT_EQ(PlayerPrefs::GetInt("Count"), 10);
    Level().MoreGames();
    // Each button opens one link, so the list follows the order of the presses. The size is
    // asserted first because the entries are indexed next.
    ASSERT_EQ(Application::OpenedLinks().size(), 2u);
    EXPECT_EQ(Application::OpenedLinks()[0], BuildSettings::kAppStoreLink);
    EXPECT_EQ(Application::OpenedLinks()[1], BuildSettings::kDeveloperStoreLink);
}

// ---- the target pointer ----------------------------------------------------

// The pointer's line is a debug line, recorded as every line is.
using TargetPointer = LevelController;

TEST_F(TargetPointer, ThePointerTurnsTowardARemainingTarget) {
    OpenSandbox();
    GameObject& pointer = Make("Pointer");
    // The pointer is its own TargetList, so the object that carries the manager is also the one
    // that turns.
    pointer.AddComponent<TargetManager>().TargetList = &pointer;
    Frames(1);
    EXPECT_EQ(pointer.transform().Forward(), glm::vec3(0, 0, 1));  // no target yet: left alone

    GameObject& target = Spawn("SmallBuilding", {10, 0, 0});
    target.SetName("Depot");
    target.AddComponent<MapMarker>();
    Debug::ClearCaptured();
    Frames(1);
    EXPECT_GE(Logged("+++++++++Depot"), 1);
    EXPECT_NEAR(pointer.transform().Forward().x, 1.0f, 1e-4f);
}

// The manager does not pass over a disabled first marker to the next enabled one: it neither turns
// nor logs, even though Silo is available.
TEST_F(TargetPointer, ADisabledFirstMarkerLeavesThePointerAlone) {
    OpenSandbox();
    GameObject& target = Spawn("SmallBuilding", {10, 0, 0});
    target.SetName("Depot");
    target.AddComponent<MapMarker>().SetEnabled(false);
    // Placed on the opposite side from Depot, so a turn toward either one would show in the
    // forward direction.
    GameObject& other = Spawn("SmallBuilding", {-10, 0, 0});
    other.SetName("Silo");
    other.AddComponent<MapMarker>();
    GameObject& pointer = Make("Pointer");
    pointer.AddComponent<TargetManager>().TargetList = &pointer;
    Debug::ClearCaptured();
    Frames(2);
    EXPECT_EQ(pointer.transform().Forward(), glm::vec3(0, 0, 1));
    EXPECT_EQ(Logged("+++++++++Depot"), 0);
    EXPECT_EQ(Logged("+++++++++Silo"), 0);
}

// A line a frame from each target manager (the level's and this one), whatever reaches
// stderr (here nothing does).
TEST_F(LevelController, ThePointerLogsItsTargetEveryFrame) {
    OpenSandbox();
    GameObject& target = Spawn("SmallBuilding", {10, 0, 0});
    target.SetName("Depot");
    target.AddComponent<MapMarker>();
    GameObject& pointer = Make("Pointer");
    pointer.AddComponent<TargetManager>().TargetList = &pointer;
    Debug::ClearCaptured();
    Frames(1);
    // The first frame sets the measure, so the test need not fix how many managers log. The
    // captured lines are kept, so a second equal frame must double the count.
    const int perFrame = Logged("+++++++++Depot");
    EXPECT_GE(perFrame, 1);
    Frames(1);
    EXPECT_EQ(Logged("+++++++++Depot"), 2 * perFrame);
    EXPECT_NEAR(pointer.transform().Forward().x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace sb
