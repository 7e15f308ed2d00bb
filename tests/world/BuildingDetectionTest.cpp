// A sturdy building counts the gorilla's blows, and only those.
#include "common/Tags.h"
#include "support/EngineFixture.h"
#include "world/BuildingDetection.h"

namespace sb {
namespace {

// Passes hand-made collisions straight to the building's handler, with no physics run, and reads
// its counter.
class Sturdy : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        blows = &Make("Tower").AddComponent<BuildingDetection>();
    }
    // Only the other object is filled in, so the tag alone sets one blow apart from another.
    void HitBy(const char* tag) {
        GameObject& other = Make("Other");
        other.SetTag(tag);
        Collision c;
        c.gameObject = &other;
        blows->OnCollisionEnter(c);
    }
    BuildingDetection* blows = nullptr;
};

TEST_F(Sturdy, CountsEveryBlowOfTheStrikingCollidersOnly) {
    HitBy(Tags::kPlayerCol);
    HitBy(Tags::kPlayer);
    HitBy(Tags::kAICar);
    HitBy(Tags::kPlayerCol);
    // Two of the four blows carry the PlayerCol tag.
    EXPECT_EQ(blows->counter, 2);
}

}  // namespace
}  // namespace sb
