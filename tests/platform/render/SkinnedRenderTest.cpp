// Skinned figures on screen: each vertex goes where its bone's palette matrix carries it, in
// the coat or bare colour its paint picks, and an instance that names bones the list does not
// hold is left out instead of read past the palette.
#include "RenderFixture.h"

#include "platform/render/CameraMatrices.h"
#include "platform/render/SkinnedMesh.h"

#include <glm/gtc/matrix_transform.hpp>

namespace sb::render {
namespace {

using testing::Image;
using testing::Near;

// A cube of side `size` around `centre`, every vertex on one bone, wound counter-clockwise
// seen from outside.
void AddCube(SkinnedMesh& mesh, glm::vec3 centre, float size, std::uint8_t bone, float bare) {
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            glm::vec3 n(0.0f);
            n[axis] = side;
            const glm::vec3 u = glm::vec3(n.y, n.z, n.x) * side, v = glm::cross(n, u);
            const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
            for (glm::vec2 c : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
                SkinnedVertex vertex;
                vertex.position = centre + (n + u * c.x + v * c.y) * (size * 0.5f);
                vertex.normal = n;
                vertex.paint = {1, 1, 1, bare};
                vertex.bones = {bone, 0, 0, 0};
                mesh.vertices.push_back(vertex);
            }
            for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(first + i);
        }
}

glm::ivec2 PixelOf(const DrawList& list, glm::vec3 world, glm::ivec2 size) {
    const glm::vec4 clip = ProjectionMatrix(list.camera, float(size.x) / float(size.y)) * ViewMatrix(list.camera) *
                           glm::vec4(world, 1);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {int((ndc.x * 0.5f + 0.5f) * float(size.x)), int((0.5f - ndc.y * 0.5f) * float(size.y))};
}

class SkinnedRender : public testing::RenderFixture {
protected:
    // Two cubes side by side in the bind pose: the left (coat) on bone 0, the right (bare) on
    // bone 1; the figure stands 6 m ahead and bone 1 lifts its cube 1.5 m.
    static SkinnedMesh TwoCubes() {
        SkinnedMesh mesh;
        AddCube(mesh, {-1, 0, 0}, 1, 0, 0);
        AddCube(mesh, {1, 0, 0}, 1, 1, 1);
        return mesh;
    }
    static DrawList Posed(const SkinnedMesh& mesh, int boneCount) {
        DrawList list = PlainScene();
        list.lighting.sunColour = glm::vec3(0.0f);
        const glm::mat4 placed = glm::translate(glm::mat4(1.0f), {0, 0, 6});
        list.bonePalette = {placed, glm::translate(placed, {0, 1.5f, 0})};
        SkinnedInstance figure;
        figure.mesh = &mesh;
        figure.boneCount = boneCount;
        figure.coat = {1, 0, 0};
        figure.bare = {0, 1, 0};
        figure.surface = Surface::Figure;
        list.skinned.push_back(figure);
        return list;
    }
};

TEST_F(SkinnedRender, EachVertexFollowsItsBoneInItsPaint) {
    const SkinnedMesh mesh = TwoCubes();
    const DrawList list = Posed(mesh, 2);
    const glm::ivec2 size{96, 64};
    const Image image = Draw(list, size);
    const glm::ivec2 coat = PixelOf(list, {-1, 0, 6}, size), lifted = PixelOf(list, {1, 1.5f, 6}, size),
                     left = PixelOf(list, {1, 0, 6}, size);
    EXPECT_GT(image.At(coat.x, coat.y).r, 0.6f) << "the coat cube, in the coat colour";
    EXPECT_LT(image.At(coat.x, coat.y).g, 0.2f);
    EXPECT_GT(image.At(lifted.x, lifted.y).g, 0.6f) << "the bare cube, lifted by its bone";
    EXPECT_LT(image.At(lifted.x, lifted.y).r, 0.2f);
    EXPECT_TRUE(Near(image.At(left.x, left.y), list.lighting.skyColour)) << "nothing stays at the bind place";
    EXPECT_EQ(renderer().Stats().drawCalls, 1) << "one draw for the whole figure";
}

TEST_F(SkinnedRender, AnInstanceNamingBonesThePaletteLacksIsLeftOut) {
    const SkinnedMesh mesh = TwoCubes();
    const DrawList list = Posed(mesh, 3);
    const Image image = Draw(list);
    const glm::ivec2 coat = PixelOf(list, {-1, 0, 6}, {96, 64});
    EXPECT_TRUE(Near(image.At(coat.x, coat.y), list.lighting.skyColour));
}

}  // namespace
}  // namespace sb::render
