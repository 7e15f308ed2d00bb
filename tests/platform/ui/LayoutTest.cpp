// Screens against any window: the canvas scale, text fitted to its rect, the
// draw layers of modal screens, and the layout check that names what is wrong.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/console/Console.h"
#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScale.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "support/CanvasFixture.h"
#include "support/CaseNames.h"

namespace sb {
namespace {

// Builds small trees of elements on the fixture's canvas, changes the virtual screen, and checks
// the rects, fitted text, draw order and problem list that follow. Element makes a placed object
// and Caption adds text to it; a test then reads the element's Rect and hands it to Text::Fit, so
// the rect must be read again after Screen::SetSize. Screen size and text scale are shared state
// behind static calls, not part of any element.
class ScreenLayout : public testing::CanvasTest {
protected:
    // Without a parent the element hangs directly under the canvas, which is why the layout check
    // reports paths such as Canvas/Tiny.
    GameObject& Element(const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                        GameObject* parent = nullptr) {
        GameObject& o = Engine::Get().CreateObject(name, &(parent ? parent : canvas)->transform());
        // Position and size are in reference units that the canvas scale multiplies, and the
        // anchor also picks the point of the element being placed: {1, 1} with {-10, -20} puts the
        // far corner 10 and 20 units inside the window's.
        o.AddComponent<RectTransform>().Place(anchor, position, size);
        o.AddComponent<Image>();
        return o;
    }
    Text& Caption(GameObject& on, const std::string& text, float fontSize) {
        Text& t = on.AddComponent<Text>();
        t.text = text;
        t.fontSize = fontSize;
        return t;
    }
    // Looks for the words inside a single problem, so a test pins the path and the wording it
    // needs and leaves the rest of the message free.
    static bool Mentions(const std::vector<std::string>& problems, const std::string& words) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& p) { return p.find(words) != std::string::npos; });
    }
};

// The expected factor is the smaller of width / 1280 and height / 720: 2560x1080 gives the smaller
// of 2 and 1.5, so 1.5.
struct WindowCase {
    const char* name;
    glm::ivec2 window;
    float factor;
};
SB_PRINTABLE_CASE(WindowCase)

class CanvasScaleByWindow : public ScreenLayout, public ::testing::WithParamInterface<WindowCase> {};

// A corner element stays in its corner at the window's scale; the reference
// area always fits, so wide and tall windows only add margin.
TEST_P(CanvasScaleByWindow, CornersStayInCornersAtTheWindowsScale) {
    const WindowCase& c = GetParam();
    Screen::SetSize(c.window.x, c.window.y);
    EXPECT_NEAR(CanvasScale::Factor(), c.factor, 1e-4f);
    // At 800x600 the factor is 0.625, so the far corner lies at 800 - 6.25 = 793.75 by 600 - 12.5
    // = 587.5 and the width is 62.5.
    const ScreenRect corner = Element("Corner", {1, 1}, {-10, -20}, {100, 50}).GetComponent<RectTransform>()->Rect();
    const glm::vec2 window(c.window);
    EXPECT_NEAR(corner.max.x, window.x - 10 * c.factor, 0.01f);
    EXPECT_NEAR(corner.max.y, window.y - 20 * c.factor, 0.01f);
    EXPECT_NEAR(corner.Size().x, 100 * c.factor, 0.01f);
    // An element as large as the whole reference area: at 800x600 it becomes 800x450, which leaves
    // 75 pixels above and below.
    const ScreenRect middle = Element("Middle", {0.5f, 0.5f}, {0, 0}, {1280, 720}).GetComponent<RectTransform>()->Rect();
    EXPECT_GE(middle.min.x, -0.01f);
    EXPECT_GE(middle.min.y, -0.01f);
    EXPECT_LE(middle.max.x, window.x + 0.01f);
    EXPECT_LE(middle.max.y, window.y + 0.01f);
}

// The case name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Windows, CanvasScaleByWindow,
                         ::testing::Values(WindowCase{"Tall800x600", {800, 600}, 0.625f},
                                           WindowCase{"Reference1280x720", {1280, 720}, 1.0f},
                                           WindowCase{"Full1920x1080", {1920, 1080}, 1.5f},
                                           WindowCase{"Wide2560x1080", {2560, 1080}, 1.5f}),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return info.param.name; });

TEST_F(ScreenLayout, ACaptionTooWideForItsButtonShrinksToFit) {
    GameObject& button = Element("NoThanks", {0.5f, 0.5f}, {0, 0}, {140, 70});
    Text& caption = Caption(button, "NO THANKS", 26);
    const ScreenRect rect = button.GetComponent<RectTransform>()->Rect();
    const TextFit::Fitted& fit = caption.Fit(rect);
    EXPECT_FALSE(fit.overflows);
    // The text is measured against Room, the part of the rect it may fill, with half a pixel of
    // tolerance.
    EXPECT_LE(fit.extent.x, TextFit::Room(rect.Size()).x + 0.5f);
    EXPECT_LT(fit.size, 26.0f);
    EXPECT_GE(fit.size, TextFit::kMinPixels);

    Screen::SetSize(1920, 1080);  // the same caption grows with the window
    // The factor rises from 1 to 1.5, so the bound of 1.4 leaves some slack below the exact ratio.
    // The rect is read again because the resize changed it.
    EXPECT_GT(caption.Fit(button.GetComponent<RectTransform>()->Rect()).size, fit.size * 1.4f);
}

// A small caption (the HUD's "TARGETS" over its count) on the screens that scale it down is
// drawn no smaller than readable; on the reference screen at its own size.
TEST_F(ScreenLayout, NoTextIsDrawnUnderTwelvePixels) {
    GameObject& caption = Element("TargetCaption", {0.5f, 0}, {-110, 2}, {220, 22});
    Text& text = Caption(caption, "TARGETS", 18);
    // At size 18 the first two windows would give 18 * 0.5625 = 10.125 and 18 * 0.625 = 11.25
    // pixels, so the minimum has to lift both. The reference window comes last because the check
    // after the loop relies on it.
    for (glm::ivec2 window : {glm::ivec2{720, 1280}, glm::ivec2{800, 600}, glm::ivec2{1280, 720}}) {
        Screen::SetSize(window.x, window.y);
        const TextFit::Fitted& fit = text.Fit(caption.GetComponent<RectTransform>()->Rect());
        EXPECT_GE(fit.size, 12.0f) << window.x << "x" << window.y;
        // The lifted text must still fit a rect that did shrink: at 720x1280 it is only 22 *
        // 0.5625 = 12.375 pixels high.
        EXPECT_FALSE(fit.overflows) << window.x << "x" << window.y;
        EXPECT_TRUE(LayoutCheck::Problems().empty()) << window.x << "x" << window.y;
    }
    EXPECT_FLOAT_EQ(text.Fit(caption.GetComponent<RectTransform>()->Rect()).size, 18.0f);
}

TEST_F(ScreenLayout, TheLargerInterfaceGrowsTextAsFarAsItsRectHasRoom) {
    GameObject& roomy = Element("Roomy", {0.5f, 0.5f}, {0, -100}, {600, 120});
    GameObject& tight = Element("Tight", {0.5f, 0.5f}, {0, 100}, {140, 70});
    Text& big = Caption(roomy, "PLAY", 30);
    Text& squeezed = Caption(tight, "NO THANKS", 26);
    // Both sizes are copied as plain floats before the text scale changes, to serve as the
    // baseline for the comparisons below.
    const float roomyAtOne = big.Fit(roomy.GetComponent<RectTransform>()->Rect()).size;
    const float tightAtOne = squeezed.Fit(tight.GetComponent<RectTransform>()->Rect()).size;
    CanvasScale::SetTextScale(1.5f);
    EXPECT_FLOAT_EQ(big.Fit(roomy.GetComponent<RectTransform>()->Rect()).size, 1.5f * roomyAtOne);
    const TextFit::Fitted& still = squeezed.Fit(tight.GetComponent<RectTransform>()->Rect());
    EXPECT_LE(still.size, 1.05f * tightAtOne) << "already shrunk to fit, it has no room to grow";
    EXPECT_LE(still.extent.x, TextFit::Room(tight.GetComponent<RectTransform>()->Rect().Size()).x + 0.5f);
    EXPECT_FALSE(still.overflows);
    // A scale above the range is held at 1.5, while NaN falls back to 1. The last call therefore
    // also leaves the shared scale at 1.
    CanvasScale::SetTextScale(9.0f);
    EXPECT_EQ(CanvasScale::TextScale(), 1.5f);
    CanvasScale::SetTextScale(NAN);
    EXPECT_EQ(CanvasScale::TextScale(), 1.0f);
}

TEST_F(ScreenLayout, AWrappingLabelBreaksAtSpacesBeforeItShrinks) {
    GameObject& box = Element("Prompt", {0.5f, 0.5f}, {0, 0}, {220, 120});
    Text& prompt = Caption(box, "Smash every marked building", 30);
    prompt.wrap = true;
    const TextFit::Fitted& fit = prompt.Fit(box.GetComponent<RectTransform>()->Rect());
    // The line break is looked for in the fitted text. The size staying at 30 shows that wrapping
    // alone made the prompt fit.
    EXPECT_NE(fit.text.find('\n'), std::string::npos);
    EXPECT_FLOAT_EQ(fit.size, 30.0f);
    EXPECT_FALSE(fit.overflows);
}

TEST_F(ScreenLayout, AModalScreenDrawsOverAndTakesPressesBeforeTheHudBuiltAfterIt) {
    GameObject& pause = Element("PauseScreen", {0, 0}, {0, 0}, {1280, 720});
    // The pause screen is built first, so only its layer can put it above Leap. ResumeButton sets
    // no layer of its own and still has to come out above Leap through its parent.
    pause.GetComponent<RectTransform>()->layer = 1;
    Element("ResumeButton", {0.5f, 0.5f}, {0, 0}, {200, 60}, &pause).AddComponent<Button>();
    GameObject& leap = Element("Leap", {0.5f, 0.5f}, {0, 0}, {130, 100});  // built later, on the HUD
    leap.AddComponent<Button>();

    std::vector<RectTransform*> order;
    UiSystem::Get().CollectInDrawOrder(order);
    // Turns a name into its place in the drawing order; a smaller place is drawn earlier and so
    // lies underneath.
    auto at = [&](const char* name) {
        return std::find_if(order.begin(), order.end(), [&](RectTransform* r) { return r->gameObject().name() == name; });
    };
    EXPECT_LT(at("Leap"), at("PauseScreen"));
    EXPECT_LT(at("PauseScreen"), at("ResumeButton"));
    // The point is the centre of the 1280x720 screen, inside both buttons, so the answer depends
    // on the layers alone.
    EXPECT_EQ(UiSystem::Get().HitTest({640, 360})->name(), "ResumeButton");
    EXPECT_TRUE(leap.activeSelf());  // covered, not hidden
    EXPECT_TRUE(LayoutCheck::Problems().empty()) << "a covered button is not pressable, so it overlaps nothing";
}

TEST_F(ScreenLayout, TheCheckNamesOverflowingTextWidgetsOffScreenAndOverlappingButtons) {
    Caption(Element("Tiny", {0.5f, 0.5f}, {0, 0}, {20, 10}), "Target Completed", 34);
    // The right edge lands at 1280 + 60 = 1340, past the screen, while the left edge at 1240 is
    // still on it.
    Element("Spill", {1, 0}, {60, 20}, {100, 40});
    // Smash spans x from 950 to 1080 and Swipe from 1030 to 1160 at the same height, so they share
    // a strip 50 wide. Apart, on the left, touches neither.
    Element("Smash", {1, 1}, {-200, -40}, {130, 130}).AddComponent<Button>();
    Element("Swipe", {1, 1}, {-120, -40}, {130, 130}).AddComponent<Button>();
    Element("Apart", {0, 1}, {40, -40}, {130, 130}).AddComponent<Button>();

    const std::vector<std::string> problems = LayoutCheck::Problems();
    // The exact count shows that Apart adds no problem and that the overlapping pair is reported
    // once, not once for each button.
    EXPECT_EQ(problems.size(), 3u);
    EXPECT_TRUE(Mentions(problems, "Canvas/Tiny: text \"Target Completed\""));
    EXPECT_TRUE(Mentions(problems, "Canvas/Spill: lies partly outside the 1280x720 screen"));
    EXPECT_TRUE(Mentions(problems, "Canvas/Smash and Canvas/Swipe: pressable and overlapping"));
}

TEST_F(ScreenLayout, WindowCommandSetsTheVirtualSizeAndRejectsNonsense) {
    console::Host host;
    console::Console& c = console::Console::Get();
    EXPECT_EQ(c.Execute("window 800 600", host).outcome, console::Outcome::Ok);
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 600);
    // Covers a zero, a missing number, a fraction, negatives and a word; the width checked
    // afterwards shows that a refused command leaves the earlier size in place.
    for (const char* bad : {"window 0 600", "window 800", "window 800.5 600", "window -1 -1", "window wide 600"})
        EXPECT_EQ(c.Execute(bad, host).outcome, console::Outcome::BadScript) << bad;
    EXPECT_EQ(Screen::width(), 800);

    Element("Spill", {1, 0}, {60, 20}, {100, 40});
    const console::Reply reply = c.Execute("layout check", host);
    // The command itself is well formed, so finding a problem gives Failed and not BadScript.
    // Spill still sticks out at 800x600, by 60 * 0.625 = 37.5 pixels.
    EXPECT_EQ(reply.outcome, console::Outcome::Failed);
    EXPECT_NE(reply.message.find("Canvas/Spill"), std::string::npos) << reply.message;
}

}  // namespace
}  // namespace sb
