/*
 * Draws the screen for a simulated video through three static hooks handed to the ad simulation.
 * Open builds the object tree and remembers it in a shared reference, ShowLeft updates the
 * countdown through that reference, and Close destroys the tree. The skip button goes the other
 * way, from the overlay back to the simulation.
 */
#include "ads/VideoOverlay.h"

#include <cmath>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/packages/AdSimulation.h"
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

void VideoOverlay::Install() { AdSimulation::SetVideoScreen({Open, ShowLeft, Close}); }

// Kept across scene changes: a video plays on over whatever scene a script or a reload brings.
void VideoOverlay::Open(std::string_view title) {
    // Removes an overlay still up, so the shared reference never loses track of one left on
    // screen.
    Close();
    GameObject& screen = Engine::Get().CreateObject("VideoOverlay");
    Engine::Get().DontDestroyOnLoad(&screen);
    RectTransform& cover = screen.AddComponent<RectTransform>().Stretch();
    cover.layer = kOverlayLayer;
    screen.AddComponent<Image>().color = {0.02f, 0.02f, 0.04f, 0.96f};  // takes every press
    VideoOverlay& overlay = screen.AddComponent<VideoOverlay>();
    showing_ = &overlay;

    Caption(Element(screen, "VideoTitle", {0.5f, 0.5f}, {0, -60}, {700, 70}), std::string(title), 52,
            {1.0f, 0.8f, 0.2f, 1});
    // Starts empty; the text appears with the first ShowLeft call.
    overlay.countdown_ = &Caption(Element(screen, "VideoCountdown", {0.5f, 0.5f}, {0, 20}, {700, 50}), "", 32,
                                  {0.85f, 0.88f, 0.92f, 1});
    GameObject& skip = Element(screen, "VideoSkipButton", {1, 1}, {-40, -40}, {200, 64});
    skip.AddComponent<Image>().color = {0.32f, 0.35f, 0.42f, 1};
    // The click target is given by name, so it depends on Skip being bound in Bind.
    skip.AddComponent<Button>().OnClick(overlay, "Skip");
    Caption(Element(skip, "VideoSkipLabel", {0.5f, 0.5f}, {0, 0}, {200, 64}), "SKIP", 28, {1, 1, 1, 1});
}

void VideoOverlay::ShowLeft(float seconds) {
    VideoOverlay* overlay = showing_.Get();
    Text* t = overlay ? overlay->countdown_.Get() : nullptr;
    // Rounded up, so 4.2 s left reads as 5 and the count reaches 0 only when no time is left.
    const int whole = static_cast<int>(std::ceil(seconds));
    // Text is rewritten only when the whole second changes: 4.2 and then 4.1 both give 5, so the
    // second call stops here. The initial -1 lets the first non-negative value through, even 0.
    if (!t || whole == overlay->shownSeconds_) return;
    overlay->shownSeconds_ = whole;
    t->text = "Reward in " + std::to_string(whole) + " s";
}

void VideoOverlay::Close() {
    if (VideoOverlay* overlay = showing_.Get()) Destroy(&overlay->gameObject());
    // Cleared at once, so a later ShowLeft finds no overlay and does nothing.
    showing_ = nullptr;
}

// Only asks the simulation to end the video; the overlay is taken down by Close, not here.
void VideoOverlay::Skip() { AdSimulation::SkipVideo(); }

}  // namespace sb
