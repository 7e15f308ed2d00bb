// Pointer routing over screen elements: hit tests, clicks, and what the
// pointer-over-interface flag says.
#include "platform/engine/Binding.h"
#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "support/CanvasFixture.h"

namespace sb {

// Sends queued pointer events through engine frames and checks which element receives them, then
// checks where anchored elements are laid out. AddButton puts a rectangle, an image and a button
// under the canvas or a given parent, and the tests bind its clicks to operations of the fixture's
// counter by the names registered in Bind. Tap gives the press and the release a frame each, so
// the counter can be read as soon as it returns.
class ClickCounter : public Behaviour {
    SB_TYPE(ClickCounter, Behaviour)
public:
    int clicks = 0;
    int lastArg = 0;
    int downs = 0;
    void Clicked() { ++clicks; }
    void ClickedWith(int n) { lastArg = n; }
    void OnPointerDown(const PointerEventData&) override { ++downs; }
    static void Bind(TypeBuilder<ClickCounter>& t) {
        t.SB_OP(Clicked).SB_OP(ClickedWith);
    }
};
SB_REGISTER(ClickCounter)

namespace {

class PointerRouting : public testing::CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        counter = &Make("Counter").AddComponent<ClickCounter>();
    }
    // Takes a centre, but Place with anchor {0, 0} wants the minimum corner, so half the size
    // comes off: centre (200, 100) and size (100, 40) give (150, 80).
    Button& AddButton(const char* name, glm::vec2 centre, glm::vec2 size, GameObject* parent = nullptr) {
        GameObject& o = Engine::Get().CreateObject(name, &(parent ? parent : canvas)->transform());
        o.AddComponent<RectTransform>().Place({0, 0}, centre - size * 0.5f, size);
        o.AddComponent<Image>();
        return o.AddComponent<Button>();
    }
    static void Tap(glm::vec2 at) {
        Input::QueuePointer(at, Input::PointerAction::Down);
        Frames(1);
        Input::QueuePointer(at, Input::PointerAction::Up);
        Frames(1);
    }
    ClickCounter* counter = nullptr;
};

TEST_F(PointerRouting, ATapOnAButtonCallsItsBoundOperations) {
    AddButton("Play", {200, 100}, {100, 40}).OnClick(*counter, "Clicked").OnClick(*counter, "ClickedWith", {Value(7)});
    // The button covers 150..250 x 80..120, so this point is inside it but off its centre. One tap
    // must run both bound operations.
    Tap({210, 110});
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(counter->lastArg, 7);
    Tap({400, 400});  // nowhere
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(PointerRouting, ThePressMustBeReleasedOverTheSameButton) {
    AddButton("Play", {200, 100}, {100, 40}).OnClick(*counter, "Clicked");
    Input::QueuePointer({200, 100}, Input::PointerAction::Down);
    Frames(1);
    Input::QueuePointer({600, 600}, Input::PointerAction::Up);
    Frames(1);
    EXPECT_EQ(counter->clicks, 0);
}

TEST_F(PointerRouting, TheTopmostElementTakesThePressAndHiddenOnesNone) {
    // Covers 100..300 x 50..150, so (200, 100) lies in this button as well as in the one added
    // later.
    AddButton("Below", {200, 100}, {200, 100}).OnClick(*counter, "Clicked");
    GameObject& panel = Engine::Get().CreateObject("Panel", &canvas->transform());
    panel.AddComponent<RectTransform>().Place({0, 0}, {150, 75}, {100, 50});
    Button& above = AddButton("Above", {50, 25}, {100, 50}, &panel);  // in the panel: 150..250 x 75..125
    above.OnClick(*counter, "ClickedWith", {Value(2)});
    EXPECT_EQ(UiSystem::Get().HitTest({200, 100}), &above.gameObject());
    Tap({200, 100});
    EXPECT_EQ(counter->lastArg, 2);
    EXPECT_EQ(counter->clicks, 0);
    // Only the parent is switched off, yet the button inside it must stop taking hits, which lets
    // the press through to the one below.
    panel.SetActive(false);
    EXPECT_EQ(UiSystem::Get().HitTest({200, 100})->name(), "Below");
    Tap({200, 100});
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(PointerRouting, PointerDownReachesTheElementsBehaviours) {
    Button& b = AddButton("Stick", {100, 600}, {150, 150});
    // A second counter, separate from the fixture's, placed beside the Button: it hears the press
    // with no OnClick binding.
    ClickCounter& onStick = b.gameObject().AddComponent<ClickCounter>();
    Input::QueuePointer({100, 600}, Input::PointerAction::Down);
    Frames(1);
    EXPECT_EQ(onStick.downs, 1);
    EXPECT_TRUE(UiSystem::Get().IsPointerOverUi());
    Input::QueuePointer({700, 300}, Input::PointerAction::Move);
    Frames(1);
    EXPECT_FALSE(UiSystem::Get().IsPointerOverUi());
}

TEST_F(PointerRouting, AnchorsAndPivotPlaceElementsInTheirParent) {
    struct Case {
        glm::vec2 anchor;
        glm::vec2 position;
        glm::vec2 min;
    };
    // The anchor picks a point in the parent and the same point in the element. For {1, 1} the
    // element's far corner lands at (1270, 700), so a 100x50 element starts at (1170, 650).
    const Case cases[] = {
        {{0, 0}, {10, 20}, {10, 20}},
        {{1, 1}, {-10, -20}, {1280 - 10 - 100, 720 - 20 - 50}},
        {{0.5f, 0.5f}, {0, 0}, {640 - 50, 360 - 25}},
    };
    for (const Case& c : cases) {
        GameObject& o = Engine::Get().CreateObject("Element", &canvas->transform());
        RectTransform& r = o.AddComponent<RectTransform>().Place(c.anchor, c.position, {100, 50});
        EXPECT_EQ(r.Rect().min, c.min);
        EXPECT_EQ(r.Rect().Size(), glm::vec2(100, 50));
    }
}

}  // namespace
}  // namespace sb
