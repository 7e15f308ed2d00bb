// Scene files: top-level objects built as one, so a field or a button of one may name
// another, even one written later; a bad file names its line and builds nothing.
#include <fstream>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/SceneFile.h"
#include "support/DataCopy.h"
#include "towerdefense/MainMenu.h"

namespace sb {
namespace {

// Write puts a scene file named Trial into the test's data folder, and the scene builder then
// takes it up by that name. The sound case follows references between top-level objects to the
// components they end at. The broken one runs the same file through both entry points, the one
// that records a fatal content error and the one that returns a list of problems.
class SceneFiles : public testing::DataCopyTest {
protected:
    std::string Write(const std::string& text) {
        std::filesystem::create_directories(dir_ / "scenes");
        // The stream is a temporary that closes at the end of this statement, so the text is fully
        // written before a test builds from it.
        std::ofstream(dir_ / "scenes" / "Trial.json") << text;
        return (dir_ / "scenes" / "Trial.json").string();
    }
};

// The slash in "@/Fader" makes the path start among the file's top-level objects instead of below
// the object that holds the field. Fader is written last, so both uses of it point forward.
constexpr const char* kTrial = R"({"objects": [
  {"template": "Canvas", "name": "Menu", "components": [{"type": "MainMenu", "set": {"sceneFader": "@/Fader"}}],
   "children": [{"template": "Button", "name": "Go", "set": {"Button.onClick": [["@/Fader", "FadeTo", "Sandbox"]]},
     "children": [{"template": "ButtonLabel", "name": "GoLabel", "set": {"Text.text": "GO", "Text.alignment": "Left"}}]}]},
  {"template": "Canvas", "name": "Fader", "components": [{"type": "SceneFader"}]}
]})";

TEST_F(SceneFiles, BuildTheirObjectsAsOneSoEachMayNameALaterOne) {
    Write(kTrial);
    BuildSceneFile("Trial");
    EXPECT_TRUE(Application::ContentFailure().empty()) << Application::ContentFailure();
    GameObject* menu = Engine::Get().FindActiveFirst("Menu");
    GameObject* fader = Engine::Get().FindActiveFirst("Fader");
    ASSERT_TRUE(menu && fader);
    ASSERT_NE(menu->GetComponent<MainMenu>(), nullptr);
    // The reference names an object, but the field holds a component, so it ends at that object's
    // SceneFader.
    EXPECT_EQ(menu->GetComponent<MainMenu>()->sceneFader.Get(), fader->GetComponent<SceneFader>());
    Button* go = menu->transform().Find("Go")->gameObject().GetComponent<Button>();
    ASSERT_EQ(go->onClick.size(), 1u);
    EXPECT_EQ(go->onClick[0].target.Get(), fader->GetComponent<SceneFader>());
    EXPECT_EQ(go->onClick[0].operation, "FadeTo");
    EXPECT_EQ(go->transform().Find("GoLabel")->gameObject().GetComponent<Text>()->alignment, TextAlign::Left);
}

TEST_F(SceneFiles, ABrokenOneIsAFatalContentErrorNamingItsLine) {
    const std::string path = Write("{\"objects\": [\n{\"template\": \"Canvas\", \"set\": {\"RectTransform.place\": [1, 2]}}]}");
    BuildSceneFile("Trial");
    EXPECT_EQ(Application::ContentFailure(),
              path + ":2: objects[0]: expected a value that fits \"RectTransform.place\"");
    const std::vector<std::string> problems = TrySceneFile(path);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], path + ":2: objects[0]: expected a value that fits \"RectTransform.place\"");
}

}  // namespace
}  // namespace sb
