// Smashed buildings throw lumps that fly, settle and go, and however much is smashed at once
// the number of lumps about stays within the budget.
#include "platform/engine/Engine.h"
#include "support/EngineFixture.h"
#include "world/DebrisBurst.h"

namespace sb {
namespace {

class DebrisBurstTest : public testing::GameTest {};

TEST_F(DebrisBurstTest, LumpsFlyUpAndOutThenGo) {
    ASSERT_NE(Instantiate("DummyBuilding", {10, 0, 5}, glm::quat(1, 0, 0, 0)), nullptr);
    Frames(1);
    ASSERT_GT(DebrisBurst::ChunksAbout(), 0);
    GameObject* lump = Engine::Get().Find("DebrisChunk");
    ASSERT_NE(lump, nullptr);
    const glm::vec3 start = lump->transform().Position();
    Frames(12);
    EXPECT_GT(glm::distance(lump->transform().Position(), start), 0.5f) << "thrown, not placed";
    RunSeconds(7);
    EXPECT_EQ(DebrisBurst::ChunksAbout(), 0);
    EXPECT_EQ(Engine::Get().Find("DebrisChunk"), nullptr);
}

TEST_F(DebrisBurstTest, ManySmashesAtOnceStayWithinTheBudget) {
    for (int i = 0; i < 12; ++i) Instantiate("DummyBuilding", {i * 10.0f, 0, 0}, glm::quat(1, 0, 0, 0));
    Frames(2);
    EXPECT_EQ(DebrisBurst::ChunksAbout(), DebrisBurst::kBudget);
    RunSeconds(7);
    Instantiate("smallDummyBuilding", {0, 0, 0}, glm::quat(1, 0, 0, 0));
    Frames(2);
    EXPECT_GT(DebrisBurst::ChunksAbout(), 0) << "room again once the old lumps have gone";
}

}  // namespace
}  // namespace sb
