// Watching a level again: a small level played after a scene that draws
// random numbers, with a lasting object the level changes and coins paid into
// the store; watched from its start, it must end where it ended and leave the
// store as it was.
#include "platform/replay/Rewatch.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/Binding.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scenes.h"
#include "platform/replay/InputFeed.h"
#include "platform/replay/Recorder.h"
#include "platform/replay/StateDigest.h"
#include "platform/replay/Take.h"
#include "support/EngineFixture.h"

namespace sb {

// Outlives scene loads, like the ads manager: made by the first level that finds none.
class RewatchKeeper : public Behaviour {
    SB_TYPE(RewatchKeeper, Behaviour)
public:
    int levelsStarted = 0;
    static void Bind(TypeBuilder<RewatchKeeper>& t) { t.SB_FIELD(levelsStarted); }
};
SB_REGISTER(RewatchKeeper)

// Drifts by the random numbers and the stick; J pays 100 coins and notes how
// many fixed steps have run (which the clock's carry decides).
class RewatchWalker : public Behaviour {
    SB_TYPE(RewatchWalker, Behaviour)
public:
    int smashes = 0;
    int fixedSteps = 0;
    int fixedStepsAtSmash = 0;
    void FixedUpdate() override { ++fixedSteps; }
    void Start() override {
        if (auto* keeper = FindObjectOfType<RewatchKeeper>()) ++keeper->levelsStarted;
    }
    void Update() override {
        const float step = Input::GetAxis("Horizontal") + Random::Range(-1.0f, 1.0f);
        Transform& t = gameObject().transform();
        t.SetLocalPosition(t.LocalPosition() + glm::vec3(step * Time::deltaTime(), 0, 0));
        if (!Input::GetKeyDown("J")) return;
        ++smashes;
        fixedStepsAtSmash = fixedSteps;
        PlayerPrefs::SetInt("TotalCoins", PlayerPrefs::GetInt("TotalCoins") + 100);
    }
    static void Bind(TypeBuilder<RewatchWalker>& t) {
        t.SB_FIELD(smashes).SB_FIELD(fixedSteps).SB_FIELD(fixedStepsAtSmash);
    }
};
SB_REGISTER(RewatchWalker)

// Counts level starts in a value nothing keeps: a level that reads it is not
// repeatable, and its watch must say so.
int gForgetfulStarts = 0;
class RewatchForgetful : public Behaviour {
    SB_TYPE(RewatchForgetful, Behaviour)
public:
    int startsSeen = 0;
    void Start() override { startsSeen = ++gForgetfulStarts; }
    static void Bind(TypeBuilder<RewatchForgetful>& t) { t.SB_FIELD(startsSeen); }
};
SB_REGISTER(RewatchForgetful)

// Spends random numbers every frame, as the menus' animations may.
class RewatchDice : public Behaviour {
    SB_TYPE(RewatchDice, Behaviour)
public:
    void Update() override { Random::Value(); }
};
SB_REGISTER(RewatchDice)

namespace {

bool gForgetfulLevel = false;

void BuildLevel(SceneBuild& build) {
    build.Step([] {
        if (!FindObjectOfType<RewatchKeeper>()) {
            GameObject& keeper = Engine::Get().CreateObject("Keeper");
            keeper.AddComponent<RewatchKeeper>();
            Engine::Get().DontDestroyOnLoad(&keeper);
        }
        Engine::Get().CreateObject("Walker").AddComponent<RewatchWalker>();
        if (gForgetfulLevel) Engine::Get().CreateObject("Forgetful").AddComponent<RewatchForgetful>();
    });
}
void BuildMenu(SceneBuild& build) {
    build.Step([] { Engine::Get().CreateObject("Dice").AddComponent<RewatchDice>(); });
}

}  // namespace

SB_SCENE("RewatchTestLevel", 960, BuildLevel)
SB_SCENE("RewatchTestMenu", 961, BuildMenu)

namespace replay {
namespace {

// A logged line equal to `pattern`, or starting with it when it ends in '*'.
bool Logged(std::string_view pattern) {
    const bool prefix = !pattern.empty() && pattern.back() == '*';
    if (prefix) pattern.remove_suffix(1);
    for (const std::string& line : Debug::Captured())
        if (prefix ? std::string_view(line).starts_with(pattern) : line == pattern) return true;
    return false;
}

class RewatchTest : public sb::testing::GameTest {
public:
    void SetUp() override {
        GameTest::SetUp();
        gForgetfulLevel = false;
        Rewatch::Get().Reset();
        Rewatch::Get().SetTakenWhen([] { return FindObjectOfType<RewatchWalker>() != nullptr; });
        PlayerPrefs::SetInt("TotalCoins", 1000);
    }
    void TearDown() override {
        Rewatch::Get().Reset();
        Rewatch::Get().SetTakenWhen(nullptr);
        Rewatch::Get().SetWatchingAllowed(true);
        GameTest::TearDown();
    }
    static void Run(int frames) {
        for (int i = 0; i < frames; ++i) Rewatch::Get().Frame(1.0f / 60.0f);
    }
    static void Press(const char* key) {
        InputFeed::Key(key, true);
        Run(1);
        InputFeed::Key(key, false);
    }
    // The menu for a while (its clock, its random numbers, a key held down
    // into the level), then the level: walk, smash twice, stand.
    static void PlayTheLevelAfterTheMenu() {
        SceneManager::LoadScene("RewatchTestMenu");
        Run(30);
        InputFeed::Key("D", true);
        Run(7);
        SceneManager::LoadScene("RewatchTestLevel");
        Run(2);
        InputFeed::Key("D", false);
        InputFeed::Axis("Horizontal", 1);
        Run(21);  // the smash then falls on a frame whose fixed-step count the clock's carry decides
        Press("J");
        InputFeed::Axis("Horizontal", NAN);
        Run(15);
        Press("J");
        Run(10);
    }
    static void WatchToTheEnd() {
        Rewatch::Get().Request();
        Run(1);
        ASSERT_TRUE(Rewatch::Get().watching());
        for (int guard = 0; guard < 1000 && Rewatch::Get().watching(); ++guard) Run(1);
        ASSERT_FALSE(Rewatch::Get().watching());
    }
    static int Walkers() { return FindObjectOfType<RewatchWalker>()->smashes; }
};

TEST_F(RewatchTest, AWatchedLevelEndsWhereItEndedAndLeavesTheStoreAsItWas) {
    PlayTheLevelAfterTheMenu();
    ASSERT_EQ(Walkers(), 2);
    ASSERT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1200);
    ASSERT_EQ(FindObjectOfType<RewatchKeeper>()->levelsStarted, 1);

    Rewatch::Get().Request();
    Run(1);  // the frame that asked, then the level again from its start
    ASSERT_TRUE(Rewatch::Get().watching());
    EXPECT_EQ(Walkers(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1000) << "the playback reads the level's first values";
    Run(30);
    EXPECT_EQ(Walkers(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1100);
    for (int guard = 0; guard < 100 && Rewatch::Get().watching(); ++guard) Run(1);

    ASSERT_FALSE(Rewatch::Get().watching());
    const auto& last = Rewatch::Get().lastWatch();
    ASSERT_TRUE(last.has_value());
    EXPECT_TRUE(last->Matched());
    EXPECT_EQ(last->watched, last->played);
    EXPECT_EQ(StateDigest(), last->played) << "the store's digest is the player's again";
    EXPECT_EQ(Walkers(), 2);
    EXPECT_EQ(FindObjectOfType<RewatchKeeper>()->levelsStarted, 1) << "the lasting object's start value came back";
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1200) << "paid once";
    EXPECT_TRUE(Logged("Replay: RewatchTestLevel watched to its end; back where it was*"));
}

TEST_F(RewatchTest, EveryWatchOfTheSameTakeEndsAlike) {
    PlayTheLevelAfterTheMenu();
    WatchToTheEnd();
    Run(5);  // the result panel stays up a while
    PlayerPrefs::SetInt("Count", 10);  // a button on the panel writes the store
    WatchToTheEnd();
    EXPECT_TRUE(Rewatch::Get().lastWatch()->Matched());
    EXPECT_EQ(PlayerPrefs::GetInt("Count"), 10);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1200);
}

TEST_F(RewatchTest, TwiceTheSpeedRunsTwoRecordedFramesInEachAndSkippingRunsManyMore) {
    PlayTheLevelAfterTheMenu();
    Rewatch::Get().Request();
    Run(1);
    const std::uint64_t start = Time::frameCount();
    Run(3);
    EXPECT_EQ(Time::frameCount() - start, 3u);
    Rewatch::Get().SetSpeed(2);
    Run(3);
    EXPECT_EQ(Time::frameCount() - start, 9u);
    Rewatch::Get().SetSpeed(7);
    EXPECT_EQ(Rewatch::Get().speed(), 2);
    Rewatch::Get().SkipToEnd();
    Run(1);
    EXPECT_FALSE(Rewatch::Get().watching()) << "the level's frames are fewer than a skipping frame runs";
    EXPECT_TRUE(Rewatch::Get().lastWatch()->Matched());
}

TEST_F(RewatchTest, ALevelReadingWhatNothingKeepsIsToldApart) {
    gForgetfulLevel = true;
    PlayTheLevelAfterTheMenu();
    WatchToTheEnd();
    const auto& last = Rewatch::Get().lastWatch();
    EXPECT_NE(last->watched, last->played);
    EXPECT_FALSE(last->Matched());
    EXPECT_TRUE(last->storeKept);
    EXPECT_TRUE(Logged("replay: the watched RewatchTestLevel ended in state *"));
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1200);
}

TEST_F(RewatchTest, APressMetAgainWhileWatchingStartsNoSecondWatch) {
    PlayTheLevelAfterTheMenu();
    Rewatch::Get().Request();
    Run(1);
    Rewatch::Get().Request();  // the recorded REPLAY press, played back
    for (int guard = 0; guard < 100 && Rewatch::Get().watching(); ++guard) Run(1);
    Run(2);
    EXPECT_FALSE(Rewatch::Get().watching());
}

struct Refusal {
    const char* name;
    void (*arrange)();
    const char* warning;
};

class RewatchRefusals : public RewatchTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RewatchRefusals, NothingIsWatchedAndTheGameGoesOn) {
    GetParam().arrange();
    const std::uint64_t before = Time::frameCount();
    EXPECT_FALSE(Rewatch::Get().CanWatch());
    Rewatch::Get().Request();
    Run(1);
    EXPECT_FALSE(Rewatch::Get().watching());
    EXPECT_EQ(Time::frameCount(), before + 1);
    EXPECT_TRUE(Logged(GetParam().warning));
}

const Refusal kRefusals[] = {
    {"ASceneThatIsNotALevel",
     [] {
         SceneManager::LoadScene("RewatchTestMenu");
         RewatchTest::Run(3);
     },
     "replay: there is no whole recording of RewatchTestMenu to watch"},
    {"ARecordedSessionPlayingBack",
     [] {
         RewatchTest::PlayTheLevelAfterTheMenu();
         Rewatch::Get().SetWatchingAllowed(false);
     },
     "replay: a recorded session is playing back*"},
};
INSTANTIATE_TEST_SUITE_P(Cases, RewatchRefusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewatchTest, ATakePastItsBoundIsDroppedAndSaysSo) {
    StartState start;
    start.scene = "Level";
    Take take(start, 64);
    EXPECT_TRUE(take.Append("key J down\nframe 0.0166666675\n"));
    EXPECT_FALSE(take.Append("key J up\nframe 0.0166666675\nframe 0.0166666675\n"));
    EXPECT_TRUE(take.overflowed());
    EXPECT_FALSE(take.Append("frame 0.0166666675\n"));
    EXPECT_TRUE(Logged("replay: the recording of Level passed *"));
    std::string error;
    const auto steps = take.Steps(error);
    ASSERT_TRUE(steps.has_value()) << error;
    EXPECT_TRUE(steps->empty());
}

// A session recorded into a file while a level is watched holds only its own
// frames: the watched ones are not the session's.
TEST_F(RewatchTest, ASessionRecordingLeavesTheWatchedFramesOut) {
    const std::string path = (std::filesystem::path(::testing::TempDir()) / "watched.sbr").string();
    std::string error;
    ASSERT_TRUE(Recorder::Get().Start(path, Recorder::CurrentHeader("test", 1, ""), error)) << error;
    PlayTheLevelAfterTheMenu();
    WatchToTheEnd();
    Run(3);
    Recorder::Get().Stop();
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const std::string body = text.str();
    std::size_t frames = 0;
    for (std::size_t at = body.find("\nframe "); at != std::string::npos; at = body.find("\nframe ", at + 1)) ++frames;
    // 37 + 2 + 21 + 1 + 15 + 1 + 10 played, the frame that asked, 3 after.
    EXPECT_EQ(frames, 91u);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace replay
}  // namespace sb
