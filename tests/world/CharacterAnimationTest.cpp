// Walk and idle triggers from the stick's axes.
#include <cmath>

#include "platform/engine/Input.h"
#include "platform/packages/Animator.h"
#include "support/EngineFixture.h"
#include "world/CharacterAnimation.h"

namespace sb {
namespace {

struct AxisCase {
    float vertical;
    float horizontal;
    const char* trigger;  // nullptr: none
};

class StickAnimation : public testing::EngineTest, public ::testing::WithParamInterface<AxisCase> {
protected:
    void TearDown() override {
        Input::SetAxis("Vertical", NAN);
        Input::SetAxis("Horizontal", NAN);
        EngineTest::TearDown();
    }
};

TEST_P(StickAnimation, ForwardReadsIdleAndATurnAloneReadsWalk) {
    GameObject& body = Make("Body");
    GameObject& model = Engine::Get().CreateObject("Model", &body.transform());
    Animator& animator = model.AddComponent<Animator>();
    body.AddComponent<CharacterAnimation>();
    Input::SetAxis("Vertical", GetParam().vertical);
    Input::SetAxis("Horizontal", GetParam().horizontal);
    Frames(1);
    const auto& set = animator.TriggersSet();
    if (GetParam().trigger) {
        ASSERT_EQ(set.size(), 1u);
        EXPECT_EQ(set[0], GetParam().trigger);
    } else {
        EXPECT_TRUE(set.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Axes, StickAnimation,
                         ::testing::Values(AxisCase{1, 0, "isIdle"}, AxisCase{-0.5f, 1, "isIdle"},
                                           AxisCase{0, -1, "isWalk"}, AxisCase{0, 0, nullptr}));

}  // namespace
}  // namespace sb
