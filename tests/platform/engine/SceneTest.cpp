/*
 * Checks how registered scenes are built, swapped in at the end of a frame and loaded in the
 * background. One test scene is built in a single step and the other in ten, so that an
 * asynchronous load can be followed step by step. Their objects carry a probe whose instance
 * lookup and awoke flag show which scene is live. A load request takes effect only when a frame
 * runs, so the tests request, run a frame and then look.
 */
#include "platform/engine/Binding.h"
#include "platform/engine/Instance.h"
#include "platform/engine/Scenes.h"
#include "support/EngineFixture.h"

namespace sb {

class SceneManagerProbe : public Behaviour {
    SB_TYPE(SceneManagerProbe, Behaviour)
public:
    // The slot is static and outlives the scenes, so Get() has to find a new probe once the old
    // one has gone with its scene.
    static inline InstanceSlot<SceneManagerProbe> instance;
    static SceneManagerProbe* Instance() { return instance.Get(); }
    // Tells a probe that was woken from one that was merely built.
    bool awoke = false;
    void Awake() override { awoke = true; }
};
SB_REGISTER(SceneManagerProbe)

namespace {

constexpr int kSlices = 10;
// Raised inside the steps, so it counts the steps that have run, not those that were queued.
int builtSlices = 0;

void BuildSliced(SceneBuild& b) {
    // Each step captures i by value, because it may run many frames after this loop has ended.
    for (int i = 0; i < kSlices; ++i)
        b.Step([i] {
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
        // The build indices matter too: a test loads TestPlain by 902 and reads that number back.
        SceneCatalogue::Register("TestSliced", 901, BuildSliced);
        SceneCatalogue::Register("TestPlain", 902, BuildPlain);
    }
};

TEST_F(Scenes, ALoadReplacesTheSceneAtTheEndOfTheFrame) {
    SceneManager::LoadScene("TestPlain");
    // The request alone changes nothing: no scene is active until the frame ends.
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
    // Finding a Manager does not show that it is the new one. A single untagged object does, as a
    // leftover from the first load would make two.
    EXPECT_EQ(Engine::Get().CountWithTag("Untagged"), 1);
}

TEST_F(Scenes, PersistentObjectsSurviveLoads) {
    SceneManager::LoadScene("TestPlain");
    Frames(1);
    GameObject& keeper = Make("Keeper");
    GameObject& child = Engine::Get().CreateObject("KeeperChild", &keeper.transform());
    Engine::Get().DontDestroyOnLoad(&child);  // marks its root
    Make("Leaver");
    SceneManager::LoadScene("TestPlain");
    Frames(1);
    EXPECT_NE(Engine::Get().Find("Keeper"), nullptr);
    EXPECT_NE(Engine::Get().Find("KeeperChild"), nullptr);
    EXPECT_EQ(Engine::Get().Find("Leaver"), nullptr);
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
    // Compared with a fresh search, not with the earlier pointer, whose object was destroyed with
    // its scene.
    EXPECT_EQ(after, FindObjectOfType<SceneManagerProbe>());
    EXPECT_TRUE(after->awoke);
    SceneManager::LoadScene("TestSliced");
    Frames(1);
    Engine::Get().Find("Slice0")->SetActive(false);
    EXPECT_EQ(SceneManagerProbe::Instance()->name(), "Slice1");  // first active one
}

TEST_F(Scenes, AsyncLoadsBuildInSlicesWithRealProgressAndWaitForActivation) {
    SceneManager::LoadScene("TestPlain");
    Frames(1);
    // Another test may have built the sliced scene already, and the counter is global.
    builtSlices = 0;
    auto op = SceneManager::LoadSceneAsync("TestSliced");
    // Set before any frame runs, so the finished scene is held back instead of going live.
    op->allowSceneActivation = false;
    EXPECT_FLOAT_EQ(op->progress(), 0);
    float last = 0;
    for (int frame = 1; frame <= kSlices; ++frame) {
        Frames(1);
        // One step is built per frame: after frame 3, three slices exist.
        EXPECT_EQ(builtSlices, frame);
        EXPECT_GT(op->progress(), last);
        last = op->progress();
        // Off-stage: nothing of the new scene runs or can be found yet.
        EXPECT_EQ(Engine::Get().Find("Slice0"), nullptr);
        EXPECT_EQ(SceneManager::GetActiveScene().name, "TestPlain");
    }
    // Building fills progress up to 0.9; the rest comes with activation.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    // Extra frames must not activate the scene while it is held back.
    Frames(5);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "TestPlain");
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "TestSliced");
    // The old scene stays until activation and leaves in the same frame.
    EXPECT_EQ(Engine::Get().Find("Manager"), nullptr);
    ASSERT_NE(Engine::Get().Find("Slice9"), nullptr);
    EXPECT_TRUE(Engine::Get().Find("Slice9")->GetComponent<SceneManagerProbe>()->awoke);
}

TEST_F(Scenes, AMissingSceneIsLoggedAndChangesNothing) {
    SceneManager::LoadScene("TestPlain");
    Frames(1);
    SceneManager::LoadScene("Atlantis");
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "TestPlain");
    // A name that is not registered leaves the current scene running and logs one line as the
    // latest entry.
    EXPECT_EQ(Debug::Captured().back(), "Scene Atlantis is not in the build");
}

}  // namespace
}  // namespace sb
