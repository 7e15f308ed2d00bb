/*
 * Checks the order in which the engine runs a frame, by having behaviours and frame systems write
 * the names of their hooks into one shared log. A test builds objects, clears the log, runs one or
 * more frames and compares the log with the expected sequence. The same log serves for suspended
 * frames, for objects destroyed or activated between frames, and for behaviours held out of a
 * pass. The last test works with frame systems alone and counts calls instead of logging them.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/Binding.h"
#include "platform/engine/Task.h"
#include "support/EngineFixture.h"

namespace sb {

// Shared by the recorders in the tests and not emptied by them, so a test clears it just before
// the stretch it wants to compare.
std::vector<std::string> gHookLog;

class HookRecorder : public Behaviour {
    SB_TYPE(HookRecorder, Behaviour)
public:
    void Awake() override { gHookLog.push_back("Awake"); }
    void OnEnable() override { gHookLog.push_back("OnEnable"); }
    // The delayed call has no delay and the sequence runs to its first wait at once. In the first
    // frame SequenceBegin therefore follows Start directly, while Delayed comes later, after
    // Update.
    void Start() override {
        gHookLog.push_back("Start");
        Invoke("Delayed", 0);
        StartCoroutine(Sequence());
    }
    void FixedUpdate() override { gHookLog.push_back("FixedUpdate"); }
    void Update() override { gHookLog.push_back("Update"); }
    void LateUpdate() override { gHookLog.push_back("LateUpdate"); }
    void OnDisable() override { gHookLog.push_back("OnDisable"); }
    void OnDestroy() override { gHookLog.push_back("OnDestroy"); }
    void Delayed() { gHookLog.push_back("Delayed"); }
    // Invoke is given the method's name as a string, so Delayed has to be bound under that name to
    // be reached.
    static void Bind(TypeBuilder<HookRecorder>& t) { t.SB_OP(Delayed); }

private:
    Task Sequence() {
        gHookLog.push_back("SequenceBegin");
        // The rest runs in the following frame, after Update and before LateUpdate.
        co_await Wait::NextFrame();
        gHookLog.push_back("SequenceResumed");
    }
};
SB_REGISTER(HookRecorder)

class UpdateOnly : public Behaviour {
    SB_TYPE(UpdateOnly, Behaviour)
public:
    // The empty body is enough: what the type's hook list records is the override, not what it
    // does.
    void Update() override {}
};
SB_REGISTER(UpdateOnly)

// Adds more of itself while its object is torn down: each addition would move the list
// the engine is walking.
class Regrower : public Behaviour {
    SB_TYPE(Regrower, Behaviour)
public:
    // Tries both ways of adding a component, eight times by template and once by runtime type, so
    // nine refusals are expected. The second way returns something that tests false when refused,
    // and its log line must therefore not appear.
    void OnDestroy() override {
        for (int i = 0; i < 8; ++i) gameObject().AddComponent<HookRecorder>();
        if (gameObject().AddComponent(HookRecorder::StaticType())) gHookLog.push_back("added by type");
    }
};
SB_REGISTER(Regrower)

// Steps out of the update pass in its first update.
class SelfHolder : public Behaviour {
    SB_TYPE(SelfHolder, Behaviour)
public:
    // Leaves the pass from inside it, while the engine is still going through the behaviours that
    // take part.
    void Update() override {
        gHookLog.push_back("held");
        SetUpdating(false);
    }
};
SB_REGISTER(SelfHolder)

namespace {

using testing::EngineTest;
using FrameOrder = EngineTest;

// A system that logs its part of each frame.
class SystemRecorder : public FrameSystem {
public:
    // The engine is handed a bare pointer to this object, so the destructor has to take it back
    // before the object goes away.
    SystemRecorder() { Engine::Get().AddSystem(this); }
    ~SystemRecorder() override { Engine::Get().RemoveSystem(this); }
    void BeginFrame() override { gHookLog.push_back("System.BeginFrame"); }
    void FixedStep(float) override { gHookLog.push_back("System.FixedStep"); }
    void PointerPhase() override { gHookLog.push_back("System.PointerPhase"); }
    void Draw() override { gHookLog.push_back("System.Draw"); }
};

TEST_F(FrameOrder, HooksFireInTheFrameOrder) {
    gHookLog.clear();
    Make("recorder").AddComponent<HookRecorder>();
    // These two run inside AddComponent, before any frame; Start waits for the first frame.
    EXPECT_EQ(gHookLog, (std::vector<std::string>{"Awake", "OnEnable"}));
    gHookLog.clear();
    // 0.02 s of game time: exactly one fixed step per frame.
    Engine::Get().RunFrame(0.02f);
    EXPECT_EQ(gHookLog, (std::vector<std::string>{"Start", "SequenceBegin", "FixedUpdate", "Update",
                                                  "Delayed", "LateUpdate"}));
    gHookLog.clear();
    // The second frame has no Start and no Delayed, and the sequence picks up between Update and
    // LateUpdate.
    Engine::Get().RunFrame(0.02f);
    EXPECT_EQ(gHookLog, (std::vector<std::string>{"FixedUpdate", "Update", "SequenceResumed", "LateUpdate"}));
}

// A suspended game (a video over it) keeps its clock, its objects waiting where
// they stand, and its screen drawn; the systems still see every frame.
TEST_F(FrameOrder, ASuspendedFrameRunsNoGameButTheSystemsGoOn) {
    const SystemRecorder systems;
    Make("waiting").AddComponent<HookRecorder>();  // its start, first step and delayed call are due
    gHookLog.clear();
    Engine::Get().SetSuspended(true);
    // Both clocks are noted after suspending: game time must stay where it is while real time runs
    // on.
    const float gameTime = Time::time(), realTime = Time::unscaledTime();
    for (int i = 0; i < 3; ++i) Engine::Get().RunFrame(0.02f);
    EXPECT_EQ(gHookLog, (std::vector<std::string>{"System.BeginFrame", "System.PointerPhase", "System.Draw",
                                                  "System.BeginFrame", "System.PointerPhase", "System.Draw",
                                                  "System.BeginFrame", "System.PointerPhase", "System.Draw"}));
    EXPECT_FLOAT_EQ(Time::time(), gameTime);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0);
    // Three frames of 0.02 s make 0.06 s of real time.
    EXPECT_NEAR(Time::unscaledTime(), realTime + 0.06f, 1e-5f);
    // Nothing may pile up for the fixed steps during a suspension, or the first frame after it
    // would run several at once to catch up.
    EXPECT_DOUBLE_EQ(Engine::Get().fixedCarry(), 0);

    gHookLog.clear();
    Engine::Get().SetSuspended(false);
    Engine::Get().RunFrame(0.02f);
    // What was due before the suspension happens now, once. The single FixedUpdate shows that the
    // three suspended frames are not made up for, and the system's own fixed step follows the
    // behaviours'.
    EXPECT_EQ(gHookLog, (std::vector<std::string>{"System.BeginFrame", "Start", "SequenceBegin", "FixedUpdate",
                                                  "System.FixedStep", "System.PointerPhase", "Update", "Delayed",
                                                  "LateUpdate", "System.Draw"}));
    EXPECT_NEAR(Time::time(), gameTime + 0.02f, 1e-5f);

    // A reset made while suspended must not leave the next engine state suspended.
    Engine::Get().SetSuspended(true);
    Engine::Reset();
    EXPECT_FALSE(Engine::Get().suspended());
}

// The suspension ending at the frame's start (a video's end) gives that frame
// back to the game, with no game time in it.
class Resumer : public FrameSystem {
public:
    Resumer() { Engine::Get().AddSystem(this); }
    ~Resumer() override { Engine::Get().RemoveSystem(this); }
    void BeginFrame() override { Engine::Get().SetSuspended(false); }
};

// The game passes run, but with no game time added no fixed step falls due, so FixedUpdate is
// missing from the log. Start, Update and the zero-delay call need no time to pass and still
// happen.
TEST_F(FrameOrder, ASuspensionEndingAtTheFrameStartGivesTheGameThatFrame) {
    Make("waiting").AddComponent<HookRecorder>();
    Engine::Get().SetSuspended(true);
    const Resumer resumer;
    gHookLog.clear();
    const float gameTime = Time::time();
    Engine::Get().RunFrame(0.02f);
    EXPECT_EQ(gHookLog, (std::vector<std::string>{"Start", "SequenceBegin", "Update", "Delayed", "LateUpdate"}));
    EXPECT_FLOAT_EQ(Time::time(), gameTime);
}

TEST_F(FrameOrder, DestroyedHookRunsAtTheEndOfTheFrame) {
    gHookLog.clear();
    GameObject& o = Make("doomed");
    o.AddComponent<HookRecorder>();
    // Lets the recorder start first, so the frame after Destroy holds its ordinary hooks followed
    // by the two closing ones.
    Frames(1);
    gHookLog.clear();
    // Destroy only marks the object: no hook has run when it returns, and the object can be read
    // until the frame ends.
    Destroy(&o);
    EXPECT_TRUE(gHookLog.empty());
    EXPECT_EQ(o.transform().Position(), glm::vec3(0));  // still readable in the same handler
    Frames(1);
    // Stops the test before size() - 2 could wrap round on a short log. The last two entries are
    // compared because the frame's usual hooks come ahead of them.
    ASSERT_GE(gHookLog.size(), 2u);
    EXPECT_EQ(gHookLog[gHookLog.size() - 2], "OnDisable");
    EXPECT_EQ(gHookLog.back(), "OnDestroy");
    EXPECT_EQ(Engine::Get().Find("doomed"), nullptr);
}

TEST_F(FrameOrder, AComponentAddedDuringDestructionIsRefusedWithAMessage) {
    gHookLog.clear();
    GameObject& o = Make("shedding");
    o.AddComponent<Regrower>();
    Frames(1);
    Destroy(&o);
    Frames(1);
    EXPECT_EQ(Engine::Get().Find("shedding"), nullptr);
    // An empty log also rules out the "added by type" line, so the addition by runtime type was
    // refused as well.
    EXPECT_TRUE(gHookLog.empty());  // none of the refused components ever ran
    const auto& lines = Debug::Captured();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "GameObject shedding is being destroyed; refused to add a HookRecorder"),
              9);
}

// The list covers the passes repeated each frame. HookRecorder also overrides Awake, Start,
// OnEnable and others, and none of these adds a bit to the expected value.
TEST_F(FrameOrder, OnlyOverriddenHooksAreListed) {
    EXPECT_EQ(UpdateOnly::StaticType().hooks, kHookUpdate);
    EXPECT_EQ(HookRecorder::StaticType().hooks, kHookUpdate | kHookFixedUpdate | kHookLateUpdate);
}

// A component added under an inactive parent gets neither Awake nor OnEnable until the parent is
// activated. Deactivating the parent later disables the child's component too, and no further hook
// reaches it.
TEST_F(FrameOrder, InactiveObjectsWakeWhenActivated) {
    gHookLog.clear();
    GameObject& parent = Make("parent");
    parent.SetActive(false);
    GameObject& child = Engine::Get().CreateObject("child", &parent.transform());
    child.AddComponent<HookRecorder>();
    EXPECT_TRUE(gHookLog.empty());
    parent.SetActive(true);
    EXPECT_EQ(gHookLog, (std::vector<std::string>{"Awake", "OnEnable"}));
    gHookLog.clear();
    parent.SetActive(false);
    EXPECT_EQ(gHookLog, (std::vector<std::string>{"OnDisable"}));
    Frames(2);
    EXPECT_EQ(gHookLog, (std::vector<std::string>{"OnDisable"}));  // no updates while inactive
}

// A behaviour out of a pass: held out before it starts, across being disabled and enabled
// again, and only out of the pass it left.
struct PassCase {
    const char* name;
    // The two hold flags are turned round before they reach SetUpdating and SetFixedUpdating, so
    // false leaves the behaviour in its pass.
    bool holdUpdate;
    bool holdFixedUpdate;
    bool beforeStart;
    bool disableAndEnable;
    // LateUpdate is in the list of each case, since neither flag touches that pass.
    std::vector<std::string> frame;  // one frame of one fixed step
};

// GoogleTest finds this by argument lookup and prints the case's name in a failure message instead
// of the struct's raw bytes.
void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }

class PassesLeft : public EngineTest, public ::testing::WithParamInterface<PassCase> {};

// Applies the holds, lets one frame go by, and compares the log of the next with the case's list.
// It then lifts both holds and expects the full set of passes at once, without a second Start.
TEST_P(PassesLeft, RunOnlyThePassesAskedFor) {
    const PassCase& c = GetParam();
    HookRecorder& recorder = Make("recorder").AddComponent<HookRecorder>();
    // Without this frame the recorder has not started yet, so the holds are in place before its
    // Start.
    if (!c.beforeStart) Engine::Get().RunFrame(0.02f);
    recorder.SetUpdating(!c.holdUpdate);
    recorder.SetFixedUpdating(!c.holdFixedUpdate);
    if (c.disableAndEnable) {
        recorder.SetEnabled(false);
        recorder.SetEnabled(true);
    }
    // Takes up what happens once, Start and the delayed call, and the disable and enable entries
    // are cleared along with it. The frame after it then shows the repeated passes.
    Engine::Get().RunFrame(0.02f);
    gHookLog.clear();
    Engine::Get().RunFrame(0.02f);
    // When the holds come before Start, the sequence begins in the frame above and resumes in the
    // one being compared; its entries would differ between cases for reasons that have nothing to
    // do with the holds.
    std::erase_if(gHookLog, [](const std::string& hook) { return hook.starts_with("Sequence"); });
    EXPECT_EQ(gHookLog, c.frame);
    // Being out of both passes is not the same as being disabled.
    EXPECT_TRUE(recorder.isActiveAndEnabled());
    recorder.SetUpdating(true);
    recorder.SetFixedUpdating(true);
    gHookLog.clear();
    Engine::Get().RunFrame(0.02f);
    EXPECT_EQ(gHookLog, (std::vector<std::string>{"FixedUpdate", "Update", "LateUpdate"})) << "back in";
}

// In UpdateHeld, for example, the first flag is true, so SetUpdating(false) is called and the
// expected frame is FixedUpdate then LateUpdate. The last argument turns each case's name into the
// test's name.
INSTANTIATE_TEST_SUITE_P(
    Holds, PassesLeft,
    ::testing::Values(PassCase{"NothingHeld", false, false, false, false, {"FixedUpdate", "Update", "LateUpdate"}},
                      PassCase{"UpdateHeld", true, false, false, false, {"FixedUpdate", "LateUpdate"}},
                      PassCase{"FixedUpdateHeld", false, true, false, false, {"Update", "LateUpdate"}},
                      PassCase{"BothHeldBeforeItStarts", true, true, true, false, {"LateUpdate"}},
                      PassCase{"HeldAcrossDisablingAndEnabling", true, true, false, true, {"LateUpdate"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameOrder, ABehaviourLeavingItsPassDuringItLeavesTheOthersTheirTurn) {
    gHookLog.clear();
    Make("first").AddComponent<SelfHolder>();
    Make("second").AddComponent<HookRecorder>();
    Frames(1);
    EXPECT_EQ(std::count(gHookLog.begin(), gHookLog.end(), "held"), 1);
    // Exactly one: a walk upset by the first behaviour leaving could pass over the second, giving
    // 0, or visit it again, giving 2.
    EXPECT_EQ(std::count(gHookLog.begin(), gHookLog.end(), "Update"), 1);
    gHookLog.clear();
    Frames(1);
    EXPECT_EQ(std::count(gHookLog.begin(), gHookLog.end(), "Update"), 1);
    EXPECT_EQ(std::count(gHookLog.begin(), gHookLog.end(), "held"), 0);
}

}  // namespace
}  // namespace sb

namespace sb {
namespace {

// A frame system that, in its step, brings another into being (as a first screen element
// made mid-frame starts the interface): the walk is not thrown off, and the new one runs.
struct Counting : FrameSystem {
    int begun = 0, drawn = 0;
    void BeginFrame() override { ++begun; }
    void Draw() override { ++drawn; }
};
struct Summoning : FrameSystem {
    Counting* summoned = nullptr;
    void BeginFrame() override {
        // Adds the other system once; in later frames the pointer is already set.
        if (!summoned) {
            // Static storage keeps the object alive after this call returns, while the engine
            // still holds its address.
            static Counting later;
            summoned = &later;
            Engine::Get().AddSystem(summoned);
        }
    }
};

// The new system arrives during the BeginFrame walk and is still reached by it, so begun is 1
// after a single frame, and the Draw that follows makes drawn 1. There is no fixture here, so the
// test resets the engine itself.
TEST(FrameSystems, OneAddedDuringAStepJoinsTheFrameSafely) {
    Engine::Reset();
    Summoning first;
    Engine::Get().AddSystem(&first);
    Engine::Get().RunFrame(1.0f / 60);
    ASSERT_NE(first.summoned, nullptr);
    EXPECT_EQ(first.summoned->begun, 1);
    EXPECT_EQ(first.summoned->drawn, 1);
    Engine::Get().RemoveSystem(first.summoned);
    // This system lives on the test's stack and must be out of the engine's list before the
    // function ends.
    Engine::Get().RemoveSystem(&first);
    Engine::Reset();
}

}  // namespace
}  // namespace sb
