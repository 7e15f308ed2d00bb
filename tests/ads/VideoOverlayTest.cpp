// The video overlay: it shows a playing video for its length, covers the
// screen so nothing under it can be pressed, and a skip ends it skipped.
#include "ads/VideoOverlay.h"

#include <optional>

#include "platform/engine/Input.h"
#include "platform/packages/AdSimulation.h"
#include "platform/packages/VideoAdService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "support/EngineFixture.h"

namespace sb {
namespace {

// Plays simulated videos through the overlay above a canvas whose one button sits at the centre of
// a 1280x720 screen. Each test starts a video with ShowVideo, advances frames, and reads `result`,
// which stays empty until the service calls back. A hit test at the centre point tells whether the
// overlay or the button would take a press.
class VideoOverlayPlay : public testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Screen::SetSize(1280, 720);
        VideoOverlay::Install();
        AdSimulation::SetVideoLength(VideoOverlay::kLength);
        VideoAdService::Initialize("test");
        GameObject& canvas = Make("Canvas");
        canvas.AddComponent<RectTransform>().Stretch();
        GameObject& watch = Engine::Get().CreateObject("WatchButton", &canvas.transform());
        // Centred on the stretched canvas, the 200x60 button covers (640, 360), the point
        // hit-tested below.
        watch.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {200, 60});
        watch.AddComponent<Image>();
        watch.AddComponent<Button>();
    }
    void TearDown() override {
        AdSimulation::SetVideoScreen({});
        GameTest::TearDown();
    }
    void ShowVideo() {
        VideoAdService::Show("rewardedVideo", [this](VideoAdService::ShowResult r) { result = r; });
    }
    std::optional<VideoAdService::ShowResult> result;
};

TEST_F(VideoOverlayPlay, AVideoPlaysForItsLengthOverTheButtonThatAskedForIt) {
    ShowVideo();
    Frames(1);
    EXPECT_NE(UiSystem::Get().HitTest({640, 360})->name(), "WatchButton");
    // Stops half a second short of the end, where no result may have come yet; the next second
    // carries the clock past it.
    RunSeconds(VideoOverlay::kLength - 0.5f);
    EXPECT_FALSE(result.has_value());
    RunSeconds(1);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, VideoAdService::ShowResult::Finished);
    Frames(1);
    EXPECT_EQ(UiSystem::Get().HitTest({640, 360})->name(), "WatchButton");
}

TEST_F(VideoOverlayPlay, TheSkipButtonEndsItSkippedAtOnceAndOnlyOnce) {
    ShowVideo();
    Frames(1);
    Button* skip = Engine::Get().Find("VideoSkipButton")->GetComponent<Button>();
    skip->Click();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, VideoAdService::ShowResult::Skipped);
    // Emptied so that a second callback, when the video's full length has passed, would show up as
    // a new value.
    result.reset();
    RunSeconds(VideoOverlay::kLength + 1);
    EXPECT_FALSE(result.has_value());
}

}  // namespace
}  // namespace sb
