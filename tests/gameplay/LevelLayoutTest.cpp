// Level files: the city level's own file builds every level with targets,
// and a bad file says where and what it expected while the rest still builds.
#include <algorithm>

#include "gameplay/LevelFixture.h"
#include "platform/packages/MapMarker.h"
#include "platform/packages/TweenPath.h"
#include "scenes/LevelLayout.h"
#include "support/CaseNames.h"
#include "world/BuildingDetection.h"
#include "world/RoamAnim1.h"

namespace sb {
namespace {

const std::string kFile = "test-level.json";

class LevelFile : public testing::SandboxTest {
protected:
    static bool LoggedStartingWith(const std::string& prefix) {
        const auto& lines = Debug::Captured();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    }
    static int MarkersUnder(GameObject& root) {
        std::vector<MapMarker*> markers;
        root.GetComponentsInChildren(markers, true);
        return static_cast<int>(markers.size());
    }
};

TEST_F(LevelFile, TheCityLevelGivesEveryLevelMoreTargetsThanItAsksFor) {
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
    EXPECT_EQ(MarkersUnder(*Level().levelManager[0]), 2);
}

TEST_F(LevelFile, TheCityLoadsInSlicesThatShowProgress) {
    auto load = SceneManager::LoadSceneAsync("Level3");
    load->allowSceneActivation = false;
    float last = load->progress();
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
    PlaceLayoutEntry(layout, layout.levels[1][0], &Level().levelManager[1]->transform());
    GameObject* runner = Engine::Get().FindIncludingInactive("Runner");
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->transform().Parent(), &Level().levelManager[1]->transform());
    EXPECT_EQ(runner->transform().Position(), glm::vec3(4, 0, 9));
    EXPECT_NEAR(runner->transform().Forward().x, 1, 1e-4f);
    EXPECT_NE(runner->GetComponent<MapMarker>(), nullptr);
    EXPECT_EQ(runner->GetComponent<RoamAnim1>()->DistanceToFind, 3);
    EXPECT_TRUE(runner->GetComponent<RoamAnim1>()->Is_Hunt);
    EXPECT_TRUE(Debug::Captured().empty());
}

struct BadEntryCase {
    const char* json;
    const char* complaint;
};
SB_PRINTABLE_CASE(BadEntryCase)

class BadLevelFile : public LevelFile, public ::testing::WithParamInterface<BadEntryCase> {};

TEST_P(BadLevelFile, SaysWhereAndWhatItExpectedAndKeepsTheSoundEntries) {
    OpenSandbox();
    const std::string text = std::string(R"({"city": [{"template": "StaticCar", "position": [1, 0, 1]}, )") +
                             GetParam().json + R"(], "levels": []})";
    const LevelLayout layout = ParseLevelLayout(text, kFile);
    for (const LayoutEntry& e : layout.city) PlaceLayoutEntry(layout, e, nullptr);
    EXPECT_EQ(Logged(kFile + ": city[1]: " + GetParam().complaint), 1) << Debug::Captured().size();
    EXPECT_GE(Count("StaticCar"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Entry, BadLevelFile,
    ::testing::Values(
        BadEntryCase{R"({"position": [0, 0, 0]})", "expected \"template\" as a template name"},
        BadEntryCase{R"({"template": "Building"})", "expected \"position\" as [x, y, z]"},
        BadEntryCase{R"({"template": "Building", "position": [0, "up", 0]})", "expected \"position\" as [x, y, z]"},
        BadEntryCase{R"({"template": "Castle", "position": [0, 0, 0]})", "expected a known template, got \"Castle\""},
        BadEntryCase{R"({"template": "Building", "position": [0, 0, 0], "add": ["Moat"]})",
                     "expected a component type to add, got \"Moat\""},
        BadEntryCase{R"({"template": "Building", "position": [0, 0, 0], "set": {"RoamAnim1.Animal1Speed": 2}})",
                     "expected a field of a RoamAnim1 on Building, got \"RoamAnim1.Animal1Speed\""},
        BadEntryCase{R"({"template": "Human", "position": [0, 0, 0], "set": {"RoamAnim1.Animal1Speed": "fast"}})",
                     "expected a value that fits \"RoamAnim1.Animal1Speed\""},
        BadEntryCase{R"({"template": "Human", "position": [0, 0, 0], "yaw": "north"})", "expected \"yaw\" as degrees"},
        BadEntryCase{R"(7)", "expected an object"}), ::sb::testing::CaseName{});

TEST_F(LevelFile, ALevelNumberOutsideOneToFifteenIsReported) {
    const LevelLayout layout =
        ParseLevelLayout(R"({"levels": [{"level": 16, "objects": []}, {"level": 3, "objects": [
            {"template": "Building", "position": [0, 0, 0]}]}]})", kFile);
    EXPECT_EQ(Logged(kFile + ": levels[0]: expected \"level\" as a number from 1 to 15"), 1);
    EXPECT_EQ(layout.levels[2].size(), 1u);
}

TEST_F(LevelFile, BrokenJsonNamesItsLine) {
    ParseLevelLayout("{\n \"city\": [\n  {\"template\": }\n ]\n}", kFile);
    ASSERT_EQ(Debug::Captured().size(), 1u);
    const std::string& line = Debug::Captured()[0];
    EXPECT_EQ(line.rfind(kFile + ": file: expected JSON", 0), 0u) << line;
    EXPECT_NE(line.find("line 3"), std::string::npos) << line;
}

TEST_F(LevelFile, AMissingFileIsReportedAndTheLevelStillBuilds) {
    const LevelLayout layout = LoadLevelLayout("/nonexistent/level.json");
    EXPECT_EQ(Logged("/nonexistent/level.json: file: expected a readable level file"), 1);
    EXPECT_TRUE(layout.city.empty());
}

}  // namespace
}  // namespace sb
