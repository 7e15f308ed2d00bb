#include "platform/replay/InputFeed.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/replay/Recorder.h"
#include "support/EngineFixture.h"

namespace sb::replay {
namespace {

// What the window feeds in while a session records: the input takes effect and the
// recording holds the console line that repeats it.
class InputFeedTest : public sb::testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        path_ = (std::filesystem::path(::testing::TempDir()) / "feed.sbr").string();
        std::string error;
        ASSERT_TRUE(Recorder::Get().Start(path_, Recorder::CurrentHeader("test", 1, ""), error)) << error;
    }
    void TearDown() override {
        Recorder::Get().Stop();
        std::filesystem::remove(path_);
        GameTest::TearDown();
    }
    // Stopping first completes the file before it is read.
    std::string Recorded() {
        Recorder::Get().Stop();
        std::ifstream in(path_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string path_;
};

TEST_F(InputFeedTest, EachDeviceEventIsRecordedAsTheLineThatRepeatsIt) {
    InputFeed::Key("Left Shift", true);
    InputFeed::Pointer({10.5f, 20}, Input::PointerAction::Down, 0);
    InputFeed::Wheel(2);
    InputFeed::Axis("Horizontal", 0.5f);
    Frames(1);
    EXPECT_TRUE(Input::GetKey("Left Shift"));
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.5f);
    InputFeed::Axis("Horizontal", NAN);
    InputFeed::ScreenSize(800, 600);
    InputFeed::ScreenSize(800, 600);  // no change, nothing to repeat
    Frames(1);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f) << "released, the keys drive it again";
    EXPECT_EQ(Screen::width(), 800);
    Screen::SetSize(1280, 720);

    const std::string text = Recorded();
    const std::string body = text.substr(text.find("begin\n") + 6);
    // The session's first line is how long its videos play, as every recording begins.
    EXPECT_EQ(body,
              "ads length 0\n"
              "key \"Left Shift\" down\npointer 10.5 20 down 0\nwheel 2\naxis Horizontal 0.5\n"
              "frame 0.0166666675\naxis Horizontal release\nwindow 800 600\nframe 0.0166666675\n");
}

}  // namespace
}  // namespace sb::replay
