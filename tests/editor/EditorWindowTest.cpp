// The editor in a (hidden) window: F6 shows it over the scene with the game's clock stopped
// and hides it again keeping the edits; while it shows, keys edit the selection; F5 saves
// and starts the scene from its file.  Skipped where no OpenGL window can open.
#include <SDL.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "editor/model/EditSession.h"
#include "editor/window/EditorWindow.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/render/Window.h"
#include "scenes/SceneFile.h"
#include "support/DataCopy.h"

namespace sb::editor {
namespace {

// Drives a real editor window with hand-made SDL key events and checks the outcome through shared
// state: the edit session, the engine's live objects and the time scale. Setup writes a scene
// holding one object, Sign, at the origin and builds it before a test sends its first key. The
// tests then open the editor with F6, edit Sign through the session or the keyboard, and read back
// its position, the undo depth or the saved file.
class EditorWindowTest : public testing::DataCopyTest {
protected:
    void SetUp() override {
        testing::DataCopyTest::SetUp();
        // A skip returns from here, but TearDown still runs, with editor_ null.
        if (!window_.Open("editor test", 320, 240, false)) GTEST_SKIP() << "no OpenGL window: " << window_.LastError();
        editor_ = std::make_unique<EditorWindow>(window_);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // BuildSceneFile runs.
        std::ofstream(dir_ / "scenes" / "EditMe.json")
            << "{\"objects\": [\n  {\"name\": \"Sign\", \"position\": [0, 0, 0]}\n]}\n";
        BuildSceneFile("EditMe");
        Time::SetTimeScale(1);
    }
    void TearDown() override {
        // The editor was built on window_, so it is destroyed before the window closes.
        editor_.reset();
        EditSession::Get().Close();
        window_.Close();
        testing::DataCopyTest::TearDown();
    }
    static SDL_Event Key(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.keysym.mod = mod;
        return event;
    }
    static float SignX() { return Engine::Get().FindActiveFirst("Sign")->transform().LocalPosition().x; }

    render::Window window_;
    std::unique_ptr<EditorWindow> editor_;
};

TEST_F(EditorWindowTest, F6ShowsItWithTheClockStoppedAndHidesItKeepingTheEdits) {
    EXPECT_FALSE(editor_->TakeEvent(Key(SDLK_a)));  // hidden, the game has its keys
    EXPECT_TRUE(editor_->TakeEvent(Key(SDLK_F6)));
    editor_->Draw();
    EXPECT_TRUE(editor_->Showing());
    EXPECT_TRUE(EditSession::Get().IsOpen());
    EXPECT_EQ(Time::timeScale(), 0);
    // Select and Set answer with text, empty on success; the edit below needs the selection, so a
    // failure stops the test.
    ASSERT_EQ(EditSession::Get().Select("Sign"), "");
    ASSERT_EQ(EditSession::Get().Set("position", glm::vec3(2, 0, 0)), "");

    EXPECT_TRUE(editor_->TakeEvent(Key(SDLK_F6)));
    editor_->Draw();
    EXPECT_FALSE(editor_->Showing());
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(EditSession::Get().UndoDepth(), 1u);
}

TEST_F(EditorWindowTest, KeysMoveTheSelectionAndTakeItBack) {
    editor_->TakeEvent(Key(SDLK_F6));
    editor_->Draw();
    ASSERT_EQ(EditSession::Get().Select("Sign"), "");
    // From x = 0, a plain arrow adds 0.5, Shift adds 2 to reach 2.5, and one undo takes back only
    // the Shift step.
    EXPECT_TRUE(editor_->TakeEvent(Key(SDLK_RIGHT)));
    EXPECT_FLOAT_EQ(SignX(), 0.5f);
    EXPECT_TRUE(editor_->TakeEvent(Key(SDLK_RIGHT, KMOD_LSHIFT)));
    EXPECT_FLOAT_EQ(SignX(), 2.5f);
    EXPECT_TRUE(editor_->TakeEvent(Key(SDLK_z, KMOD_LCTRL)));
    EXPECT_FLOAT_EQ(SignX(), 0.5f);
    editor_->Draw();
}

TEST_F(EditorWindowTest, F5SavesTheEditsAndStartsTheSceneFromItsFile) {
    editor_->TakeEvent(Key(SDLK_F6));
    editor_->Draw();
    ASSERT_EQ(EditSession::Get().Select("Sign"), "");
    ASSERT_EQ(EditSession::Get().Set("position", glm::vec3(3, 0, 0)), "");
    EXPECT_TRUE(editor_->TakeEvent(Key(SDLK_F5)));
    EXPECT_FALSE(EditSession::Get().IsOpen());
    std::ifstream in(dir_ / "scenes" / "EditMe.json");
    std::stringstream text;
    text << in.rdbuf();
    // The comparison is exact: only the 0 became 3, and spacing and line breaks survive the save.
    EXPECT_EQ(text.str(), "{\"objects\": [\n  {\"name\": \"Sign\", \"position\": [3, 0, 0]}\n]}\n");
}

}  // namespace
}  // namespace sb::editor
