// A city's worth of objects stays within a small, fixed number of draw calls.
#include "RenderFixture.h"

#include <glm/gtc/matrix_transform.hpp>

namespace sb::render {
namespace {

// Crowds of varying size are drawn through the shared renderer, and the counters of its latest
// frame are read straight afterwards. The pictures themselves are ignored. Comparing crowds that
// differ only in size or only in shadows shows what each of them adds to the draw calls.
class RenderStatsTest : public testing::RenderFixture {
protected:
    // `count` instances cycling through all five meshes on a grid ahead of the camera.
    static DrawList Crowd(int count, bool shadows) {
        DrawList list = PlainScene();
        list.lighting.shadows = shadows;
        list.camera.position = {0, 20, -20};
        list.camera.rotation = glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0));
        for (int i = 0; i < count; ++i) {
            // Rows of 60, two units apart, x from -60 to 58. Instance 61 lands in column 1, row 1:
            // x = -58, z = 2.
            glm::vec3 at(static_cast<float>(i % 60) * 2.0f - 60.0f, 0.5f, static_cast<float>(i / 60) * 2.0f);
            list.meshes.push_back({static_cast<Mesh>(i % kMeshCount), glm::translate(glm::mat4(1.0f), at),
                                   {0.5f, 0.5f, 0.5f, 1}});
        }
        list.ui.push_back(UiRect{{0, 0}, {30, 10}, {1, 1, 1, 1}, 0.7f});
        list.ui.push_back(UiText{{0, 20}, {90, 40}, "Targets 3/10", 16, {1, 1, 1, 1}, UiText::Left});
        return list;
    }
};

TEST_F(RenderStatsTest, ThreeThousandObjectsTakeAtMostTwoHundredDrawCalls) {
    Draw(Crowd(3000, true), {320, 180});
    EXPECT_LE(renderer().Stats().drawCalls, 200);
    EXPECT_GT(renderer().Stats().triangles, 3000L * 2);
}

TEST_F(RenderStatsTest, DrawCallsDoNotGrowWithTheNumberOfInstances) {
    for (bool shadows : {false, true}) {
        Draw(Crowd(300, shadows), {320, 180});
        // Copied, because the next Draw brings new counts.
        RenderStats few = renderer().Stats();
        Draw(Crowd(3000, shadows), {320, 180});
        RenderStats many = renderer().Stats();
        EXPECT_EQ(few.drawCalls, many.drawCalls) << "shadows " << shadows;
        // Ten times the instances must bring clearly more triangles, so equal draw calls cannot
        // come from dropping them.
        EXPECT_GT(many.triangles, few.triangles * 5) << "shadows " << shadows;
    }
}

TEST_F(RenderStatsTest, ShadowsCostOneMoreDrawPerMesh) {
    Draw(Crowd(50, false), {64, 64});
    int withoutShadows = renderer().Stats().drawCalls;
    Draw(Crowd(50, true), {64, 64});
    // Exact, since 50 instances give every mesh ten shadow casters.
    EXPECT_EQ(renderer().Stats().drawCalls, withoutShadows + kMeshCount);
}

}  // namespace
}  // namespace sb::render
