// A soldier on patrol walks its route while nobody is in its sights, stands to fire once
// the gorilla comes within sight, and walks on when the gorilla is gone again.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "gameplay/LevelFixture.h"
#include "gameplay/SoldierPatrol.h"
#include "platform/packages/ShooterKitSoldier.h"
#include "platform/packages/TweenPath.h"

namespace sb {
namespace {

class Patrol : public testing::SandboxTest {
protected:
    void SetUp() override {
        SandboxTest::SetUp();
        OpenSandbox();
    }
    // A soldier walking from `from` to `to` and back; the gorilla stands at the origin.
    static GameObject& Walker(glm::vec3 from, glm::vec3 to) {
        GameObject& o = Make("Walker");
        auto& soldier = o.AddComponent<ShooterKitSoldier>();
        soldier.sightRange = 25;
        auto& route = o.AddComponent<TweenPath>();
        route.points = {from, to};
        route.speed = 2;
        o.AddComponent<SoldierPatrol>();
        return o;
    }
};

TEST_F(Patrol, WalksItsRouteWhileNobodyIsInSight) {
    GameObject& walker = Walker({40, 0, 0}, {40, 0, 30});
    RunSeconds(2);
    EXPECT_GT(walker.transform().Position().z, 3);
    EXPECT_FALSE(walker.GetComponent<ShooterKitSoldier>()->target);
}

TEST_F(Patrol, StandsWhileTheGorillaIsInSightAndWalksOnOnceItIsGone) {
    GameObject& walker = Walker({10, 0, 0}, {10, 0, 20});
    RunSeconds(2);
    EXPECT_TRUE(walker.GetComponent<ShooterKitSoldier>()->target);
    EXPECT_LT(walker.transform().Position().z, 0.2f) << "it walked on with the gorilla in its sights";
    Creature().transform().SetPosition({-60, 0, 0});
    RunSeconds(2);
    EXPECT_GT(walker.transform().Position().z, 2);
}

}  // namespace
}  // namespace sb
