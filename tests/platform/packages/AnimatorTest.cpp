// The creature's animation controller: triggers move it between states, timed
// states fall back to Idle, death is final; and clip animations cross-fade.
#include "platform/packages/Animator.h"

#include <gtest/gtest.h>

#include "platform/packages/ClipAnimation.h"
#include "support/CaseNames.h"
#include "support/EngineFixture.h"

namespace sb {
namespace {

// Checks two ways of animating a figure. Animator is a state machine: SetTrigger, a timed exit or
// a direct write to its state moves it on, and once given clips it plays the one that fits the
// state. ClipAnimation has no states and is told by Play or CrossFade which named clip to run.
// Triggers and Play act at once, while timed exits, fades and clip events advance only as frames
// are stepped, in game time.
class AnimatorTest : public testing::EngineTest {
protected:
    // Makes a new object on every call and runs a frame, so that the animator is already updating
    // when a test sets its first trigger.
    Animator& MakeCreature() {
        Animator& a = Make("Gorilla").AddComponent<Animator>();
        a.UseCreatureStates();
        Frames(1);
        return a;
    }
};

struct TriggerCase {
    const char* trigger;
    const char* state;
};
SB_PRINTABLE_CASE(TriggerCase)

class CreatureTriggerTest : public AnimatorTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(CreatureTriggerTest, TriggerEntersItsStateFromAnyOther) {
    // None of these three states is timed or final, so each still holds when the trigger under
    // test arrives.
    for (const char* before : {"isWalk", "isWin", "isSpecialOn"}) {
        // A fresh creature for each round, since in the isDeath case the last one can no longer
        // leave Death.
        Animator& a = MakeCreature();
        a.SetTrigger(before);
        a.SetTrigger(GetParam().trigger);
        // No frame has run, so the state changes within SetTrigger itself.
        EXPECT_EQ(a.state, GetParam().state) << "after " << before;
        EXPECT_EQ(a.stateTime, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Creature, CreatureTriggerTest,
                         ::testing::Values(TriggerCase{"isWalk", "Walk"}, TriggerCase{"isIdle", "Idle"},
                                           TriggerCase{"isAttack", "Attack"}, TriggerCase{"isAttack2", "Attack2"},
                                           TriggerCase{"isJump", "Jump"}, TriggerCase{"isDeath", "Death"},
                                           TriggerCase{"isWin", "Win"}, TriggerCase{"isHit", "Hit"},
                                           TriggerCase{"isSpecialOn", "SpecialOn"}),
                         ::sb::testing::CaseName{});

struct TimedCase {
    const char* trigger;
    const char* state;
    float seconds;  // how long the state lasts before Idle
};
SB_PRINTABLE_CASE(TimedCase)

class CreatureTimedStateTest : public AnimatorTest, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(CreatureTimedStateTest, TimedStateFallsBackToIdle) {
    Animator& a = MakeCreature();
    a.SetTrigger(GetParam().trigger);
    // Looks 0.05 s either side of the limit, leaving room for whole-frame steps: Hit, lasting 0.4
    // s, must still hold at 0.35 s and be Idle by 0.45 s.
    RunSeconds(GetParam().seconds - 0.05f);
    EXPECT_EQ(a.state, GetParam().state);
    RunSeconds(0.1f);
    EXPECT_EQ(a.state, "Idle");
}

INSTANTIATE_TEST_SUITE_P(Creature, CreatureTimedStateTest,
                         ::testing::Values(TimedCase{"isAttack", "Attack", 1.0f},
                                           TimedCase{"isAttack2", "Attack2", 1.0f},
                                           TimedCase{"isHit", "Hit", 0.4f}), ::sb::testing::CaseName{});

TEST_F(AnimatorTest, UntimedStatesHold) {
    Animator& a = MakeCreature();
    for (const char* trigger : {"isWalk", "isJump", "isWin", "isSpecialOn"}) {
        a.SetTrigger(trigger);
        // Three times the longest timed state, so a timed exit given to one of these by mistake
        // would show.
        RunSeconds(3);
        EXPECT_NE(a.state, "Idle") << trigger;
    }
}

TEST_F(AnimatorTest, DeathIsFinal) {
    Animator& a = MakeCreature();
    a.SetTrigger("isDeath");
    for (const char* trigger : {"isIdle", "isWalk", "isHit", "isWin"}) a.SetTrigger(trigger);
    RunSeconds(2);
    EXPECT_EQ(a.state, "Death");
    // isDeath and the four ignored ones.
    EXPECT_EQ(a.TriggersSet().size(), 5u);  // every trigger is still recorded
}

TEST_F(AnimatorTest, UnknownTriggerIsRecordedButChangesNothing) {
    Animator& a = MakeCreature();
    a.SetTrigger("isWalk");
    // Gives the state some age, so that the stateTime check below can tell staying in Walk from
    // entering it anew.
    RunSeconds(0.5f);
    a.SetTrigger("isDancing");
    EXPECT_EQ(a.state, "Walk");
    EXPECT_GT(a.stateTime, 0.4f);
    EXPECT_EQ(a.TriggersSet(), (std::vector<std::string>{"isWalk", "isDancing"}));
}

TEST_F(AnimatorTest, TransitionFromTheCurrentStateWinsOverOneFromAnyState) {
    Animator& a = Make("Door").AddComponent<Animator>();
    // Each entry is trigger, from, to; an empty from matches any state. The first push finds only
    // the general entry and opens. The second matches both, and the one naming Open wins although
    // it is listed later.
    a.transitions = {{"push", "", "Open"}, {"push", "Open", "Closed"}};
    a.SetTrigger("push");
    EXPECT_EQ(a.state, "Open");
    a.SetTrigger("push");
    EXPECT_EQ(a.state, "Closed");
}

TEST_F(AnimatorTest, SceneStatesWithATimedExitRunFromTheFirstFrame) {
    Animator& a = Make("Sign").AddComponent<Animator>();
    a.state = "Flash";
    // An empty trigger with a fourth value is a timed exit after that many seconds. At 0.6 s the
    // sign has been Dark for about 0.1 s, and at 1.1 s it is back in Flash, with no trigger ever
    // set.
    a.transitions = {{"", "Flash", "Dark", 0.5f}, {"", "Dark", "Flash", 0.5f}};
    RunSeconds(0.6f);
    EXPECT_EQ(a.state, "Dark");
    RunSeconds(0.5f);
    EXPECT_EQ(a.state, "Flash");
}

TEST_F(AnimatorTest, StateTimeRunsInGameTime) {
    Animator& a = MakeCreature();
    a.SetTrigger("isHit");
    // Game time stops, so the 0.4 s of Hit never run out, however many frames are stepped.
    Time::SetTimeScale(0);
    RunSeconds(2);
    EXPECT_EQ(a.state, "Hit");
}

// Given a figure's clips, each state plays the clip of its name on the skeleton: cross-faded
// from the last, its events reported the update they are reached, "Idle" for a state with no
// clip of its own.
TEST_F(AnimatorTest, StatesPlayTheirClipsCrossFadedAndReportTheirEvents) {
    animation::FigureAnimations clips;
    std::string error;
    // One bone, at height 0 in Idle and 1 in Attack, so its height in the sampled pose shows
    // directly how far the fade has come.
    ASSERT_TRUE(animation::ParseFigureAnimations(R"({
      "bones": [{"name": "hips"}],
      "clips": [
        {"name": "Idle", "duration": 1, "keys": {"hips": [{"time": 0}]}},
        {"name": "Attack", "duration": 1, "loop": false,
         "keys": {"hips": [{"time": 0, "move": [0, 1, 0]}]}, "events": [{"time": 0.5, "name": "strike"}]}
      ]})", "creature.json", clips, error)) << error;
    Animator& a = MakeCreature();
    a.fadeSeconds = 0.25f;
    a.PlayClipsOf(&clips);
    EXPECT_EQ(a.clips().clip(), clips.Find("Idle"));
    a.SetTrigger("isAttack");
    EXPECT_EQ(a.clips().clip(), clips.Find("Attack"));
    EXPECT_EQ(a.clips().fadingOut(), clips.Find("Idle"));
    animation::Pose pose;
    a.SamplePose(clips.skeleton, pose);
    EXPECT_NEAR(pose[0].position.y, 0, 1e-4f) << "the fade starts from the idle pose";
    // Just past the 0.25 s fade, yet before the strike event at 0.5 s, which the loop below has to
    // catch.
    RunSeconds(0.3f);
    a.SamplePose(clips.skeleton, pose);
    EXPECT_NEAR(pose[0].position.y, 1, 1e-4f) << "and is over after its time";
    std::vector<std::string> reached;
    for (int frame = 0; frame < 30 && reached.empty(); ++frame) {
        Frames(1);
        // Read after every single frame, because an event is listed only in the update that
        // reaches it.
        for (const animation::ClipEvent* e : a.EventsReached()) reached.push_back(e->name);
    }
    EXPECT_EQ(reached, std::vector<std::string>{"strike"});
    a.SetTrigger("isWin");  // the creature has no win clip here
    EXPECT_EQ(a.clips().clip(), clips.Find("Idle"));
    a.state = "Attack";  // as a script writes it
    // Unlike SetTrigger, a direct write to state is only noticed at the next update, so the clip
    // needs this frame to follow.
    Frames(1);
    EXPECT_EQ(a.clips().clip(), clips.Find("Attack"));
}

class ClipAnimationTest : public testing::EngineTest {};

TEST_F(ClipAnimationTest, PlayStartsTheClipAtOnce) {
    ClipAnimation& c = Make("Dino").AddComponent<ClipAnimation>();
    c.Play("WalkNew");
    Frames(30);
    c.Play("DieNew");
    EXPECT_EQ(c.clip, "DieNew");
    EXPECT_EQ(c.clipTime, 0.0f);
    // Full weight: Play cuts straight to the new clip, with no fade from the old one.
    EXPECT_EQ(c.FadeWeight(), 1.0f);
}

TEST_F(ClipAnimationTest, CrossFadeLeavesTheOldClipOverItsFadeTime) {
    ClipAnimation& c = Make("Dino").AddComponent<ClipAnimation>();
    c.Play("WalkNew");
    Frames(1);
    c.CrossFade("RunNew", 0.5f);
    EXPECT_EQ(c.clip, "RunNew");
    EXPECT_EQ(c.fadingOut, "WalkNew");
    // Half of the 0.5 s fade gives a weight of 0.5. After 0.55 s the fade is over: the weight is
    // exactly 1 and the old clip's name is cleared.
    RunSeconds(0.25f);
    EXPECT_NEAR(c.FadeWeight(), 0.5f, 0.02f);
    RunSeconds(0.3f);
    EXPECT_EQ(c.FadeWeight(), 1.0f);
    EXPECT_TRUE(c.fadingOut.empty());
}

TEST_F(ClipAnimationTest, CrossFadeToThePlayingClipKeepsItsPlace) {
    ClipAnimation& c = Make("Dino").AddComponent<ClipAnimation>();
    c.Play("RunNew");
    RunSeconds(1);
    c.CrossFade("RunNew");
    // A restart would have put clipTime back to 0; asking for the clip already playing leaves it
    // near 1 s and starts no fade.
    EXPECT_GT(c.clipTime, 0.9f);
    EXPECT_TRUE(c.fadingOut.empty());
}

}  // namespace
}  // namespace sb
