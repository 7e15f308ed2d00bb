// Sculpted figures: the mesher closes the surface with its faces turned out, a vertex's bones
// and paint come from the parts near it, a shape file with a fault is refused naming the
// place, and the gorilla's own files hold every state's clip and a body that stands on the
// ground.
#include "platform/figures/FigureModels.h"
#include "platform/figures/SculptMesh.h"
#include "platform/figures/SurfaceNets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

namespace sb::figures {
namespace {

// Every edge of every triangle is met the other way round by a neighbour, as often as it is
// used (twice where a thin gap pinches two sheets together): no holes.
int OpenEdges(const std::vector<std::uint32_t>& indices) {
    // Counts directed edges. A triangle 0, 1, 2 adds 0 to 1, 1 to 2 and 2 to 0, the remainder by 3
    // closing the loop. Alone it has three open edges, as none of them is met the other way round.
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3)
        for (int e = 0; e < 3; ++e) ++edges[{indices[t + e], indices[t + (e + 1) % 3]}];
    int open = 0;
    for (const auto& [edge, count] : edges) {
        // Looked up with find, because indexing with [] would insert missing edges into the map
        // while it is being walked.
        auto back = edges.find({edge.second, edge.first});
        if (back == edges.end() || back->second != count) ++open;
    }
    return open;
}

TEST(SurfaceNets, ASphereComesOutClosedRoundAndFacingOut) {
    const glm::vec3 centre(0.3f, 1, -0.2f);
    // The function gives the distance to the surface, negative inside. The box reaches 0.7 from
    // the centre for a radius of 0.5, which leaves two cells of 0.1 free on each side so that the
    // surface is not cut off.
    const NetMesh mesh =
        MeshSurface([&](const glm::vec3& p) { return glm::length(p - centre) - 0.5f; }, centre - 0.7f, centre + 0.7f, 0.1f);
    // An empty mesh would pass the checks below without testing anything.
    ASSERT_GT(mesh.indices.size(), 100u);
    EXPECT_EQ(OpenEdges(mesh.indices), 0);
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        // Vertices may miss the true sphere by half a cell.
        EXPECT_NEAR(glm::length(mesh.positions[i] - centre), 0.5f, 0.05f);
        // A dot product above 0.95 keeps each normal within about 18 degrees of the true outward
        // direction.
        EXPECT_GT(glm::dot(mesh.normals[i], glm::normalize(mesh.positions[i] - centre)), 0.95f) << "smooth, outward";
    }
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const glm::vec3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
                        c = mesh.positions[mesh.indices[t + 2]];
        // The cross product gives the side a triangle faces by the order of its corners. Its dot
        // product with the direction from the centre to the triangle's middle is positive when
        // that side is the outer one.
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - centre), 0) << "triangle " << t / 3;
    }
}

// Bones are numbered in this order: upper.L is 0, lower.L is 1 and upper.R is 2, both of the
// latter hanging from 0. There is no lower.R, which the mirror case among the faulty files relies
// on.
animation::Skeleton Arm() {
    std::string error;
    return animation::Skeleton::Make({{"upper.L", -1, {}}, {"lower.L", 0, {{0, -1, 0}, {}}}, {"upper.R", 0, {}}},
                                     error);
}

// Two capsules meet end to end at y = -1, the upper reaching from 0 to -1 and the lower from -1 to
// -2. Away from the joint a vertex must belong to one bone alone, and near it to both.
TEST(SculptMesh, VerticesFollowTheBonesOfTheirPartsAndBlendAtTheJoint) {
    Sculpt sculpt;
    sculpt.cell = 0.05f;
    SculptPart upper;
    upper.kind = SculptPart::Kind::Capsule;
    upper.centre = {0, 0, 0};
    upper.end = {0, -1, 0};
    upper.radius = upper.endRadius = 0.2f;
    upper.blend = 0.2f;
    // Copies the radius and blend, so the two parts differ in their ends, their bone and their
    // bareness.
    SculptPart lower = upper;
    lower.centre = {0, -1, 0};
    lower.end = {0, -2, 0};
    lower.bone = 1;
    lower.bare = 1;
    sculpt.parts = {upper, lower};
    const render::SkinnedMesh mesh = MeshSculpt(sculpt);
    ASSERT_FALSE(mesh.vertices.empty());
    EXPECT_EQ(OpenEdges(mesh.indices), 0);
    int shared = 0;
    for (const render::SkinnedVertex& v : mesh.vertices) {
        EXPECT_NEAR(v.weights.x + v.weights.y + v.weights.z + v.weights.w, 1.0f, 1e-4f);
        float onLower = 0;
        // A vertex has four bone slots in no assumed order, so the weights of the slots naming
        // bone 1 are added up.
        for (int i = 0; i < 4; ++i) onLower += v.bones[static_cast<std::size_t>(i)] == 1 ? v.weights[i] : 0.0f;
        // Half a unit or more from the joint, beyond the reach of the 0.2 blend.
        if (v.position.y > -0.5f) {
            EXPECT_NEAR(onLower, 0, 1e-4f) << "the shoulder end is the upper bone's";
        }
        if (v.position.y < -1.5f) {
            EXPECT_NEAR(onLower, 1, 1e-4f) << "the hand end is the lower bone's";
            // The bareness of the part arrives in the paint's alpha.
            EXPECT_NEAR(v.paint.a, 1, 1e-4f) << "and bare";
        }
        // Counts the vertices where neither bone holds more than 0.8 of the weight; a hard switch
        // from one bone to the other would leave none.
        if (onLower > 0.2f && onLower < 0.8f) ++shared;
    }
    EXPECT_GT(shared, 10) << "the elbow bends smoothly: its vertices follow both bones";
}

// Each message must match exactly, with the file, the path to the faulty value and the reason. The
// last case has two faults, a tiny cell and no parts, and expects the cell to be reported, so the
// cell is checked first.
TEST(SculptFile, APartWithAFaultIsRefusedNamingThePlace) {
    struct Case {
        const char* name;
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"not JSON", "[", "arm.json: not a JSON object"},
        {"no parts", R"({"parts": []})", "arm.json: parts: a figure needs at least one part"},
        {"an unknown kind", R"({"parts": [{"kind": "cube", "bone": "upper.L"}]})",
         "arm.json: parts[0].kind: expected \"ellipsoid\" or \"capsule\""},
        {"an unknown bone", R"({"parts": [{"kind": "ellipsoid", "centre": [0, 0, 0], "radii": [1, 1, 1], "bone": "tail"}]})",
         "arm.json: parts[0].bone: no bone \"tail\" in the skeleton"},
        {"a flat ellipsoid", R"({"parts": [{"kind": "ellipsoid", "centre": [0, 0, 0], "radii": [1, 0, 1], "bone": "upper.L"}]})",
         "arm.json: parts[0].radii: must be above zero"},
        {"a mirror without the other side's bone",
         R"({"parts": [{"kind": "capsule", "from": [0, 0, 0], "to": [0, 1, 0], "radius": 0.1, "bone": "lower.L", "mirror": true}]})",
         "arm.json: parts[0].mirror: no bone \"lower.R\" in the skeleton"},
        {"a grid too fine", R"({"cell": 0.001, "parts": []})", "arm.json: cell: at least 0.01 metres"},
    };
    const animation::Skeleton skeleton = Arm();
    for (const Case& c : cases) {
        Sculpt kept;
        // A value none of the texts contains, so a parser that wrote to its result before failing
        // would be noticed.
        kept.cell = 0.5f;
        std::string error;
        EXPECT_FALSE(ParseSculpt(c.text, "arm.json", skeleton, kept, error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_EQ(kept.cell, 0.5f) << c.name << ": left as it was";
    }
    Sculpt mirrored;
    std::string error;
    ASSERT_TRUE(ParseSculpt(
        R"({"parts": [{"kind": "capsule", "from": [-0.5, 0, 0], "to": [-0.6, 1, 0], "radius": 0.1, "bone": "upper.L", "mirror": true}]})",
        "arm.json", skeleton, mirrored, error))
        << error;
    // One part in the file becomes two. The second has x negated, -0.5 becoming 0.5 and -0.6
    // becoming 0.6, and the bone upper.L exchanged for upper.R, which is number 2.
    ASSERT_EQ(mirrored.parts.size(), 2u);
    EXPECT_EQ(mirrored.parts[1].centre.x, 0.5f);
    EXPECT_EQ(mirrored.parts[1].end.x, 0.6f);
    EXPECT_EQ(mirrored.parts[1].bone, 2) << "held by the other side's bone";
}

TEST(GorillaModel, HasAClipForEveryStateAndABodyThatStandsOnItsKnucklesAndFeet) {
    const FigureModel* gorilla = FigureModelFor("gorilla");
    ASSERT_NE(gorilla, nullptr);
    const animation::FigureAnimations& clips = *gorilla->animations;
    for (const char* state : {"Idle", "Walk", "Attack", "Attack2", "Jump", "Death", "Win", "Hit", "SpecialOn"})
        EXPECT_NE(clips.Find(state), nullptr) << state;

    // Airborne through the leap, down on the blast one second in.
    const animation::AnimationClip& leap = *clips.Find("Jump");
    animation::Pose pose;
    animation::SampleClip(leap, clips.skeleton, 0.6f, pose);
    // Bone 0 carries the whole figure, so its height above the bind pose is the height of the
    // leap.
    EXPECT_GT(pose[0].position.y, clips.skeleton.bones()[0].bind.position.y + 1.5f);
    animation::SampleClip(leap, clips.skeleton, 1.0f, pose);
    EXPECT_NEAR(pose[0].position.y, clips.skeleton.bones()[0].bind.position.y, 1e-4f);
    auto land = std::find_if(leap.events.begin(), leap.events.end(), [](const animation::ClipEvent& e) { return e.name == "land"; });
    // Checked before the event is read, as find_if returns the end when no event has that name.
    // The event's time must agree with the moment the pose is back at its bind height.
    ASSERT_NE(land, leap.events.end());
    EXPECT_FLOAT_EQ(land->time, 1.0f);

    const render::SkinnedMesh& mesh = gorilla->mesh;
    ASSERT_FALSE(mesh.vertices.empty());
    EXPECT_EQ(OpenEdges(mesh.indices), 0);
    // Start at opposite extremes, so the first vertex replaces both.
    glm::vec3 low(1e9f), high(-1e9f);
    for (const render::SkinnedVertex& v : mesh.vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    // The lowest vertex may lie 0.06 above or below y = 0, which is the ground.
    EXPECT_NEAR(low.y, 0, 0.06f) << "stands on the ground";
    EXPECT_GT(high.x - low.x, 0.7f * (high.y - low.y)) << "broad across the shoulders";
    const int hand = clips.skeleton.Find("hand.L"), head = clips.skeleton.Find("head");
    // Both must be found before a number is cast to an unsigned index, where a negative one would
    // turn into a huge value.
    ASSERT_GE(hand, 0);
    ASSERT_GE(head, 0);
    // Column 3 of a bone's world matrix is its position, so this reads the height of the hand in
    // the bind pose.
    EXPECT_LT(clips.skeleton.bindWorld()[static_cast<std::size_t>(hand)][3].y, 0.5f) << "long arms, on its knuckles";
}

}  // namespace
}  // namespace sb::figures
