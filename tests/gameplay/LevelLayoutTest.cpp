// Level files: the city level's own file builds every level with targets,
// and a bad file says where and what it expected while the rest still builds.
#include <algorithm>
#include <fstream>

#include "gameplay/LevelFixture.h"
#include "platform/packages/MapMarker.h"
#include "platform/services/Application.h"
#include "platform/packages/TweenPath.h"
#include "scenes/LevelLayout.h"
#include "support/CaseNames.h"
#include "world/BuildingDetection.h"
#include "world/RoamAnim1.h"

namespace sb {
namespace {

// Checks level files at three depths: the shipped city runs as a scene and has its targets
// counted, short JSON texts go through ParseLevelLayout and PlaceLayoutEntry, and files on disk go
// through LoadLevelLayout, which also raises a content failure. A bad entry yields a complaint
// made of file, line, entry and expectation while its neighbours are still placed; unreadable text
// yields a single complaint for the whole file. The name below only labels texts parsed from
// memory, so that the messages can be compared exactly.
const std::string kFile = "test-level.json";

class LevelFile : public testing::SandboxTest {
protected:
    // The content failure is held by Application and not by the fixture, so it is cleared before
    // and after each test; a broken file in one test must not show up in another.
    void SetUp() override {
        SandboxTest::SetUp();
        Application::ResetContentFailure();
    }
    void TearDown() override {
        Application::ResetContentFailure();
        SandboxTest::TearDown();
    }
    // Searching backward from position 0 can match only at the start of the line, which makes this
    // a starts-with test.
    static bool LoggedStartingWith(const std::string& prefix) {
        const auto& lines = Debug::Captured();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    }
    // Passing true includes inactive objects. That is needed because only the root of the level
    // being played is active.
    static int MarkersUnder(GameObject& root) {
        std::vector<MapMarker*> markers;
        root.GetComponentsInChildren(markers, true);
        return static_cast<int>(markers.size());
    }
};

TEST_F(LevelFile, TheCityLevelGivesEveryLevelMoreTargetsThanItAsksFor) {
    // The count each level asks for, level 1 first. The check is for strictly more, so level 15,
    // which asks for 4, needs at least 5 markers and a player may miss one.
    const int asked[] = {1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4};
    SceneManager::LoadScene("Level3");
    Frames(2);
    EXPECT_FALSE(LoggedStartingWith(SB_SOURCE_DIR "/assets/levels/level3.json"));
    ASSERT_EQ(Level().levelManager.size(), 15u);
    for (int n = 0; n < 15; ++n) EXPECT_GT(MarkersUnder(*Level().levelManager[n]), asked[n]) << "level " << n + 1;
    EXPECT_NE(Engine::Get().FindIncludingInactive("Delivery")->GetComponent<TweenPath>()->points.size(), 0u);
    std::vector<BuildingDetection*> sturdy;
    FindObjectsOfType(sturdy);
    EXPECT_FALSE(sturdy.empty());
    EXPECT_GT(Count("Building"), static_cast<int>(sturdy.size()));
}

TEST_F(LevelFile, TheTutorialIsTheSameCityWithItsHandOver) {
    SceneManager::LoadScene("Tutorial");
    Frames(2);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 6);
    EXPECT_NE(Engine::Get().Find("Tutorial"), nullptr);
    EXPECT_NE(PlayerManager::Instance(), nullptr);
    // SetUp chose level 1, which asks for one target; the city holds two for it.
    EXPECT_EQ(MarkersUnder(*Level().levelManager[0]), 2);
}

TEST_F(LevelFile, TheCityLoadsInSlicesThatShowProgress) {
    auto load = SceneManager::LoadSceneAsync("Level3");
    // Holding back activation keeps the finished load waiting at 0.9, so the last progress value
    // can be checked.
    load->allowSceneActivation = false;
    float last = load->progress();
    // Counts the frames in which progress grew. A load done in one go would rise once or twice, so
    // more than ten rises show that the work is spread over frames.
    int rises = 0;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        if (load->progress() > last) ++rises;
        last = load->progress();
    }
    EXPECT_GT(rises, 10);
    EXPECT_FLOAT_EQ(last, 0.9f);
}

TEST_F(LevelFile, AGoodEntryCarriesItsPoseNameComponentsAndSettings) {
    OpenSandbox();
    const LevelLayout layout = ParseLevelLayout(R"({"levels": [{"level": 2, "objects": [
        {"template": "Human", "position": [4, 0, 9], "yaw": 90, "name": "Runner",
         "add": ["MapMarker"], "set": {"RoamAnim1.DistanceToFind": 3, "RoamAnim1.Is_Hunt": true}}]}]})",
                                                kFile);
    ASSERT_EQ(layout.levels[1].size(), 1u);
    // Level 2 sits at index 1 both in the layout and among the level roots.
    PlaceLayoutEntry(layout, layout.levels[1][0], &Level().levelManager[1]->transform());
    // Level 1 is being played, so the root of level 2 is inactive and an ordinary search could
    // miss the runner beneath it.
    GameObject* runner = Engine::Get().FindIncludingInactive("Runner");
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->transform().Parent(), &Level().levelManager[1]->transform());
    EXPECT_EQ(runner->transform().Position(), glm::vec3(4, 0, 9));
    // Forward is +z at yaw 0, so a yaw of 90 turns it to +x.
    EXPECT_NEAR(runner->transform().Forward().x, 1, 1e-4f);
    EXPECT_NE(runner->GetComponent<MapMarker>(), nullptr);
    EXPECT_EQ(runner->GetComponent<RoamAnim1>()->DistanceToFind, 3);
    EXPECT_TRUE(runner->GetComponent<RoamAnim1>()->Is_Hunt);
    // OpenSandbox cleared the log, so a complaint from parsing or from placing would show here.
    EXPECT_TRUE(Debug::Captured().empty());
}

// The json is a single entry, placed second in the city list; the complaint is the text that
// follows "city[1]: ".
struct BadEntryCase {
    const char* name;
    const char* json;
    const char* complaint;
};
SB_PRINTABLE_CASE(BadEntryCase)

class BadLevelFile : public LevelFile, public ::testing::WithParamInterface<BadEntryCase> {};

// The bad entry sits on line 2, after a sound one on line 1.
TEST_P(BadLevelFile, SaysFileLineEntryAndWhatItExpectedAndKeepsTheSoundEntries) {
    OpenSandbox();
    const std::string text = std::string(R"({"city": [{"template": "StaticCar", "position": [1, 0, 1]},)") + "\n" +
                             GetParam().json + R"(], "levels": []})";
    const LevelLayout layout = ParseLevelLayout(text, kFile);
    // Parsing and placing both run before the log is read, so a complaint counts whichever step
    // raises it, and it must appear once over the two.
    for (const ObjectNode& e : layout.city) PlaceLayoutEntry(layout, e, nullptr);
    EXPECT_EQ(Logged(kFile + ":2: city[1]: " + GetParam().complaint), 1) << Debug::Captured().size();
    EXPECT_GE(Count("StaticCar"), 1);
}

// The two cases with a RoamAnim1 field differ in the template: Building has no such component, so
// the field itself is refused, while Human has one, so only the value "fast" is wrong.
INSTANTIATE_TEST_SUITE_P(
    Entry, BadLevelFile,
    ::testing::Values(
        BadEntryCase{"NoTemplate", R"({"position": [0, 0, 0]})", "expected \"template\" as a template name"},
        BadEntryCase{"NoPosition", R"({"template": "Building"})", "expected \"position\" as [x, y, z]"},
        BadEntryCase{"WordInPosition", R"({"template": "Building", "position": [0, "up", 0]})",
                     "expected \"position\" as [x, y, z]"},
        BadEntryCase{"UnknownTemplate", R"({"template": "Castle", "position": [0, 0, 0]})",
                     "expected a known template, got \"Castle\""},
        BadEntryCase{"UnknownComponent", R"({"template": "Building", "position": [0, 0, 0], "add": ["Moat"]})",
                     "expected a component type to add, got \"Moat\""},
        BadEntryCase{"FieldOfAMissingComponent",
                     R"({"template": "Building", "position": [0, 0, 0], "set": {"RoamAnim1.Animal1Speed": 2}})",
                     "expected a field of a RoamAnim1 on Building, got \"RoamAnim1.Animal1Speed\""},
        BadEntryCase{"WordForANumber",
                     R"({"template": "Human", "position": [0, 0, 0], "set": {"RoamAnim1.Animal1Speed": "fast"}})",
                     "expected a value that fits \"RoamAnim1.Animal1Speed\""},
        BadEntryCase{"WordForYaw", R"({"template": "Human", "position": [0, 0, 0], "yaw": "north"})",
                     "expected \"yaw\" as degrees"},
        BadEntryCase{"NotAnObject", R"([7])", "expected an object"}),
    ::sb::testing::CaseName{});

// The complaint names the place in the file, levels[0], not the level number. The refused level
// does not stop the one after it: level 3 still gets its object, at index 2.
TEST_F(LevelFile, ALevelNumberOutsideOneToFifteenIsReported) {
    const LevelLayout layout =
        ParseLevelLayout(R"({"levels": [{"level": 16, "objects": []}, {"level": 3, "objects": [
            {"template": "Building", "position": [0, 0, 0]}]}]})", kFile);
    EXPECT_EQ(Logged(kFile + ":1: levels[0]: expected \"level\" as a number from 1 to 15"), 1);
    EXPECT_EQ(layout.levels[2].size(), 1u);
}

// Text the reader must refuse within its limits instead of crashing, and the line it names.
struct UnreadableCase {
    const char* name;
    std::string text;
    const char* says;
    int line;
};
SB_PRINTABLE_CASE(UnreadableCase)

class UnreadableLevelFile : public LevelFile, public ::testing::WithParamInterface<UnreadableCase> {};

// These texts fail as a whole, so the message says "file" where an entry would be named, and the
// city stays empty even when the text holds a usable-looking entry, as in DeepNesting.
TEST_P(UnreadableLevelFile, IsOneErrorNamingFileAndLine) {
    const LevelLayout layout = ParseLevelLayout(GetParam().text, kFile);
    ASSERT_EQ(layout.problems.size(), 1u);
    const std::string& line = layout.problems[0];
    EXPECT_EQ(line.rfind(kFile + ":" + std::to_string(GetParam().line) + ": file: expected", 0), 0u) << line;
    EXPECT_NE(line.find(GetParam().says), std::string::npos) << line;
    EXPECT_TRUE(layout.city.empty());
}

// Two limits apply to numbers: 1e400 is beyond what a double can hold, while 1e12 fits in one but
// lies outside the reader's own range. The nesting case opens 50000 brackets against a limit of
// 32, and the last case is 5 MiB of spaces against a limit of 4.
INSTANTIATE_TEST_SUITE_P(
    Limits, UnreadableLevelFile,
    ::testing::Values(
        UnreadableCase{"BrokenSyntax", "{\n \"city\": [\n  {\"template\": }\n ]\n}", "line 3", 3},
        UnreadableCase{"Truncated", "{\"city\": [\n", "unexpected end of input", 2},
        UnreadableCase{"Empty", "", "unexpected end of input", 1},
        UnreadableCase{"OverflowingNumber", "{\"city\": [],\n \"levels\": 1e400}", "number overflow", 2},
        UnreadableCase{"NegativeOverflow", "-1e400", "number overflow", 1},
        UnreadableCase{"HugeNumber", "{\"levels\": [\n{\"level\": 1e12}]}", "outside -1e9 to 1e9", 2},
        UnreadableCase{"HugeInteger", "{\"levels\": [{\"level\": 99999999999}]}", "outside -1e9 to 1e9", 1},
        UnreadableCase{"DeepNesting",
                       "{\"city\": [{\"template\": \"Human\", \"position\": [0, 0, 0], \"set\": {\"A.b\": " +
                           std::string(50000, '[') + std::string(50000, ']') + "}}], \"levels\": []}",
                       "nested deeper than 32", 1},
        UnreadableCase{"TooLarge", std::string(5u << 20, ' '), "at most 4 MiB", 1}),
    ::sb::testing::CaseName{});

TEST_F(LevelFile, AMissingFileIsAFatalLoadErrorNamingIt) {
    const LevelLayout layout = LoadLevelLayout("/nonexistent/level.json");
    EXPECT_EQ(Logged("/nonexistent/level.json:1: file: expected a readable level file (No such file or directory)"), 1);
    EXPECT_TRUE(layout.city.empty());
    EXPECT_NE(Application::ContentFailure().find("Level file /nonexistent/level.json is broken"), std::string::npos)
        << Application::ContentFailure();
}

TEST_F(LevelFile, ALoadedFileWithAnEmptyLevelIsFatalSinceItCouldNeverBeWon) {
    const std::string path = ::testing::TempDir() + "sb-level-without-targets.json";
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // load. Level 1 has an object and the others have none, so level 2 is the first one reported.
    std::ofstream(path) << R"({"levels": [{"level": 1, "objects": [{"template": "Building", "position": [0, 0, 0]}]}]})";
    LoadLevelLayout(path);
    EXPECT_NE(Application::ContentFailure().find("expected objects for level 2"), std::string::npos)
        << Application::ContentFailure();
}

TEST_F(LevelFile, TheShippedFileLoadsWithoutAProblem) {
    const LevelLayout layout = LoadLevelLayout(SB_SOURCE_DIR "/assets/levels/level3.json");
    EXPECT_TRUE(layout.problems.empty());
    EXPECT_TRUE(Application::ContentFailure().empty());
    // Entries keep their line in the file for later messages; the first city entry comes after the
    // opening line, so a line left at 0 or 1 would show here.
    EXPECT_GT(layout.city.front().line, 1);
}

}  // namespace
}  // namespace sb
