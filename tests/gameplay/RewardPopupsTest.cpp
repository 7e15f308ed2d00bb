// What a destroyed target pays shows where the player looks: the time rising from the clock,
// the power from the power bar, the count of targets in the middle; a moment later it is gone,
// and the clock's own running shows nothing.
#include "gameplay/RewardPopups.h"

#include <gtest/gtest.h>

#include "gameplay/LevelFixture.h"
#include "gameplay/TargetRewards.h"
#include "platform/ui/Text.h"

namespace sb {
namespace {

class RewardPopupsInALevel : public testing::SandboxTest {
protected:
    // The popups showing now, by text, with where they are (layout units).
    static std::vector<std::pair<std::string, glm::vec2>> Showing() {
        std::vector<std::pair<std::string, glm::vec2>> shown;
        const RewardPopups* popups = FindObjectOfType<RewardPopups>();
        for (const Transform* child : popups->transform().Children())
            if (child->gameObject().activeSelf())
                shown.emplace_back(child->Children().back()->gameObject().GetComponent<Text>()->text,
                                   child->gameObject().GetComponent<RectTransform>()->anchoredPosition);
        return shown;
    }
    static bool Shows(const std::string& text) {
        for (const auto& [shown, at] : Showing())
            if (shown == text) return true;
        return false;
    }
};

TEST_F(RewardPopupsInALevel, ATargetsPayShowsAtTheClockThePowerBarAndTheMiddle) {
    OpenSandbox();
    ASSERT_NE(FindObjectOfType<RewardPopups>(), nullptr);
    Frames(30);
    EXPECT_TRUE(Showing().empty()) << "the clock running down shows nothing";

    Level().TimeValue = 60;
    Creature().gorillaPower = 50;
    Frames(1);
    PayForDestroyedTarget(&Level(), &Creature());  // +20 s, +25 power, one target down
    Frames(1);
    EXPECT_TRUE(Shows("+20 s"));
    EXPECT_TRUE(Shows("+25"));
    EXPECT_TRUE(Shows("TARGET 1 / " + std::to_string(Level().TargetsValue)));
    glm::vec2 time{0}, power{0};
    for (const auto& [text, at] : Showing()) {
        if (text == "+20 s") time = at;
        if (text == "+25") power = at;
    }
    EXPECT_GT(time.x, 640) << "under the clock, right of the middle";
    EXPECT_LT(time.y, 140);
    EXPECT_LT(power.x, 400) << "under the power bar, on the left";
    EXPECT_LT(power.y, 110);

    Frames(20);
    glm::vec2 later{0};
    for (const auto& [text, at] : Showing())
        if (text == "+20 s") later = at;
    EXPECT_LT(later.y, time.y) << "it rises";
    Frames(120);
    EXPECT_TRUE(Showing().empty());
}

// A plain building smashed for real pays its bonus: five power, twenty seconds; both rise.
TEST_F(RewardPopupsInALevel, ASmashedBuildingsBonusRisesFromTheBarAndTheClock) {
    OpenSandbox();
    Level().TimeValue = 60;
    Creature().gorillaPower = 50;
    Spawn("Building", {0, 0, 5});
    Frames(2);
    Creature().OnAttackPress();
    for (int frame = 0; frame < 90 && !Shows("+5"); ++frame) Frames(1);
    EXPECT_TRUE(Shows("+5"));
    EXPECT_TRUE(Shows("+20 s"));
}

}  // namespace
}  // namespace sb
