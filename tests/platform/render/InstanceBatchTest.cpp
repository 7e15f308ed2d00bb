// Grouping instances by mesh: every listed instance lands in its mesh's range, in list order,
// and a frame's leftovers never leak into the next.
#include "platform/render/InstanceBatch.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace sb::render {
namespace {

MeshInstance Tagged(Mesh mesh, float tag) {
    return {mesh, glm::translate(glm::mat4(1.0f), glm::vec3(tag, 0, 0)), {tag, 0, 0, 1}};
}

TEST(RenderBatch, GroupsByMeshKeepingListOrder) {
    std::vector<MeshInstance> list = {Tagged(Mesh::Sphere, 1), Tagged(Mesh::Box, 2), Tagged(Mesh::Sphere, 3),
                                      Tagged(Mesh::Plane, 4), Tagged(Mesh::Box, 5)};
    InstanceBatch batch;
    batch.Build(list);

    auto tagsOf = [&](Mesh mesh) {
        std::vector<float> tags;
        InstanceRange range = batch.Range(mesh);
        for (int i = range.first; i < range.first + range.count; ++i) tags.push_back(batch.Data()[i].colour.r);
        return tags;
    };
    EXPECT_EQ(tagsOf(Mesh::Box), (std::vector<float>{2, 5}));
    EXPECT_EQ(tagsOf(Mesh::Sphere), (std::vector<float>{1, 3}));
    EXPECT_EQ(tagsOf(Mesh::Plane), (std::vector<float>{4}));
    EXPECT_TRUE(tagsOf(Mesh::Capsule).empty());
    EXPECT_EQ(batch.Data().size(), 5u);
    EXPECT_EQ(batch.Data()[batch.Range(Mesh::Box).first].model[3].x, 2.0f);
}

TEST(RenderBatch, NextFrameHoldsOnlyItsOwnInstances) {
    InstanceBatch batch;
    batch.Build(std::vector<MeshInstance>(10, Tagged(Mesh::Box, 1)));
    batch.Build(std::vector<MeshInstance>{Tagged(Mesh::Cylinder, 7)});
    EXPECT_EQ(batch.Data().size(), 1u);
    EXPECT_EQ(batch.Range(Mesh::Box).count, 0);
    EXPECT_EQ(batch.Range(Mesh::Cylinder).count, 1);
    batch.Build({});
    EXPECT_TRUE(batch.Data().empty());
}

TEST(RenderBatch, InstanceOfAnUnknownMeshIsLeftOut) {
    std::vector<MeshInstance> list = {Tagged(static_cast<Mesh>(kMeshCount), 1), Tagged(static_cast<Mesh>(-1), 2),
                                      Tagged(Mesh::Capsule, 3)};
    InstanceBatch batch;
    batch.Build(list);
    ASSERT_EQ(batch.Data().size(), 1u);
    EXPECT_EQ(batch.Data()[0].colour.r, 3.0f);
}

}  // namespace
}  // namespace sb::render

namespace sb::render {
namespace {

MeshInstance Covered(Mesh mesh, Surface surface, float tag) {
    MeshInstance instance = Tagged(mesh, tag);
    instance.surface = surface;
    return instance;
}

// Each surface of a mesh is its own lit draw; the shadow pass takes all of the mesh's
// instances but the ground and translucent ones in one draw.
TEST(RenderBatch, SplitsAMeshBySurfaceAndLeavesGroundAndTranslucentOutOfTheShadows) {
    std::vector<MeshInstance> list = {Covered(Mesh::Box, Surface::Translucent, 1), Covered(Mesh::Box, Surface::Facade, 2),
                                      Covered(Mesh::Box, Surface::Matte, 3), Covered(Mesh::Sphere, Surface::Fur, 4),
                                      Covered(Mesh::Box, Surface::Facade, 5), Covered(Mesh::Box, Surface::Ground, 6)};
    InstanceBatch batch;
    batch.Build(list);
    auto tagsIn = [&](InstanceRange range) {
        std::vector<float> tags;
        for (int i = range.first; i < range.first + range.count; ++i) tags.push_back(batch.Data()[i].colour.r);
        return tags;
    };
    EXPECT_EQ(tagsIn(batch.Range(Mesh::Box, Surface::Facade)), (std::vector<float>{2, 5}));
    EXPECT_EQ(tagsIn(batch.Range(Mesh::Box, Surface::Matte)), (std::vector<float>{3}));
    EXPECT_EQ(tagsIn(batch.Range(Mesh::Sphere, Surface::Fur)), (std::vector<float>{4}));
    EXPECT_EQ(tagsIn(batch.ShadowCasters(Mesh::Box)), (std::vector<float>{3, 2, 5}));
    EXPECT_EQ(tagsIn(batch.Range(Mesh::Box, Surface::Ground)), (std::vector<float>{6}));
    EXPECT_EQ(batch.Range(Mesh::Box).count, 5);
    EXPECT_EQ(batch.ShadowCasters(Mesh::Sphere).count, 1);
}

TEST(RenderBatch, InstanceOfAnUnknownSurfaceIsLeftOut) {
    InstanceBatch batch;
    batch.Build(std::vector<MeshInstance>{Covered(Mesh::Box, static_cast<Surface>(kSurfaceCount), 1),
                                          Covered(Mesh::Box, Surface::Matte, 2)});
    ASSERT_EQ(batch.Data().size(), 1u);
    EXPECT_EQ(batch.Data()[0].colour.r, 2.0f);
}

}  // namespace
}  // namespace sb::render

namespace sb::render {
namespace {

std::vector<float> TagsIn(const InstanceBatch& batch, InstanceRange range) {
    std::vector<float> tags;
    for (int i = range.first; i < range.first + range.count; ++i) tags.push_back(batch.Data()[i].colour.r);
    return tags;
}

// Opaque instances come nearest first (by where their bounds begin, so a big building close
// by goes before a small box a little nearer its centre); translucent ones keep list order,
// as their blending depends on it.
TEST(RenderBatch, DrawsOpaqueInstancesNearestFirstAndTranslucentOnesInListOrder) {
    MeshInstance big = Covered(Mesh::Box, Surface::Facade, 9);
    big.model = glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(9, 0, 0)), glm::vec3(12));
    big.bounds = BoundingSphere(Mesh::Box, big.model);
    std::vector<MeshInstance> list = {Covered(Mesh::Box, Surface::Facade, 5), Covered(Mesh::Box, Surface::Facade, 1),
                                      big, Covered(Mesh::Box, Surface::Facade, 3),
                                      Covered(Mesh::Box, Surface::Translucent, 5),
                                      Covered(Mesh::Box, Surface::Translucent, 1)};
    for (MeshInstance& instance : list)
        if (instance.colour.r != 9) instance.bounds = BoundingSphere(instance.mesh, instance.model);
    InstanceBatch batch;
    batch.Build(list);
    EXPECT_EQ(TagsIn(batch, batch.Range(Mesh::Box, Surface::Facade)), (std::vector<float>{9, 1, 3, 5}));
    EXPECT_EQ(TagsIn(batch, batch.Range(Mesh::Box, Surface::Translucent)), (std::vector<float>{5, 1}));
}

// The ground's layers lie on each other: the pavement over the road, a marking on the road.
// Seen from above the higher hides the lower, so it goes first however near the lower begins.
TEST(RenderBatch, GroundLayersGoHighestFirst) {
    auto layer = [](float tag, float thickness, glm::vec3 at, glm::vec3 size) {
        MeshInstance instance = Covered(Mesh::Box, Surface::Ground, tag);
        instance.model = glm::scale(glm::translate(glm::mat4(1.0f), at + glm::vec3(0, thickness / 2, 0)),
                                    glm::vec3(size.x, thickness, size.z));
        instance.bounds = BoundingSphere(Mesh::Box, instance.model);
        return instance;
    };
    std::vector<MeshInstance> list = {layer(1, 0.02f, {0, 0, 0}, {16, 1, 150}),   // the road, right under the eye
                                      layer(2, 0.035f, {0, 0, 40}, {0.2f, 1, 3}),  // a marking further on
                                      layer(3, 0.15f, {9.5f, 0, 60}, {3, 1, 20}),  // the pavement
                                      layer(4, 0.035f, {0, 0, 20}, {0.2f, 1, 3})};
    InstanceBatch batch;
    batch.Build(list);
    EXPECT_EQ(TagsIn(batch, batch.Range(Mesh::Box, Surface::Ground)), (std::vector<float>{3, 4, 2, 1}));
}

}  // namespace
}  // namespace sb::render
