// The procedural characters: every state draws a whole body, and the states look like what
// they are (walking legs swing, the dead lie down, a jump leaves the ground).
#include "platform/render/Figure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace sb::render {
namespace {

// Builds figures from a kind, a state name and a time, then judges them mostly by geometry.
// Measure sends the corners of each part's local box through its model matrix to get the figure's
// extent, and Holds tests the same corners against a bounding sphere. Height differences between
// states and times then stand for postures, while SamePose compares matrices where two poses must
// match or differ.
struct Extent {
    // Starts inside out, so the first corner replaces both ends. An empty list would leave min
    // above max.
    glm::vec3 min{1e9f}, max{-1e9f};
    // Measured from y = 0 and not from min.y, so a figure in the air or with raised arms counts as
    // taller.
    float Height() const { return max.y; }
};

// Half extents of the local box taken for each mesh: 1 by 2 by 1 for capsule and cylinder, a flat
// 10 by 10 for the plane, and a unit cube for the rest. A box corner can lie outside a round part,
// so extents err on the large side.
glm::vec3 HalfSize(Mesh mesh) {
    switch (mesh) {
        case Mesh::Capsule:
        case Mesh::Cylinder: return {0.5f, 1, 0.5f};
        case Mesh::Plane: return {5, 0, 5};
        default: return {0.5f, 0.5f, 0.5f};
    }
}

Extent Measure(const DrawList& list) {
    Extent e;
    for (const MeshInstance& m : list.meshes) {
        glm::vec3 h = HalfSize(m.mesh);
        for (int corner = 0; corner < 8; ++corner) {
            // Each bit of the counter picks a sign for one axis: corner 5 is binary 101, giving
            // +x, -y, +z.
            glm::vec3 local((corner & 1 ? h.x : -h.x), (corner & 2 ? h.y : -h.y), (corner & 4 ? h.z : -h.z));
            glm::vec3 world(m.model * glm::vec4(local, 1.0f));
            e.min = glm::min(e.min, world);
            e.max = glm::max(e.max, world);
        }
    }
    return e;
}

DrawList Figure(FigureKind kind, std::string_view state, float time, glm::mat4 root = glm::mat4(1.0f),
                glm::vec4 tint = glm::vec4(1.0f), FigureDetail detail = FigureDetail::Full) {
    // AppendFigure adds to the list it is given, so a fresh one keeps counts and extents to a
    // single figure.
    DrawList list;
    AppendFigure(list, kind, root, state, time, tint, detail);
    return list;
}

// Every corner of every part lies within the sphere.
bool Holds(const glm::vec4& sphere, const DrawList& list) {
    for (const MeshInstance& m : list.meshes) {
        glm::vec3 h = HalfSize(m.mesh);
        for (int corner = 0; corner < 8; ++corner) {
            glm::vec3 local((corner & 1 ? h.x : -h.x), (corner & 2 ? h.y : -h.y), (corner & 4 ? h.z : -h.z));
            if (glm::distance(glm::vec3(m.model * glm::vec4(local, 1.0f)), glm::vec3(sphere)) > sphere.w) return false;
        }
    }
    return true;
}

// Exact and order-dependent: part i of one list must have the very matrix of part i of the other.
// Comparing the counts first keeps the index in range. Colours are not looked at.
bool SamePose(const DrawList& a, const DrawList& b) {
    if (a.meshes.size() != b.meshes.size()) return false;
    for (std::size_t i = 0; i < a.meshes.size(); ++i)
        if (a.meshes[i].model != b.meshes[i].model) return false;
    return true;
}

const char* const kStates[] = {"Idle", "Walk",  "Run", "Attack", "Attack2", "Jump", "Death",
                               "Win",  "Hit",   "WalkNew", "RunNew", "DieNew"};
const FigureKind kKinds[] = {FigureKind::Gorilla, FigureKind::Human, FigureKind::Dino};

TEST(RenderFigure, EveryStateOfEveryKindDrawsTheWholeBody) {
    for (FigureKind kind : kKinds) {
        // The Idle count is the yardstick for this kind, so a state that drops or adds a part
        // fails below.
        std::size_t parts = Figure(kind, "Idle", 0).meshes.size();
        ASSERT_GT(parts, 5u);
        for (const char* state : kStates) {
            for (float time : {0.0f, 0.37f, 1.2f, 7.5f}) {
                DrawList list = Figure(kind, state, time);
                ASSERT_EQ(list.meshes.size(), parts) << state;
                // Checked before measuring, because comparisons with NaN are false and the minimum
                // and maximum could pass over a bad corner.
                for (const MeshInstance& m : list.meshes)
                    for (int c = 0; c < 4; ++c)
                        for (int r = 0; r < 4; ++r) ASSERT_TRUE(std::isfinite(m.model[c][r])) << state << " " << time;
                Extent e = Measure(list);
                EXPECT_GT(e.max.y, e.min.y + 0.3f) << state << " " << time;
            }
        }
    }
}

// Culling trusts these bounds: a figure partly outside them would vanish at the screen's edge.
TEST(RenderFigure, BoundsHoldEveryPoseInBothDetails) {
    // Scales about the figure's origin first and then moves it, so the bounds must follow both the
    // size and the place.
    const glm::mat4 root = glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(3, 0, -4)), glm::vec3(2.5f));
    for (FigureKind kind : kKinds) {
        // One sphere per kind and root has to cover all the states, times and details below, since
        // neither state nor time is passed in.
        const glm::vec4 bounds = FigureBounds(kind, root);
        for (const char* state : kStates)
            for (float time : {0.0f, 0.2f, 0.45f, 0.7f, 1.2f, 3.0f})
                for (FigureDetail detail : {FigureDetail::Full, FigureDetail::Far})
                    EXPECT_TRUE(Holds(bounds, Figure(kind, state, time, root, glm::vec4(1), detail)))
                        << static_cast<int>(kind) << " " << state << " " << time;
    }
}

// The far form costs a fraction of the parts and keeps the figure's size and posture.
TEST(RenderFigure, FarFormIsFewBlocksOfTheSameSizeAndPose) {
    for (FigureKind kind : kKinds) {
        for (const char* state : {"Idle", "Death"}) {
            DrawList full = Figure(kind, state, 3.0f);
            DrawList far = Figure(kind, state, 3.0f, glm::mat4(1.0f), glm::vec4(1), FigureDetail::Far);
            // Multiplying avoids the rounding of an integer division: a full figure of 30 parts
            // allows at most 10 far ones.
            EXPECT_LE(far.meshes.size() * 3, full.meshes.size()) << state;
            const float height = Measure(full).Height();
            // The 0.3 floor matters for a low, fallen figure: at height 0.6 a quarter would allow
            // only 0.15. At height 2 the quarter wins, with 0.5.
            EXPECT_NEAR(Measure(far).Height(), height, std::max(0.25f * height, 0.3f)) << state;
        }
    }
}

TEST(RenderFigure, ClipNamesPlayTheirStates) {
    const std::pair<const char*, const char*> kClips[] = {{"WalkNew", "Walk"}, {"RunNew", "Run"}, {"DieNew", "Death"}};
    for (auto [clip, state] : kClips)
        EXPECT_TRUE(SamePose(Figure(FigureKind::Human, clip, 0.6f), Figure(FigureKind::Human, state, 0.6f))) << clip;
    // An unknown state name falls back to Idle.
    EXPECT_TRUE(SamePose(Figure(FigureKind::Human, "Dance", 0.6f), Figure(FigureKind::Human, "Idle", 0.6f)));
}

TEST(RenderFigure, MovingStatesChangeOverTime) {
    for (const char* state : {"Walk", "Run", "Attack", "Attack2", "Win"}) {
        EXPECT_FALSE(SamePose(Figure(FigureKind::Gorilla, state, 0.1f), Figure(FigureKind::Gorilla, state, 0.3f)))
            << state;
        // Compared at the same time as Idle, so the difference comes from the state and not from
        // the clock.
        EXPECT_FALSE(SamePose(Figure(FigureKind::Gorilla, state, 0.3f), Figure(FigureKind::Gorilla, "Idle", 0.3f)))
            << state;
    }
}

TEST(RenderFigure, SmashRaisesTheArmsThenBringsThemDown) {
    // The gorilla's fists are its lowest-drawn parts near the ground; mid-swing they are up.
    float standing = Measure(Figure(FigureKind::Gorilla, "Idle", 0)).Height();
    // Attack is sampled near the top of its swing at 0.45 s and after the blow at 0.7 s. Height
    // follows the highest corner, so it rises and falls with the arms.
    float raised = Measure(Figure(FigureKind::Gorilla, "Attack", 0.45f)).Height();
    float struck = Measure(Figure(FigureKind::Gorilla, "Attack", 0.7f)).Height();
    EXPECT_GT(raised, standing + 0.8f);
    EXPECT_LT(struck, raised - 0.8f);
}

TEST(RenderFigure, DeathToppledFigureLiesOnTheGround) {
    for (FigureKind kind : kKinds) {
        Extent standing = Measure(Figure(kind, "Idle", 0));
        Extent fallen = Measure(Figure(kind, "Death", 3.0f));
        EXPECT_LT(fallen.Height(), standing.Height() * 0.6f);
        // The lowest corner may dip a little below y = 0, but not as far as 0.4.
        EXPECT_GT(fallen.min.y, -0.4f) << "not sunk into the ground";
    }
}

TEST(RenderFigure, JumpCrouchesThenLeavesTheGround) {
    Extent standing = Measure(Figure(FigureKind::Gorilla, "Idle", 0));
    Extent crouched = Measure(Figure(FigureKind::Gorilla, "Jump", 0.2f));
    Extent airborne = Measure(Figure(FigureKind::Gorilla, "Jump", 0.7f));
    Extent landed = Measure(Figure(FigureKind::Gorilla, "Jump", 3.0f));
    EXPECT_LT(crouched.Height(), standing.Height());
    // The lowest corner is tested because height alone would also grow with raised arms. Above 2,
    // the whole body is off the ground.
    EXPECT_GT(airborne.min.y, 2.0f) << "a leap a player sees from behind the gorilla";
    EXPECT_NEAR(landed.min.y, standing.min.y, 0.1f);
}

// The special power's blast goes off one second after the leap starts; the feet come down
// then, not before and not after.
TEST(RenderFigure, LeapLandsWhenTheBlastGoesOff) {
    // Idle's own lowest corner serves as ground level, since the part boxes need not end exactly
    // at y = 0.
    const float ground = Measure(Figure(FigureKind::Gorilla, "Idle", 0)).min.y;
    // The last half unit and more of the fall has to happen between 0.9 s and 1.0 s; changing the
    // jump's timing breaks one of these two checks.
    EXPECT_GT(Measure(Figure(FigureKind::Gorilla, "Jump", 0.9f)).min.y, ground + 0.5f) << "still in the air";
    EXPECT_NEAR(Measure(Figure(FigureKind::Gorilla, "Jump", 1.0f)).min.y, ground, 0.1f) << "down with the blast";
}

TEST(RenderFigure, GorillaIsBigDarkAndLongArmed) {
    Extent gorilla = Measure(Figure(FigureKind::Gorilla, "Idle", 0));
    Extent human = Measure(Figure(FigureKind::Human, "Idle", 0));
    EXPECT_GT(gorilla.Height(), human.Height() * 1.25f);
    EXPECT_GT(gorilla.max.x - gorilla.min.x, (human.max.x - human.min.x) * 2.0f);
    // Long arms: fists thrown up over the head add far more to its height than a person's do.
    auto reachShare = [](FigureKind kind) {
        float standing = Measure(Figure(kind, "Idle", 0)).Height();
        // Dividing by the standing height makes kinds of different size comparable: a figure 2
        // high that reaches 3 has a share of 0.5.
        return (Measure(Figure(kind, "Attack", 0.45f)).Height() - standing) / standing;
    };
    EXPECT_GT(reachShare(FigureKind::Gorilla), reachShare(FigureKind::Human) * 1.5f);
}

// A snow-white skin makes a white gorilla: the coat wears the tint, shaded as fur; the bare
// face, chest, hands and feet stay dark whatever the skin.
TEST(RenderFigure, GorillaCoatWearsTheSkinAndBareSkinStaysDark) {
    const glm::vec4 snow{0.95f, 0.95f, 0.97f, 1};
    int coat = 0, bare = 0;
    // The temporary list stays alive for the loop because its member is bound directly; going
    // through a function that returns a reference would not extend it.
    for (const MeshInstance& m : Figure(FigureKind::Gorilla, "Idle", 0, glm::mat4(1.0f), snow).meshes) {
        if (m.surface == Surface::Fur) {
            ++coat;
            EXPECT_EQ(m.colour, snow);
        } else {
            ++bare;
            // The tint itself averages about 0.96, so a bare part that took it on would fail
            // clearly.
            EXPECT_LT((m.colour.r + m.colour.g + m.colour.b) / 3.0f, 0.3f);
        }
    }
    EXPECT_GT(coat, bare) << "mostly fur";
    // Without a bare part the darkness check above would pass without testing anything.
    EXPECT_GT(bare, 0);
}

TEST(RenderFigure, RootPlacesAndTintColoursTheFigure) {
    glm::mat4 root = glm::rotate(glm::translate(glm::mat4(1.0f), glm::vec3(20, 0, -7)), glm::radians(90.0f),
                                 glm::vec3(0, 1, 0));
    DrawList plain = Figure(FigureKind::Human, "Walk", 0.4f);
    DrawList placed = Figure(FigureKind::Human, "Walk", 0.4f, root, {1, 0.5f, 0.5f, 0.8f});
    ASSERT_EQ(plain.meshes.size(), placed.meshes.size());
    for (std::size_t i = 0; i < plain.meshes.size(); ++i) {
        // The root goes on the left, so it acts after the part's own placement within the figure.
        glm::mat4 expected = root * plain.meshes[i].model;
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) EXPECT_NEAR(placed.meshes[i].model[c][r], expected[c][r], 1e-4f);
        // The tint multiplies each channel, so a green of 0.6 becomes 0.3. An alpha of exactly 0.8
        // also shows that the untinted parts are opaque.
        EXPECT_FLOAT_EQ(placed.meshes[i].colour.g, plain.meshes[i].colour.g * 0.5f);
        EXPECT_FLOAT_EQ(placed.meshes[i].colour.a, 0.8f);
    }
}

}  // namespace
}  // namespace sb::render
