/*
 * Drives the developer console as the window would, with key names and typed text, and reads the
 * result from the list of things it draws. Opening it with F1 has to come first, since a closed
 * console leaves keys to the game.
 */
#include "app/DevConsole.h"

#include <variant>

#include "support/EngineFixture.h"

namespace sb {
namespace {

using DevConsoleTest = testing::GameTest;

// Keeps the drawing order and passes over items that are not text.
std::vector<std::string> Texts(const render::DrawList& list) {
    std::vector<std::string> out;
    for (const auto& item : list.ui)
        if (const auto* t = std::get_if<render::UiText>(&item)) out.push_back(t->text);
    return out;
}

TEST_F(DevConsoleTest, RunsTypedCommandsAndShowsTheAnswers) {
    DevConsole console;
    EXPECT_FALSE(console.OnKeyDown("W"));  // closed: keys belong to the game
    EXPECT_TRUE(console.OnKeyDown("F1"));
    ASSERT_TRUE(console.IsOpen());
    // Typed in pieces to exercise editing: Backspace removes the wrong "x", and "e" completes
    // "timeScale".
    console.OnText("get Time.timeScal");
    console.OnText("x");
    EXPECT_TRUE(console.OnKeyDown("Backspace"));
    console.OnText("e");
    console.OnKeyDown("Return");
    console.OnText("jump");
    console.OnKeyDown("Return");
    render::DrawList list;
    console.AppendTo(list, {1280, 720});
    // Oldest line first, each command followed by its answer, and the empty prompt last.
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"> get Time.timeScale", "Time.timeScale = 1", "> jump",
                                                     "unknown command jump", "] _"}));
    console.OnKeyDown("Escape");
    EXPECT_FALSE(console.IsOpen());
    render::DrawList closed;
    console.AppendTo(closed, {1280, 720});
    EXPECT_TRUE(closed.ui.empty());
}

// A raw escape byte must become the four visible characters \x1b, both while typing and after the
// command has run.
TEST_F(DevConsoleTest, ControlBytesInALineAreShownEscaped) {
    DevConsole console;
    console.OnKeyDown("F1");
    console.OnText("jump\x1b[2J");
    render::DrawList typing;
    console.AppendTo(typing, {1280, 720});
    EXPECT_EQ(Texts(typing).back(), "] jump\\x1b[2J_");
    console.OnKeyDown("Return");
    render::DrawList list;
    console.AppendTo(list, {1280, 720});
    // Checks every line, because the answer to an unknown command repeats what was typed.
    for (const std::string& text : Texts(list)) EXPECT_EQ(text.find('\x1b'), std::string::npos) << text;
    const std::vector<std::string> texts = Texts(list);
    EXPECT_EQ(texts.front(), "> jump\\x1b[2J");
}

}  // namespace
}  // namespace sb
