/*
 * Checks how scenes replace each other, using two small scenes registered with the catalogue.
 * Their builders add steps to a SceneBuild, and the steps create objects carrying a probe
 * component. A load is requested, frames are run, and the tests then look up objects, clocks and
 * counters to see what was kept. Immediate loads take effect when the frame ends, while an
 * asynchronous load builds one step per frame out of sight and then waits for permission to become
 * active.
 */
#include "platform/engine/Binding.h"
#include "platform/engine/Instance.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Task.h"
#include "support/EngineFixture.h"

namespace sb {

class SceneManagerProbe : public Behaviour {
    SB_TYPE(SceneManagerProbe, Behaviour)
public:
    // One slot serves the whole type, so it outlives the scenes whose probes it hands out and has
    // to look again once its probe is gone.
    static inline InstanceSlot<SceneManagerProbe> instance;
    static SceneManagerProbe* Instance() { return instance.Get(); }
    bool awoke = false;
    void Awake() override { awoke = true; }
};
SB_REGISTER(SceneManagerProbe)

// Counts what reaches it of the delayed calls and sequences it started.
class SceneChangeProbe : public Behaviour {
    SB_TYPE(SceneChangeProbe, Behaviour)
public:
    int delayedCalls = 0;
    int sequenceSteps = 0;
    void Delayed() { ++delayedCalls; }
    // Never finishes by itself, so a sequence missing from the engine's task count must have been
    // dropped with its object.
    Task Tick() {
        for (;;) {
            co_await Wait::Seconds(0.1f);
            ++sequenceSteps;
        }
    }
    void StartAll() {
        Invoke("Delayed", 0.5f);
        StartCoroutine(Tick());
    }
    static void Bind(TypeBuilder<SceneChangeProbe>& t) { t.SB_OP(Delayed); }
};
SB_REGISTER(SceneChangeProbe)

namespace {

constexpr int kSlices = 10;
int builtSlices = 0;

// Each step creates one object. The index is captured by value because the steps run after this
// loop has ended.
void BuildSliced(SceneBuild& b) {
    for (int i = 0; i < kSlices; ++i)
        b.Step([i] {
            // Counts the steps that have run, which a test can read while the objects themselves
            // cannot be found yet.
            ++builtSlices;
            Engine::Get().CreateObject("Slice" + std::to_string(i)).AddComponent<SceneManagerProbe>();
        });
}

void BuildPlain(SceneBuild& b) {
    b.Step([] { Engine::Get().CreateObject("Manager").AddComponent<SceneManagerProbe>(); });
}

class Scenes : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneCatalogue::Register("TestSliced", 901, BuildSliced);
        SceneCatalogue::Register("TestPlain", 902, BuildPlain);
    }
};

TEST_F(Scenes, ALoadReplacesTheSceneAtTheEndOfTheFrame) {
    SceneManager::LoadScene("TestPlain");
    // The request alone changes nothing: the active scene is still the unnamed starting one until
    // a frame has run.
    EXPECT_EQ(SceneManager::GetActiveScene().name, "");
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "TestPlain");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 902);
    GameObject* first = Engine::Get().Find("Manager");
    ASSERT_NE(first, nullptr);
    SceneManager::LoadScene(902);  // by build index, as the retry button does
    Frames(1);
    GameObject* second = Engine::Get().Find("Manager");
    ASSERT_NE(second, nullptr);
    // Finding a Manager does not prove it is the new one. A count of 1 does show that the first
    // Manager left and was not joined by a second.
    EXPECT_EQ(Engine::Get().CountWithTag("Untagged"), 1);
}

TEST_F(Scenes, PersistentObjectsSurviveLoads) {
    SceneManager::LoadScene("TestPlain");
    Frames(1);
    GameObject& keeper = Make("Keeper");
    GameObject& child = Engine::Get().CreateObject("KeeperChild", &keeper.transform());
    // Marking the child must save Keeper as well, since the child hangs from it.
    Engine::Get().DontDestroyOnLoad(&child);  // marks its root
    Make("Leaver");
    SceneManager::LoadScene("TestPlain");
    Frames(1);
    EXPECT_NE(Engine::Get().Find("Keeper"), nullptr);
    EXPECT_NE(Engine::Get().Find("KeeperChild"), nullptr);
    EXPECT_EQ(Engine::Get().Find("Leaver"), nullptr);
}

// What a scene change keeps: the persistent objects with their delayed calls
// and sequences, the game clock and the frame count.  What it drops: every
// other object, and with them their calls and sequences.  What it resets: the
// time scale, to 1.
TEST_F(Scenes, ASceneChangeKeepsTheClockAndThePersistentObjectsAndDropsTheRest) {
    SceneManager::LoadScene("TestPlain");
    Frames(1);
    GameObject& keeper = Make("Keeper");
    Engine::Get().DontDestroyOnLoad(&keeper);
    SceneChangeProbe& kept = keeper.AddComponent<SceneChangeProbe>();
    SceneChangeProbe& dropped = Make("Leaver").AddComponent<SceneChangeProbe>();
    kept.StartAll();
    dropped.StartAll();
    Time::SetTimeScale(0.5f);
    RunSeconds(0.5f);
    const float gameTime = Time::time();
    const std::uint64_t frames = Time::frameCount();
    // The scene is reloaded under the same name, so the name cannot show that a change took place;
    // this number goes up by one with each change.
    const std::uint64_t activation = SceneManager::GetActiveScene().activation;

    SceneManager::LoadScene("TestPlain");
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().activation, activation + 1);
    EXPECT_EQ(Engine::Get().Find("Leaver"), nullptr);
    EXPECT_EQ(Time::frameCount(), frames + 1);
    EXPECT_GT(Time::time(), gameTime);  // the clock runs on, from where it stood
    // The load may move the clock by one frame's step at the most, so the time spent changing
    // scenes does not leak into the game.
    EXPECT_LT(Time::time(), gameTime + 0.02f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);

    const int steps = kept.sequenceSteps;
    RunSeconds(1);
    // The call was asked for once, before the change, and must arrive exactly once: neither lost
    // nor repeated by the load.
    EXPECT_EQ(kept.delayedCalls, 1);
    EXPECT_GT(kept.sequenceSteps, steps);
    EXPECT_EQ(Engine::Get().tasks().Count(), 1u);  // the keeper's sequence only
}

TEST_F(Scenes, InstanceIsFoundAgainAfterASceneChange) {
    SceneManager::LoadScene("TestPlain");
    Frames(1);
    SceneManagerProbe* before = SceneManagerProbe::Instance();
    ASSERT_NE(before, nullptr);
    SceneManager::LoadScene("TestPlain");
    Frames(1);
    SceneManagerProbe* after = SceneManagerProbe::Instance();
    ASSERT_NE(after, nullptr);
    // Compared with a fresh search and not with the earlier pointer, since a new object could be
    // given the old one's address.
    EXPECT_EQ(after, FindObjectOfType<SceneManagerProbe>());
    EXPECT_TRUE(after->awoke);
    SceneManager::LoadScene("TestSliced");
    Frames(1);
    // With Slice0 inactive the slot must pass it over and give the next probe in creation order.
    Engine::Get().Find("Slice0")->SetActive(false);
    EXPECT_EQ(SceneManagerProbe::Instance()->name(), "Slice1");  // first active one
}

// Runs ten frames for ten steps, then holds the finished scene back before letting it in. After
// frame 3, for example, three slices are built, progress has risen three times, and TestPlain is
// still the active scene.
TEST_F(Scenes, AsyncLoadsBuildInSlicesWithRealProgressAndWaitForActivation) {
    SceneManager::LoadScene("TestPlain");
    Frames(1);
    builtSlices = 0;
    auto op = SceneManager::LoadSceneAsync("TestSliced");
    op->allowSceneActivation = false;
    EXPECT_FLOAT_EQ(op->progress(), 0);
    float last = 0;
    for (int frame = 1; frame <= kSlices; ++frame) {
        Frames(1);
        EXPECT_EQ(builtSlices, frame);
        EXPECT_GT(op->progress(), last);
        last = op->progress();
        // Off-stage: nothing of the new scene runs or can be found yet.
        EXPECT_EQ(Engine::Get().Find("Slice0"), nullptr);
        EXPECT_EQ(SceneManager::GetActiveScene().name, "TestPlain");
    }
    // Building accounts for progress up to 0.9; the rest comes with activation.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    // Further frames do not finish the load while activation is withheld.
    Frames(5);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "TestPlain");
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "TestSliced");
    EXPECT_EQ(Engine::Get().Find("Manager"), nullptr);
    ASSERT_NE(Engine::Get().Find("Slice9"), nullptr);
    // The objects were built off-stage, and their probes have woken by the time the scene is
    // active.
    EXPECT_TRUE(Engine::Get().Find("Slice9")->GetComponent<SceneManagerProbe>()->awoke);
}

TEST_F(Scenes, AMissingSceneIsLoggedAndChangesNothing) {
    SceneManager::LoadScene("TestPlain");
    Frames(1);
    SceneManager::LoadScene("Atlantis");
    Frames(1);
    // The failed request is not carried out as an empty scene: the current one stays active, and
    // the message names the scene that was asked for.
    EXPECT_EQ(SceneManager::GetActiveScene().name, "TestPlain");
    EXPECT_EQ(Debug::Captured().back(), "Scene Atlantis is not in the build");
}

}  // namespace
}  // namespace sb
