// A counting label: its first value shows at once, a new one is counted to over its time in
// real seconds (up or down, across the whole int range), and it ends exactly on the value.
#include "platform/ui/CountingText.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/engine/Time.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace sb {
namespace {

class CountingLabel : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject& o = Make("Coins");
        label = &o.AddComponent<Text>();
        counting = &o.AddComponent<CountingText>();
        counting->prefix = "+";
        counting->seconds = 1;
    }
    Text* label = nullptr;
    CountingText* counting = nullptr;
};

TEST_F(CountingLabel, TheFirstValueShowsAtOnceAndANewOneIsCountedTo) {
    counting->CountTo(1000);
    EXPECT_EQ(label->text, "+1000");
    counting->CountTo(1500);
    EXPECT_EQ(label->text, "+1000");
    Frames(30);
    EXPECT_GT(counting->shown, 1000);
    EXPECT_LT(counting->shown, 1500);
    Frames(31);
    EXPECT_EQ(label->text, "+1500");
}

TEST_F(CountingLabel, CountsInRealTimeOverAPausedGameAndDownAsWellAsUp) {
    counting->CountFrom(500, 200);
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_LT(counting->shown, 500);
    EXPECT_GT(counting->shown, 200);
    Frames(31);
    EXPECT_EQ(label->text, "+200");
}

TEST_F(CountingLabel, TheWholeRangeOfCoinsCountsWithoutWrapping) {
    counting->CountFrom(INT_MIN, INT_MAX);
    for (int frame = 0; frame < 61; ++frame) {
        const int before = counting->shown;
        Frames(1);
        ASSERT_GE(counting->shown, before) << "frame " << frame;
    }
    EXPECT_EQ(counting->shown, INT_MAX);
}

}  // namespace
}  // namespace sb
