// Reloading while playing: sound data files start the running scene anew from them; a bad
// file is reported by file and line and the scene keeps running as it was.
#include "platform/engine/Scenes.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Text.h"
#include "scenes/ContentReload.h"
#include "support/CaseNames.h"
#include "support/DataCopy.h"

namespace sb {
namespace {

// Puts one edit at a time into a copied data file while a scene runs, then reloads and checks what
// became of the scene. The table drives one test in which the edit breaks the file: the reload
// must return false, a crate dropped in beforehand must survive and the log must hold the expected
// line. Two plain tests make sound edits instead and look for the changed name or caption in the
// new scene. In each test the scene is loaded first and the file edited afterwards, so the scene
// itself came from intact data.
struct BrokenFileCase {
    const char* name;
    const char* scene;  // the scene running when the file breaks
    const char* file;
    const char* from;
    const char* to;
    const char* problem;  // the start of the reported line, after the data folder
};
SB_PRINTABLE_CASE(BrokenFileCase)

class ReloadWithBrokenFile : public testing::DataCopyTest, public ::testing::WithParamInterface<BrokenFileCase> {};

TEST_P(ReloadWithBrokenFile, IsReportedAndTheSceneKeepsRunningAsItWas) {
    SceneManager::LoadScene(GetParam().scene);
    Frames(2);
    // The crate is made at run time and acts as a witness: a scene started anew from its files
    // would not contain it.
    GameObject* dropped = Instantiate("Crate", {0, 5, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(dropped, nullptr);
    Replace(GetParam().file, GetParam().from, GetParam().to);
    EXPECT_FALSE(ContentReload::ReloadRunningScene());
    Frames(2);
    EXPECT_TRUE(Ref<GameObject>(dropped).Get()) << "the scene was started anew";
    // The text begins with the count, so a follow-on problem from the same edit would fail the
    // case too. For TemplateField it ends in "templates/props.json:7: templates[0].components[1]:
    // expected a value that fits ...".
    const std::string expected =
        "Reload: 1 problem in the data files (first: " + (dir_ / GetParam().file).string() + GetParam().problem;
    bool reported = false;
    // rfind with position 0 matches at the start of the line only, so whatever the log adds after
    // the expected text does not matter.
    for (const std::string& line : Debug::Captured()) reported |= line.rfind(expected, 0) == 0;
    EXPECT_TRUE(reported) << expected;
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReloadWithBrokenFile,
    ::testing::Values(
        BrokenFileCase{"TemplateField", "Level3", "templates/props.json", "\"mass\": 10", "\"mass\": true",
                       ":7: templates[0].components[1]: expected a value that fits \"Rigidbody.mass\""},
        BrokenFileCase{"LevelTemplate", "Level3", "levels/level3.json", "\"template\": \"Building\"", "\"template\": \"Castle\"",
                       ":81: city[78]: expected a known template, got \"Castle\""},
        BrokenFileCase{"LevelSyntax", "Level3", "levels/level3.json", "\"city\": [", "\"city\": [[",
                       ":125: file: expected JSON"},
        BrokenFileCase{"CityHud", "Level3", "scenes/Level3.json", "\"m_FarDistance\": 70", "\"m_FarDistance\": \"far\"",
                       ":92: objects[5].children[0].components[0]: expected a value that fits \"UIRadarV3.m_FarDistance\""},
        BrokenFileCase{"SandboxHudPart", "Sandbox", "scenes/Level3.json", "\"Knob/Image.color\"", "\"Nob/Image.color\"",
                       ":481: objects[5].children[18]: expected \"Nob\" to name a child of DummyJoystick for \"Nob/Image.color\""},
        BrokenFileCase{"TutorialPrompts", "Tutorial", "scenes/Tutorial.json", "\"Text.fontSize\": 54",
                       "\"Text.fontSize\": \"big\"",
                       ":28: objects[1].children[1].children[0]: expected a value that fits \"Text.fontSize\""},
        BrokenFileCase{"IntroButtonCall", "Intro", "scenes/Intro.json", "\"SkipIntro\"", "\"SkipIt\"",
                       ":21: objects[2].children[2]: expected a value that fits \"Button.onClick\""},
        BrokenFileCase{"SceneFile", "MainMenu", "scenes/MainMenu.json", "\"Text.fontSize\": 80", "\"Text.fontSize\": true",
                       ":115: objects[14].children[0].children[1]: expected a value that fits \"Text.fontSize\""},
        BrokenFileCase{"TowerDefenseScreens", "MainLevel", "scenes/TDLevel.json", "\"Text.fontSize\": 58",
                       "\"Text.fontSize\": true", ":53: objects[2].children[2]: expected a value that fits \"Text.fontSize\""}),
    testing::CaseName{});

class Reload : public testing::DataCopyTest {};

TEST_F(Reload, ASoundReloadStartsTheSceneAnewFromTheChangedFiles) {
    SceneManager::LoadScene("Level3");
    Frames(2);
    Replace("levels/level3.json", "\"name\": \"Block W1\"", "\"name\": \"Block West 1\"");
    EXPECT_TRUE(ContentReload::ReloadRunningScene());
    Frames(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Level3");
    EXPECT_NE(Engine::Get().FindActiveFirst("Block West 1"), nullptr);
    // The old name must be gone too; finding just the new one would not rule out that the old
    // scene's objects linger.
    EXPECT_EQ(Engine::Get().FindActiveFirst("Block W1"), nullptr);
}

TEST_F(Reload, TheCityLevelsHudIsReadAgainToo) {
    SceneManager::LoadScene("Level3");
    Frames(2);
    // This edit goes to scenes/Level3.json, not to levels/level3.json as in the test above, so the
    // reload has to read both. The object's name stays the same, and the caption's text tells new
    // from old.
    Replace("scenes/Level3.json", "\"Text.text\": \"TARGETS\"", "\"Text.text\": \"GOALS\"");
    EXPECT_TRUE(ContentReload::ReloadRunningScene());
    Frames(2);
    GameObject* caption = Engine::Get().FindActiveFirst("TargetCaption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetComponent<Text>()->text, "GOALS");
}

}  // namespace
}  // namespace sb
