/*
 * Plays a rewarded video as a countdown on screen. Install hands Present to the ad simulation,
 * which passes it the planned outcome and a callback; Present builds the screen and keeps both on
 * a new overlay. Update and the skip button then both finish through End, which removes the screen
 * and reports the outcome at most once.
 */
#include "ads/VideoOverlay.h"

#include <cmath>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace sb {
namespace {

constexpr int kOverlayLayer = 4;  // over modal screens, notices and the fader

GameObject& Element(GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    GameObject& o = Engine::Get().CreateObject(name, &parent.transform());
    o.AddComponent<RectTransform>().Place(anchor, position, size);
    return o;
}

Text& Caption(GameObject& on, const std::string& text, float size, glm::vec4 colour) {
    Text& t = on.AddComponent<Text>();
    t.text = text;
    t.fontSize = size;
    t.color = colour;
    return t;
}

}  // namespace

void VideoOverlay::Bind(TypeBuilder<VideoOverlay>& t) { t.SB_OP(Skip); }

SB_REGISTER(VideoOverlay)

void VideoOverlay::Install() { AdSimulation::SetPresenter(Present); }

void VideoOverlay::Present(AdSimulation::Outcome planned, std::function<void(AdSimulation::Outcome)> end) {
    GameObject& screen = Engine::Get().CreateObject("VideoOverlay");
    RectTransform& cover = screen.AddComponent<RectTransform>().Stretch();
    cover.layer = kOverlayLayer;
    screen.AddComponent<Image>().color = {0.02f, 0.02f, 0.04f, 0.96f};  // takes every press
    VideoOverlay& overlay = screen.AddComponent<VideoOverlay>();
    overlay.planned_ = planned;
    overlay.end_ = std::move(end);

    Caption(Element(screen, "VideoTitle", {0.5f, 0.5f}, {0, -60}, {700, 70}), "Rewarded video", 52,
            {1.0f, 0.8f, 0.2f, 1});
    overlay.countdown_ = &Caption(Element(screen, "VideoCountdown", {0.5f, 0.5f}, {0, 20}, {700, 50}), "", 32,
                                  {0.85f, 0.88f, 0.92f, 1});
    GameObject& skip = Element(screen, "VideoSkipButton", {1, 1}, {-40, -40}, {200, 64});
    skip.AddComponent<Image>().color = {0.32f, 0.35f, 0.42f, 1};
    // The string has to match the operation named in Bind.
    skip.AddComponent<Button>().OnClick(overlay, "Skip");
    Caption(Element(skip, "VideoSkipLabel", {0.5f, 0.5f}, {0, 0}, {200, 64}), "SKIP", 28, {1, 1, 1, 1});
    // Fills the empty caption at once, without waiting for the first Update.
    overlay.ShowCountdown();
}

void VideoOverlay::Update() {
    left_ -= Time::unscaledDeltaTime();  // plays on while the game is paused
    if (left_ <= 0) End(planned_);
    else ShowCountdown();
}

void VideoOverlay::Skip() { End(AdSimulation::Outcome::Skipped); }

void VideoOverlay::ShowCountdown() {
    // Rounds up, so 4.2 seconds left reads 5 and 0.1 reads 1; a 0 is not shown while the video
    // still plays.
    if (Text* t = countdown_.Get()) t->text = "Reward in " + std::to_string(static_cast<int>(std::ceil(left_))) + " s";
}

void VideoOverlay::End(AdSimulation::Outcome outcome) {
    // An empty callback means the video has already ended, so a skip and a run-out countdown
    // cannot both report.
    if (!end_) return;
    // Moved to a local so that the callback outlives this object, and so that a nested End finds
    // nothing left to call.
    auto end = std::move(end_);
    // A moved-from std::function has an unspecified state; the test above needs it truly empty.
    end_ = nullptr;
    Destroy(&gameObject());
    end(outcome);
}

}  // namespace sb
