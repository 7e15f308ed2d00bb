// The rate-us dialog on the main menu: when the counter lets it open, how the
// stars light, and the timed close or store link that follows.
#include "common/BuildSettings.h"
#include "menus/MenuFixture.h"
#include "menus/RateUsScript.h"
#include "platform/engine/Input.h"
#include "support/CaseNames.h"

namespace sb {
namespace {

// Opens the main menu with a chosen win counter and checks the rate-us dialog: whether it shows,
// which stars light, when it closes and what it stores or opens. The stored Count carries the
// state from one load to the next: 1, 3 and 5 let the dialog open, while the 50 written by a low
// rating keeps it shut. Timed tests look just before and just after the moment of closing.
class RateUs : public testing::MenuTest {
protected:
    static void OpenAt(int count) {
        // Must be stored before the load, since the dialog decides whether to open as it starts.
        PlayerPrefs::SetInt("Count", count);
        Open("MainMenu");
    }
    static RateUsScript& Dialog() {
        RateUsScript* dialog = FindObjectOfType<RateUsScript>();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // Counts stars that are active in the hierarchy, so a lit star under a hidden panel counts as
    // unlit. The sum does not tell which stars are lit.
    static int LitStars() {
        int lit = 0;
        for (int n = 1; n <= 5; ++n) lit += Shown("Star" + std::to_string(n)) ? 1 : 0;
        return lit;
    }
};

struct CounterCase {
    int count;
    bool open;
};
SB_PRINTABLE_CASE(CounterCase)

class Counter : public RateUs, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(Counter, OpensOnlyAfterTheFirstThirdAndFifthWin) {
    OpenAt(GetParam().count);
    EXPECT_EQ(Shown("RateUsPanel"), GetParam().open);
    EXPECT_TRUE(Logged("Rate Us Count " + std::to_string(GetParam().count)));
    EXPECT_FALSE(Shown("ThanksText"));
    EXPECT_EQ(LitStars(), 0);
}

// The values rule out simpler conditions: 2 and 4 fail a range from 1 to 5, and 51, -1 and -3 fail
// a test for odd numbers. 10 and 50 are what the rate button and a star store.
INSTANTIATE_TEST_SUITE_P(Values, Counter,
                         ::testing::Values(CounterCase{0, false}, CounterCase{1, true}, CounterCase{2, false},
                                           CounterCase{3, true}, CounterCase{4, false}, CounterCase{5, true},
                                           CounterCase{6, false}, CounterCase{10, false}, CounterCase{50, false},
                                           CounterCase{51, false}, CounterCase{-1, false}, CounterCase{-3, false}),
                         ::sb::testing::CaseName{});

TEST_F(RateUs, MarksItsFirstStartOnce) {
    OpenAt(0);
    EXPECT_EQ(PlayerPrefs::GetInt("SerPlayerPref"), 1);
    // Any value but 1 would do: a second start that wrote the key again would put 1 back.
    PlayerPrefs::SetInt("SerPlayerPref", 7);
    Open("MainMenu");
    EXPECT_EQ(PlayerPrefs::GetInt("SerPlayerPref"), 7);
}

struct StarCase {
    const char* button;
    int stars;
};
SB_PRINTABLE_CASE(StarCase)

class FewerThanFiveStars : public RateUs, public ::testing::WithParamInterface<StarCase> {};

TEST_P(FewerThanFiveStars, LightThankAndCloseTwoSecondsLater) {
    OpenAt(3);
    Press(GetParam().button);
    EXPECT_EQ(LitStars(), GetParam().stars);
    for (int n = 1; n <= GetParam().stars; ++n) EXPECT_TRUE(Shown("Star" + std::to_string(n)));
    EXPECT_TRUE(Shown("ThanksText"));
    EXPECT_EQ(PlayerPrefs::GetInt("Count"), 50);
    // 1.9 seconds is just short of the two-second delay, and the next 0.2 brings the total to 2.1.
    RunSeconds(1.9f);
    EXPECT_TRUE(Shown("RateUsPanel"));
    RunSeconds(0.2f);
    EXPECT_FALSE(Shown("RateUsPanel"));
    // Leaves time for a late link to show up, since fewer than five stars must not lead to the
    // store.
    RunSeconds(2);
    EXPECT_TRUE(Application::OpenedLinks().empty());
}

INSTANTIATE_TEST_SUITE_P(Stars, FewerThanFiveStars,
                         ::testing::Values(StarCase{"StarButton1", 1}, StarCase{"StarButton2", 2},
                                           StarCase{"StarButton3", 3}, StarCase{"StarButton4", 4}),
                         ::sb::testing::CaseName{});

TEST_F(RateUs, FiveStarsOpenTheStorePageOneAndAHalfSecondsLater) {
    OpenAt(5);
    Press("StarButton5");
    EXPECT_EQ(LitStars(), 5);
    // The checks stand at 1.4 and 1.6 seconds, on either side of the 1.5 second delay.
    RunSeconds(1.4f);
    EXPECT_TRUE(Application::OpenedLinks().empty());
    EXPECT_TRUE(Shown("RateUsPanel"));
    RunSeconds(0.2f);
    EXPECT_FALSE(Shown("RateUsPanel"));
    EXPECT_EQ(Application::OpenedLinks(), std::vector<std::string>{BuildSettings::kAppStoreLink});
}

TEST_F(RateUs, AfterAnyStarItNeverOpensAgain) {
    OpenAt(1);
    Press("StarButton2");
    Open("MainMenu");
    EXPECT_FALSE(Shown("RateUsPanel"));
    // A later win raises 50 to 51 and beyond: still silent.
    PlayerPrefs::SetInt("Count", PlayerPrefs::GetInt("Count") + 1);
    Open("MainMenu");
    EXPECT_FALSE(Shown("RateUsPanel"));
}

TEST_F(RateUs, LaterClosesAtOnceAndKeepsTheCounter) {
    OpenAt(1);
    Press("RateUsBackButton");
    EXPECT_FALSE(Shown("RateUsPanel"));
    // The count stays at 1, a value that opens the dialog, so putting it off is not the same as
    // rating.
    EXPECT_EQ(PlayerPrefs::GetInt("Count"), 1);
}

TEST_F(RateUs, TheOpenDialogKeepsPressesOffTheMenuBeneath) {
    const glm::vec2 overRateButton{200, 650};  // the menu's rate button, outside the dialog's box
    // Sends real pointer input through the queue. Press would click the button object directly and
    // so ignore a dialog lying on top. Down and up get a frame each.
    const auto tap = [&] {
        Input::QueuePointer(overRateButton, Input::PointerAction::Down);
        Frames(1);
        Input::QueuePointer(overRateButton, Input::PointerAction::Up);
        Frames(1);
    };
    OpenAt(1);
    tap();
    EXPECT_TRUE(Application::OpenedLinks().empty());
    EXPECT_EQ(PlayerPrefs::GetInt("Count"), 1);

    // Repeating the same tap with the dialog gone proves that the point does hit the rate button;
    // otherwise the first half could pass by missing it.
    Press("RateUsBackButton");
    tap();
    EXPECT_EQ(PlayerPrefs::GetInt("Count"), 10);  // with the dialog closed the press reaches the menu
}

}  // namespace
}  // namespace sb
