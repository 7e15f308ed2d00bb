// A collapsing building's shell sinks out of sight over its duration, picking up speed, and
// is hidden once under; a pause holds it where it is.
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"
#include "world/SinkIntoGround.h"

namespace sb {
namespace {

class SinkIntoGroundTest : public testing::EngineTest {
protected:
    // Starting at height 2 rather than 0 shows that depth is measured from where the shell stands.
    GameObject& Shell(float depth, float seconds) {
        GameObject& o = Make("Shell");
        o.transform().SetLocalPosition({3, 2, 1});
        auto& sink = o.AddComponent<SinkIntoGround>();
        sink.depth = depth;
        sink.seconds = seconds;
        return o;
    }
};

TEST_F(SinkIntoGroundTest, SinksFasterAsItGoesAndHidesOnceUnder) {
    GameObject& shell = Shell(14, 1);
    Frames(30);
    const float halfway = shell.transform().LocalPosition().y;
    EXPECT_LT(halfway, 2.0f);
    // Sinking 14 at a steady speed would put the shell at 2 - 7 = -5 by now, so being above that
    // proves a slow start.
    EXPECT_GT(halfway, 2.0f - 7.0f) << "less than half the way in the first half of the time";
    EXPECT_TRUE(shell.activeSelf());
    // That makes 61 frames, one more than fill the second, so rounding in the summed frame times
    // can't leave the shell short.
    Frames(31);
    EXPECT_NEAR(shell.transform().LocalPosition().y, 2.0f - 14.0f, 1e-3f);
    EXPECT_EQ(shell.transform().LocalPosition().x, 3.0f);
    EXPECT_FALSE(shell.activeSelf());
}

TEST_F(SinkIntoGroundTest, StandsStillWhileTheGameIsPaused) {
    GameObject& shell = Shell(14, 1);
    Frames(10);
    const float before = shell.transform().LocalPosition().y;
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_EQ(shell.transform().LocalPosition().y, before);
    Time::SetTimeScale(1);
}

// With zero seconds there is no span to spread the sinking over: a single frame takes the shell
// from 2 to 2 - 5 = -3 and hides it.
TEST_F(SinkIntoGroundTest, NoDurationGoesAtOnce) {
    GameObject& shell = Shell(5, 0);
    Frames(1);
    EXPECT_NEAR(shell.transform().LocalPosition().y, -3.0f, 1e-3f);
    EXPECT_FALSE(shell.activeSelf());
}

}  // namespace
}  // namespace sb
