// Effect particles live briefly, stay within their fixed pool and draw as small boxes.
#include "platform/render/Particles.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

namespace sb::render {
namespace {

// Bursts are emitted into a fixed-size pool, stepped through time and read back through a draw
// list, the only view these tests have of single particles. The parameterised tests run each
// effect through its life and against the ground, while the plain ones cover pool limits, draw
// list memory, motion and time steps that must do nothing. Every test owns its pool, and the order
// is Emit, Update, then AppendTo into an empty list.
struct EffectCase {
    const char* name;
    Effect effect;
    Mesh mesh;
    Surface surface;
};
SB_PRINTABLE_CASE(EffectCase)

class RenderParticles : public ::testing::TestWithParam<EffectCase> {
protected:
    static void Run(Particles& particles, float seconds) {
        // Time passes in steps of a 60 Hz frame, so 0.2 s takes about 12 updates rather than one
        // big jump.
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) particles.Update(1.0f / 60.0f);
    }
};

TEST_P(RenderParticles, BurstDrawsAsItsShapeAndDiesAfterItsLife) {
    Particles particles(256);
    particles.Emit(GetParam().effect, {5, 2, 5});
    ASSERT_GT(particles.Alive(), 0u);

    DrawList list;
    particles.AppendTo(list);
    // One instance per live particle; the draw list test further down relies on this when it
    // reserves its memory.
    ASSERT_EQ(list.meshes.size(), particles.Alive());
    for (const MeshInstance& instance : list.meshes) {
        EXPECT_EQ(instance.mesh, GetParam().mesh);
        EXPECT_EQ(instance.surface, GetParam().surface);
    }

    Run(particles, 0.2f);
    EXPECT_GT(particles.Alive(), 0u) << "still flying after 0.2 s";
    // This continues the same burst, so an effect's last particle must die between about 0.2 s and
    // 3.2 s after the emission.
    Run(particles, 3.0f);
    EXPECT_EQ(particles.Alive(), 0u);
    // Emptied first, so whatever the list holds afterwards can only come from the dead pool.
    list.Clear();
    particles.AppendTo(list);
    EXPECT_TRUE(list.meshes.empty());
}

TEST_P(RenderParticles, NeverFallsThroughTheGround) {
    Particles particles(256);
    particles.SetGroundHeight(1.0f);
    particles.Emit(GetParam().effect, {0, 1.5f, 0});
    // Stops after 2 s or once the pool is empty, whichever comes first.
    for (int frame = 0; frame < 120 && particles.Alive() > 0; ++frame) {
        particles.Update(1.0f / 60.0f);
        DrawList list;
        particles.AppendTo(list);
        // model[3] is the particle's position, so its origin is held above the ground, not its
        // lowest corner. The small margin allows for float rounding.
        for (const MeshInstance& instance : list.meshes) ASSERT_GE(instance.model[3].y, 1.0f - 1e-4f);
    }
}

// Mesh and surface are expected values here: an effect that changes its look needs its row changed
// too.
INSTANTIATE_TEST_SUITE_P(RenderEffects, RenderParticles,
                         ::testing::Values(EffectCase{"Sparks", Effect::Sparks, Mesh::Box, Surface::Matte},
                                           EffectCase{"Debris", Effect::Debris, Mesh::Box, Surface::Matte},
                                           EffectCase{"Blast", Effect::Blast, Mesh::Sphere, Surface::Translucent},
                                           EffectCase{"GroundImpact", Effect::GroundImpact, Mesh::Sphere,
                                                      Surface::Translucent},
                                           EffectCase{"ShockWave", Effect::ShockWave, Mesh::Cylinder,
                                                      Surface::Translucent}),
                         ::sb::testing::CaseName{});

TEST(RenderParticlePool, NeverGrowsWhateverIsEmitted) {
    Particles particles(100);
    for (int i = 0; i < 50; ++i) {
        particles.Emit(Effect::Blast, {0, 0, 0});
        particles.Update(0.01f);
        EXPECT_LE(particles.Alive(), 100u);
    }
    EXPECT_EQ(particles.Capacity(), 100u);
    // The count is taken after the last burst and a 0.01 s update, so the pool must still be
    // completely full then.
    EXPECT_EQ(particles.Alive(), 100u) << "a full pool replaces old particles with new ones";
}

TEST(RenderParticlePool, SteadyFramesReuseTheDrawListMemory) {
    Particles particles(512);
    DrawList list;
    // Room for the whole pool, so appending one instance per particle never has to reallocate.
    // Clear must keep that memory as well, or the pointer compared at the end would differ.
    list.meshes.reserve(512);
    const MeshInstance* storage = list.meshes.data();
    for (int frame = 0; frame < 200; ++frame) {
        if (frame % 20 == 0) particles.Emit(Effect::Debris, {0, 3, 0});
        particles.Update(1.0f / 60.0f);
        list.Clear();
        particles.AppendTo(list);
    }
    EXPECT_EQ(list.meshes.data(), storage);
}

TEST(RenderParticleShapes, BlastSpreadsAsAFlatRingAndSparksFlyUp) {
    Particles blast(256), sparks(256);
    blast.Emit(Effect::Blast, {0, 0, 0});
    sparks.Emit(Effect::Sparks, {0, 0, 0});
    blast.Update(0.2f);
    sparks.Update(0.05f);

    DrawList ring, burst;
    blast.AppendTo(ring);
    sparks.AppendTo(burst);
    for (const MeshInstance& p : ring.meshes) {
        glm::vec3 at(p.model[3]);
        EXPECT_GT(glm::length(glm::vec2(at.x, at.z)), 1.0f) << "moved outwards";
        // Height below horizontal distance means each particle left at less than 45 degrees.
        EXPECT_LT(at.y, glm::length(glm::vec2(at.x, at.z))) << "outwards more than upwards";
    }
    for (const MeshInstance& p : burst.meshes) EXPECT_GE(p.model[3].y, 0.0f);
}

TEST(RenderParticleShapes, ZeroOrNegativeTimeChangesNothing) {
    Particles particles(64);
    particles.Emit(Effect::Sparks, {0, 1, 0});
    DrawList before, after;
    particles.AppendTo(before);
    particles.Update(0);
    particles.Update(-1);
    particles.AppendTo(after);
    ASSERT_EQ(before.meshes.size(), after.meshes.size());
    // Exact equality is meant: neither call may move, resize or reorder a particle, not even by a
    // rounding error.
    for (std::size_t i = 0; i < before.meshes.size(); ++i) EXPECT_EQ(before.meshes[i].model, after.meshes[i].model);
}

}  // namespace
}  // namespace sb::render

namespace sb::render {
namespace {

// The blast's shock wave is one see-through disc that races outwards and fades away; it
// never covers the picture as a solid thing.
TEST(RenderShockWave, SpreadsOverTheGroundAndFades) {
    Particles particles(16);
    particles.Emit(Effect::ShockWave, {0, 0.3f, 0});
    auto disc = [&] {
        DrawList list;
        particles.AppendTo(list);
        EXPECT_EQ(list.meshes.size(), 1u);
        return list.meshes.front();
    };
    const MeshInstance start = disc();
    for (int frame = 0; frame < 24; ++frame) particles.Update(1.0f / 60.0f);
    const MeshInstance later = disc();
    // The first column's x is the disc's scale along x: a start of 0.25 would have to pass 1.0
    // within these 24 frames, or 0.4 s.
    EXPECT_GT(later.model[0].x, start.model[0].x * 4) << "wider";
    // The second column's y is the height scale; the unit cylinder is 2 high, so the disc stays
    // under 2 units.
    EXPECT_LT(later.model[1].y, 1.0f) << "stays flat";
    EXPECT_LT(start.colour.a, 0.6f);
    EXPECT_LT(later.colour.a, start.colour.a);
}

}  // namespace
}  // namespace sb::render
