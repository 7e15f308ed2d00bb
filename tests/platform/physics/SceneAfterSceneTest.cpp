// A scene's physics plays the same whatever scenes ran before it: watching a
// level again from its start relies on it.
#include <cstring>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace sb {
namespace {

// Each run is compared with one made in a fresh engine, so whatever an earlier scene leaves behind
// that alters the simulation shows up as a different resting place.
class SceneAfterScene : public testing::EngineTest {
protected:
    struct Pose {
        glm::vec3 position;
        glm::quat rotation;
    };

    // A heap of crates on the ground, tumbling into each other.
    static std::vector<GameObject*> BuildHeap(float shift) {
        Make("Ground").AddComponent<GroundCollider>();
        std::vector<GameObject*> crates;
        for (int i = 0; i < 24; ++i) {
            GameObject& crate = Make("Crate");
            // Six layers of four, 0.7 m apart for crates 0.9 m wide, so neighbours overlap from
            // the start and push each other apart. Crate 5 starts at x 0.7, y 2, z 0.6 when shift
            // is 0.
            crate.transform().SetPosition({static_cast<float>(i % 4) * 0.7f + shift, 1.0f + static_cast<float>(i / 4),
                                           static_cast<float>(i % 3) * 0.3f});
            crate.transform().SetEulerAngles({0, static_cast<float>(i) * 17.0f, 0});
            crate.AddComponent<BoxCollider>().size = glm::vec3(0.9f);
            crate.AddComponent<Rigidbody>();
            crates.push_back(&crate);
        }
        return crates;
    }

    static std::vector<Pose> HeapAfterTwoSeconds() {
        const std::vector<GameObject*> crates = BuildHeap(0);
        Frames(120);
        std::vector<Pose> poses;
        for (const GameObject* crate : crates) poses.push_back({crate->transform().Position(), crate->transform().Rotation()});
        return poses;
    }

    static bool SameBits(const std::vector<Pose>& a, const std::vector<Pose>& b) {
        // Exact bits, with no tolerance: the smallest drift fails. The sizes are compared first so
        // that memcmp stays within both arrays.
        return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Pose)) == 0;
    }
};

TEST_F(SceneAfterScene, TheHeapFallsTheSameAfterAnotherSceneAsInAFreshWorld) {
    const std::vector<Pose> fresh = HeapAfterTwoSeconds();

    Engine::Reset();
    for (int scene = 0; scene < 3; ++scene) {  // scenes before, with more and other crates
        BuildHeap(static_cast<float>(scene) * 0.35f - 2);
        BuildHeap(3);
        Frames(40 + scene * 13);
        // From here on scenes are only unloaded, with no Reset before the second measured heap; a
        // Reset there would hide what this test looks for.
        Engine::Get().UnloadScene();
    }
    const std::vector<Pose> afterOthers = HeapAfterTwoSeconds();

    EXPECT_TRUE(SameBits(fresh, afterOthers)) << "the crates came to rest elsewhere after other scenes";
    // Guards against two heaps that match because neither moved: the first crate starts at y 1.
    EXPECT_NE(fresh.front().position.y, 1.0f) << "the heap did fall";
}

}  // namespace
}  // namespace sb
