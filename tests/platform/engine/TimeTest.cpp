/*
 * Checks that waits, delayed calls, repeats, fixed steps and delayed destruction all follow game
 * time, which is real time multiplied by the time scale. TimeProbe counts what reaches it, and the
 * tests run a stretch of real seconds and compare the counts. Expected times are bracketed by a
 * small margin, because work can only happen on whole frames.
 */
#include <cmath>

#include "platform/engine/Binding.h"
#include "platform/engine/Task.h"
#include "support/EngineFixture.h"

namespace sb {

class TimeProbe : public Behaviour {
    SB_TYPE(TimeProbe, Behaviour)
public:
    int fixedSteps = 0;
    int delayedCalls = 0;
    int repeats = 0;
    bool sequenceDone = false;
    float waitSeconds = 1.0f;

    void FixedUpdate() override { ++fixedSteps; }
    void Delayed() { ++delayedCalls; }
    void Repeat() { ++repeats; }
    Task WaitThenFinish() {
        co_await Wait::Seconds(waitSeconds);
        sequenceDone = true;
    }
    static void Bind(TypeBuilder<TimeProbe>& t) {
        // Invoke and InvokeRepeating find operations by name, so both have to be bound here.
        t.SB_OP(Delayed).SB_OP(Repeat);
    }
};
SB_REGISTER(TimeProbe)

namespace {

using testing::EngineTest;
using GameTime = EngineTest;

// One game second of waiting under each time scale, measured in real seconds.
struct ScaleCase {
    float scale;
    float realSecondsBefore;  // still waiting after this much real time
    float realSecondsAfter;   // finished by this much real time
};

TEST_F(GameTime, WaitsStretchAndHaltWithTheTimeScale) {
    // A game second lasts 1 / scale real seconds: 1 / 0.4 = 2.5 and 1 / 0.5 = 2. Each row checks
    // 0.05 s to either side.
    const ScaleCase cases[] = {{1.0f, 0.95f, 1.05f}, {0.4f, 2.45f, 2.55f}, {0.5f, 1.95f, 2.05f}};
    for (const ScaleCase& c : cases) {
        // Each scale starts with a fresh engine, so the previous probe and its pending work are
        // gone. The scale is set only after the reset.
        Engine::Reset();
        Time::SetTimeScale(c.scale);
        TimeProbe& probe = Make("probe").AddComponent<TimeProbe>();
        probe.StartCoroutine(probe.WaitThenFinish());
        probe.Invoke("Delayed", 1.0f);
        RunSeconds(c.realSecondsBefore);
        EXPECT_FALSE(probe.sequenceDone) << "scale " << c.scale;
        EXPECT_EQ(probe.delayedCalls, 0) << "scale " << c.scale;
        // Runs just the remaining 0.1 s, so the total comes to realSecondsAfter.
        RunSeconds(c.realSecondsAfter - c.realSecondsBefore);
        EXPECT_TRUE(probe.sequenceDone) << "scale " << c.scale;
        EXPECT_EQ(probe.delayedCalls, 1) << "scale " << c.scale;
    }
}

TEST_F(GameTime, ZeroScaleHaltsEverythingAndOneResumesIt) {
    TimeProbe& probe = Make("probe").AddComponent<TimeProbe>();
    probe.StartCoroutine(probe.WaitThenFinish());
    probe.Invoke("Delayed", 1.0f);
    RunSeconds(0.5f);
    const int stepsBefore = probe.fixedSteps;
    // 0.5 s in steps of 0.02 s makes 25.
    EXPECT_EQ(stepsBefore, 25);
    Time::SetTimeScale(0);
    // Five real seconds add no game time, so the wait and the delayed call stay half done.
    RunSeconds(5);
    EXPECT_EQ(probe.fixedSteps, stepsBefore);
    EXPECT_FALSE(probe.sequenceDone);
    EXPECT_EQ(probe.delayedCalls, 0);
    Time::SetTimeScale(1);
    // The 0.5 s waited before the halt still counts: 0.5 + 0.55 = 1.05, just past the one second
    // both need.
    RunSeconds(0.55f);
    EXPECT_TRUE(probe.sequenceDone);
    EXPECT_EQ(probe.delayedCalls, 1);
}

TEST_F(GameTime, FixedStepsFollowScaledTime) {
    TimeProbe& probe = Make("probe").AddComponent<TimeProbe>();
    Time::SetTimeScale(0.4f);
    RunSeconds(1);  // 0.4 game seconds: 20 steps of 0.02
    EXPECT_EQ(probe.fixedSteps, 20);
}

TEST_F(GameTime, FrameTimeIsCappedAtAThirdOfASecond) {
    // A long stall reaches the game as one short frame: 5 s in, a third of a second out.
    Engine::Get().RunFrame(5.0f);
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 3.0f, 1e-6);
}

TEST_F(GameTime, RepeatingCallsKeepTheirPeriodUntilCancelled) {
    TimeProbe& probe = Make("probe").AddComponent<TimeProbe>();
    // The first number is the delay before the first call, the second the period after it.
    probe.InvokeRepeating("Repeat", 0.5f, 1.0f);
    RunSeconds(3.6f);  // at 0.5, 1.5, 2.5, 3.5
    EXPECT_EQ(probe.repeats, 4);
    EXPECT_TRUE(probe.IsInvoking("Repeat"));
    probe.CancelInvoke("Repeat");
    RunSeconds(2);
    EXPECT_EQ(probe.repeats, 4);
}

TEST_F(GameTime, UnknownOperationNamesDoNothing) {
    TimeProbe& probe = Make("probe").AddComponent<TimeProbe>();
    probe.Invoke("NoSuchOperation", 0.1f);
    // An unknown name is not queued at all, so nothing is pending under it.
    EXPECT_FALSE(probe.IsInvoking("NoSuchOperation"));
    RunSeconds(1);
}

TEST_F(GameTime, DelayedCallsAndSequencesDieWithTheirObject) {
    GameObject& o = Make("probe");
    TimeProbe& probe = o.AddComponent<TimeProbe>();
    probe.InvokeRepeating("Repeat", 0.1f, 0.1f);
    probe.StartCoroutine(probe.WaitThenFinish());
    Frames(1);
    Destroy(&o);
    Frames(2);
    // The waiting coroutine was removed along with its object, so its one-second wait can never
    // resume on a freed probe.
    EXPECT_EQ(Engine::Get().tasks().Count(), 0u);
    RunSeconds(2);  // nothing touches the freed component (ASan would tell)
    EXPECT_EQ(Engine::Get().Find("probe"), nullptr);
}

TEST_F(GameTime, DelayedDestructionWaitsGameTime) {
    GameObject& o = Make("later");
    Destroy(&o, 1.0f);
    RunSeconds(0.9f);
    EXPECT_NE(Engine::Get().Find("later"), nullptr);
    // 0.9 + 0.2 = 1.1 game seconds, past the delay of 1.
    RunSeconds(0.2f);
    EXPECT_EQ(Engine::Get().Find("later"), nullptr);
}

TEST_F(GameTime, TheTimeScaleStaysWithinItsRange) {
    const struct {
        float asked, kept;
    } cases[] = {{-3, 0}, {0.5f, 0.5f}, {1e30f, Time::kMaxTimeScale}, {INFINITY, Time::kMaxTimeScale}, {NAN, 2}};
    for (const auto& c : cases) {
        // Starting from 2 makes an ignored request visible: NaN leaves the scale at 2, whereas -3
        // is raised to 0 and infinity is lowered to the maximum.
        Time::SetTimeScale(2);
        Time::SetTimeScale(c.asked);
        EXPECT_EQ(Time::timeScale(), c.kept) << c.asked;
    }
}

}  // namespace
}  // namespace sb
