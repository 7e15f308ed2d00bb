/*
 * Checks how key presses, wheel turns and directly set axes read back from frame to frame. Queued
 * input takes effect when a frame runs, so the key and wheel tests queue, run a frame and then
 * read.
 */
#include "platform/engine/Input.h"

#include <cmath>

#include "support/EngineFixture.h"

namespace sb {
namespace {

using InputFrames = testing::EngineTest;

TEST_F(InputFrames, APressReadsDownForOneFrameAndHeldUntilReleased) {
    Input::QueueKey("J", true);
    // The press is only queued; no frame has applied it yet.
    EXPECT_FALSE(Input::GetKey("J"));
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown("J"));
    EXPECT_TRUE(Input::GetKey("J"));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown("J"));
    EXPECT_TRUE(Input::GetKey("J"));
    Input::QueueKey("J", false);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp("J"));
    EXPECT_FALSE(Input::GetKey("J"));
}

TEST_F(InputFrames, MovementKeysMakeTheAxes) {
    struct Case {
        const char* key;
        const char* axis;
        float value;
    };
    const Case cases[] = {{"W", "Vertical", 1}, {"Down", "Vertical", -1}, {"A", "Horizontal", -1}, {"Right", "Horizontal", 1}};
    for (const Case& c : cases) {
        Input::QueueKey(c.key, true);
        Frames(1);
        EXPECT_EQ(Input::GetAxis(c.axis), c.value) << c.key;
        // Released before the next case, since a W still held would disturb the Vertical reading
        // for Down.
        Input::QueueKey(c.key, false);
        Frames(1);
        EXPECT_EQ(Input::GetAxis(c.axis), 0) << c.key;
    }
}

TEST_F(InputFrames, TheWheelCountsForTheFrameAfterItTurned) {
    Input::QueueWheel(1);
    Input::QueueWheel(2);
    Frames(1);
    // Both turns fall into one frame and add up: 1 + 2 = 3, read as 0.3.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.3f);
    Frames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0);
}

TEST_F(InputFrames, ASetAxisHoldsUntilCleared) {
    Input::SetAxis("Vertical", 0.5f);
    Frames(3);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.5f);
    // NaN is the value that clears a set axis; with no key held it then reads 0.
    Input::SetAxis("Vertical", std::nanf(""));
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0);
}

}  // namespace
}  // namespace sb
