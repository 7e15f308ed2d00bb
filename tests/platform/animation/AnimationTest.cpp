// Skeletons, clips, cross-fades and clip events, on a two-bone arm: a root at the origin and
// a forearm one metre up that a clip swings a quarter turn to the side.
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/FigureAnimations.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace sb::animation {
namespace {

// Parses a small figure from JSON, samples its clips into poses, and checks where skinned points
// land, how a player fades between clips and which events it reports. Each test parses its own
// copy and keeps it alive while a player points at its clips. Swing holds its last frame and lists
// its events out of time order on purpose; Bob leaves out "loop", and the tests rely on it looping
// by default. A keyframe with only a time stands for the bind pose.
constexpr const char* kArm = R"({
  "bones": [
    {"name": "root"},
    {"name": "forearm", "parent": "root", "position": [0, 1, 0]}
  ],
  "clips": [
    {"name": "Swing", "duration": 1, "loop": false,
     "keys": {"forearm": [{"time": 0}, {"time": 1, "rotate": [0, 0, 90]}]},
     "events": [{"time": 1, "name": "end"}, {"time": 0.5, "name": "half"}, {"time": 0, "name": "start"}]},
    {"name": "Bob", "duration": 2,
     "keys": {"root": [{"time": 0}, {"time": 1, "move": [0, 0.5, 0]}, {"time": 2}]},
     "events": [{"time": 0.5, "name": "step"}]}
  ]
})";

FigureAnimations Arm() {
    FigureAnimations arm;
    std::string error;
    EXPECT_TRUE(ParseFigureAnimations(kArm, "arm.json", arm, error)) << error;
    return arm;
}

// Where a point held by a bone in the bind pose goes in `pose`.
glm::vec3 Carried(const FigureAnimations& a, const Pose& pose, int bone, glm::vec3 bindPoint) {
    std::vector<glm::mat4> world, skin;
    // A skin matrix takes a point from its bind place in figure space to its posed place, so
    // bindPoint is not relative to the bone. For the swung forearm, (0, 2, 0) lies one metre above
    // the joint at (0, 1, 0); a quarter turn makes that offset (-1, 0, 0), and the point lands at
    // (-1, 1, 0).
    SkinMatrices(a.skeleton, pose, world, skin);
    return glm::vec3(skin[static_cast<size_t>(bone)] * glm::vec4(bindPoint, 1));
}

::testing::AssertionResult Near(glm::vec3 got, glm::vec3 want) {
    // The tolerance, a tenth of a millimetre in the arm's metres, absorbs rounding from the
    // rotations; exact equality would fail on correct poses.
    if (glm::distance(got, want) < 1e-4f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.x << ", " << got.y << ", " << got.z << "), want (" << want.x
                                         << ", " << want.y << ", " << want.z << ")";
}

TEST(Animation, ASampledClipCarriesTheBindPoseToItsKeyframesAndBetween) {
    const FigureAnimations arm = Arm();
    const AnimationClip& swing = *arm.Find("Swing");
    const glm::vec3 hand(0, 2, 0);  // a metre along the forearm
    Pose pose;
    SampleClip(swing, arm.skeleton, 0, pose);
    EXPECT_TRUE(Near(Carried(arm, pose, 1, hand), hand));  // the first key is the bind pose
    SampleClip(swing, arm.skeleton, 1, pose);
    EXPECT_TRUE(Near(Carried(arm, pose, 1, hand), {-1, 1, 0}));  // turned 90 degrees about z
    SampleClip(swing, arm.skeleton, 0.5f, pose);
    // At 45 degrees the one-metre offset becomes (-0.707, 0.707), so the hand is at about (-0.707,
    // 1.707). Blending the two end points in a straight line would give (-0.5, 1.5) and shorten
    // the arm midway.
    const float d = std::sqrt(0.5f);
    EXPECT_TRUE(Near(Carried(arm, pose, 1, hand), {-d, 1 + d, 0}));  // halfway round, not cut across
    SampleClip(swing, arm.skeleton, 7, pose);
    EXPECT_TRUE(Near(Carried(arm, pose, 1, hand), {-1, 1, 0}));  // a clip that does not loop holds its end
    EXPECT_TRUE(Near(Carried(arm, pose, 0, hand), hand)) << "the root has no keys and keeps its bind pose";
}

TEST(Animation, ALoopingClipWrapsAndMovesBonesOffTheirPlace) {
    const FigureAnimations arm = Arm();
    const AnimationClip& bob = *arm.Find("Bob");
    Pose pose;
    SampleClip(bob, arm.skeleton, 1, pose);
    EXPECT_TRUE(Near(pose[0].position, {0, 0.5f, 0}));
    SampleClip(bob, arm.skeleton, 5, pose);  // 5 s into a 2 s loop is 1 s into it
    EXPECT_TRUE(Near(pose[0].position, {0, 0.5f, 0}));
    // Bob has no keys for the forearm, so the half metre comes wholly from the root: 2 becomes
    // 2.5.
    EXPECT_TRUE(Near(Carried(arm, pose, 1, {0, 2, 0}), {0, 2.5f, 0})) << "the child follows its parent";
}

TEST(Animation, ACrossFadeBlendsFromTheOldClipToTheNew) {
    const FigureAnimations arm = Arm();
    ClipPlayer player;
    std::vector<const ClipEvent*> events;
    player.Play(arm.Find("Bob"));
    // One second brings Bob to the top of its move, 0.5 up, so the old clip's share of the blend
    // can be read from the root's height.
    player.Advance(1, events);
    player.CrossFade(arm.Find("Swing"), 0.5f);
    Pose pose;
    player.Sample(arm.skeleton, pose);
    EXPECT_FLOAT_EQ(player.FadeWeight(), 0);
    EXPECT_TRUE(Near(pose[0].position, {0, 0.5f, 0})) << "all the old clip at the start of the fade";
    // The old clip keeps running while it fades out. Had it frozen at 1 s, half of its 0.5 would
    // leave the root at 0.25 instead of 0.1875.
    player.Advance(0.25f, events);
    player.Sample(arm.skeleton, pose);
    EXPECT_FLOAT_EQ(player.FadeWeight(), 0.5f);
    // Bob at 1.25 s is 0.375 up, the swing's root stays down: half of each.
    EXPECT_TRUE(Near(pose[0].position, {0, 0.1875f, 0}));
    // This completes the half-second fade: the old clip is let go, and the new one stands at 0.5 s
    // because its time has run since the fade began.
    player.Advance(0.25f, events);
    player.Sample(arm.skeleton, pose);
    EXPECT_EQ(player.fadingOut(), nullptr);
    EXPECT_EQ(player.clip()->name, "Swing");
    EXPECT_FLOAT_EQ(player.time(), 0.5f);
    EXPECT_TRUE(Near(pose[0].position, {0, 0, 0}));
    player.CrossFade(arm.Find("Swing"), 0.5f);
    EXPECT_FLOAT_EQ(player.time(), 0) << "a clip that does not loop, asked for again, starts over";
    EXPECT_EQ(player.fadingOut(), arm.Find("Swing")) << "fading from where it was";
    // Back to a looping clip, for contrast with the restart above: cross-fading to the loop
    // already playing changes neither its time nor starts a fade.
    player.Play(arm.Find("Bob"));
    player.Advance(0.7f, events);
    player.CrossFade(arm.Find("Bob"), 0.5f);
    EXPECT_FLOAT_EQ(player.time(), 0.7f) << "a loop asked for again runs on";
    EXPECT_EQ(player.fadingOut(), nullptr);
}

TEST(Animation, EventsAreReachedOnceAsTheirFramesPass) {
    const FigureAnimations arm = Arm();
    struct Case {
        const char* name;
        const char* clip;
        std::vector<float> steps;
        std::vector<std::string> reached;
    };
    // Swing stepped by 0.25, 0.75 and 0.5 reaches its end exactly on the second step; the third
    // finds it held there and must not report "end" again. Bob's steps end at 0.6, 2.6 and 2.7 s,
    // passing its event at 0.5 and 2.5. The single step of 9 s passes five such moments, yet
    // reports the event once, so a long stall does not release a burst.
    const Case cases[] = {
        {"the first step reaches the frame at zero", "Swing", {0.1f}, {"start"}},
        {"in time order, whatever the file's order", "Swing", {0.1f, 1.0f}, {"start", "half", "end"}},
        {"the last frame of a clip that holds, once", "Swing", {0.25f, 0.75f, 0.5f}, {"start", "half", "end"}},
        {"a loop's come round each lap", "Bob", {0.6f, 2.0f, 0.1f}, {"step", "step"}},
        {"a step longer than the loop reaches each once", "Bob", {9.0f}, {"step"}},
    };
    for (const Case& c : cases) {
        ClipPlayer player;
        player.Play(arm.Find(c.clip));
        std::vector<const ClipEvent*> events;
        // Advance adds to the list without clearing it, so the names gathered here cover all the
        // steps in the order they were reached.
        for (float step : c.steps) player.Advance(step, events);
        std::vector<std::string> names;
        for (const ClipEvent* e : events) names.push_back(e->name);
        EXPECT_EQ(names, c.reached) << c.name;
    }
}

TEST(Animation, AFigureFileWithAFaultIsRefusedNamingThePlace) {
    struct Case {
        const char* name;
        const char* text;
        const char* error;
    };
    // The messages are matched in full, including the path to the fault with indices counted from
    // zero: keys.a[1] is the second keyframe of bone "a". Bones must come after their parents and
    // only the first may lack one, so a parent listed later and a second root are both refused.
    const Case cases[] = {
        {"not JSON", "{", "arm.json: not JSON"},
        {"no bones", R"({"bones": [], "clips": []})", "arm.json: bones: a skeleton needs at least one bone"},
        {"parent listed after", R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}], "clips": []})",
         "arm.json: bones[0].parent: no bone \"b\" listed before it"},
        {"a bone named twice", R"({"bones": [{"name": "a"}, {"name": "a", "parent": "a"}], "clips": []})",
         "arm.json: bones: bone \"a\" is named twice"},
        {"two roots", R"({"bones": [{"name": "a"}, {"name": "b"}], "clips": []})",
         "arm.json: bones: bone \"b\" must hang from a bone listed before it"},
        {"keys for a missing bone",
         R"({"bones": [{"name": "a"}], "clips": [{"name": "C", "duration": 1, "keys": {"tail": [{"time": 0}]}}]})",
         "arm.json: clips[0].keys: no bone \"tail\" in the skeleton"},
        {"keys out of order",
         R"({"bones": [{"name": "a"}], "clips": [{"name": "C", "duration": 1, "keys": {"a": [{"time": 0.5}, {"time": 0.2}]}}]})",
         "arm.json: clips[0].keys.a[1].time: before the keyframe ahead of it"},
        {"an event after the end",
         R"({"bones": [{"name": "a"}], "clips": [{"name": "C", "duration": 1, "keys": {}, "events": [{"time": 2, "name": "x"}]}]})",
         "arm.json: clips[0].events[0].time: outside the clip (0 to its duration)"},
        {"a clip without length", R"({"bones": [{"name": "a"}], "clips": [{"name": "C", "duration": 0, "keys": {}}]})",
         "arm.json: clips[0].duration: must be above zero"},
        {"a clip named twice",
         R"({"bones": [{"name": "a"}], "clips": [{"name": "C", "duration": 1, "keys": {}}, {"name": "C", "duration": 1, "keys": {}}]})",
         "arm.json: clips[1].name: clip \"C\" is named twice"},
        {"a turn that is no vector",
         R"({"bones": [{"name": "a", "rotation": [1, 2]}], "clips": []})", "arm.json: bones[0].rotation: expected [x, y, z]"},
    };
    for (const Case& c : cases) {
        // The output starts out holding the valid arm, so a refused file can be seen to leave it
        // alone. The clip named twice matters most here: its fault lies in the second clip, after
        // a good first one, and that first clip must not have replaced anything.
        FigureAnimations kept = Arm();
        std::string error;
        EXPECT_FALSE(ParseFigureAnimations(c.text, "arm.json", kept, error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_EQ(kept.clips.size(), 2u) << c.name << ": what was read before stays";
    }
}

}  // namespace
}  // namespace sb::animation
