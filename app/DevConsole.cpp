/*
 * Edits one line of text, runs it as a console command and draws the answers over the game.
 * OnKeyDown handles the editing keys and OnText adds the characters; Return hands the line to Run,
 * which passes the echo, the output and a failure message through Say into answers_, and AppendTo
 * draws them from there. open_ gates typing and drawing, while the line and the answers outlive a
 * closing.
 */
#include "app/DevConsole.h"

#include <sstream>

#include "platform/console/Console.h"
#include "platform/console/ConsoleLexer.h"
#include "platform/replay/Rewatch.h"
#include "platform/services/DebugLog.h"

namespace sb {
namespace {

// Both the cap on answers_ and the height reserved for them, so a full list cannot run into the
// log: rows start at 6 and end at 6 + 10 * 24 = 246, where the rule begins.
constexpr size_t kAnswersShown = 10;
constexpr size_t kLogLinesShown = 6;
constexpr float kLineHeight = 24;
constexpr float kLogLineHeight = 20;

glm::vec4 LogColour(Debug::Level level) {
    switch (level) {
        case Debug::Level::Debug: return {0.55f, 0.6f, 0.65f, 1};
        case Debug::Level::Warning: return {1, 0.7f, 0.3f, 1};
        case Debug::Level::Error: return {1, 0.4f, 0.35f, 1};
        default: return {0.7f, 0.8f, 0.75f, 1};
    }
}

const char* LogPrefix(Debug::Level level) {
    switch (level) {
        case Debug::Level::Debug: return "debug: ";
        case Debug::Level::Warning: return "warning: ";
        case Debug::Level::Error: return "error: ";
        default: return "";
    }
}

bool IsToggle(const std::string& key) { return key == "F1" || key == "`"; }

}  // namespace

// The toggle is tested before open_ so that it works in both states. An open console claims every
// key, even one it has no use for, so the caller can keep it from the game.
bool DevConsole::OnKeyDown(const std::string& key) {
    if (IsToggle(key)) {
        open_ = !open_;
        return true;
    }
    if (!open_) return false;
    if (key == "Escape") open_ = false;
    else if (key == "Return" || key == "Keypad Enter") Run();
    else if (key == "Backspace" && !line_.empty()) line_.pop_back();
    return true;
}

void DevConsole::OnText(const std::string& text) {
    // Drops the backquote that toggles the console, in case it arrives as text too; a longer text
    // containing one is kept.
    if (open_ && text != "`") line_ += text;
}

// Typed or pasted control bytes (an escape sequence) are shown escaped, never sent to the screen raw.
void DevConsole::Say(const std::string& line) {
    answers_.push_back(console::Printable(line));
    while (answers_.size() > kAnswersShown) answers_.pop_front();
}

void DevConsole::Run() {
    if (line_.empty()) return;
    Say("> " + line_);
    std::ostringstream printed;
    console::Host host;
    // Frames run without drawing while a command waits; the picture catches up after.
    host.runFrame = [] { replay::Rewatch::Get().Frame(1.0f / 60.0f); };
    host.screenshot = [](const std::string&) { return false; };
    host.out = &printed;
    const console::Reply reply = console::Console::Get().Execute(line_, host);
    // Splits the output so that each line takes a row of its own; a final newline adds no empty
    // row.
    std::istringstream lines(printed.str());
    for (std::string out; std::getline(lines, out);) Say(out);
    if (reply.outcome != console::Outcome::Ok) Say(reply.message);
    line_.clear();
}

void DevConsole::AppendTo(render::DrawList& list, glm::ivec2 screen) const {
    if (!open_) return;
    const float width = static_cast<float>(screen.x);
    const float logTop = kLineHeight * static_cast<float>(kAnswersShown) + 10;
    // With the constants above, logTop is 250 and height is 250 + 6 * 20 + 24 + 16 = 410.
    const float height = logTop + kLogLineHeight * static_cast<float>(kLogLinesShown) + kLineHeight + 16;
    list.ui.push_back(render::UiRect{{0, 0}, {width, height}, {0.02f, 0.02f, 0.05f, 0.85f}});
    float y = 6;
    for (const std::string& answer : answers_) {
        list.ui.push_back(render::UiText{{12, y}, {width - 12, y + kLineHeight}, answer, 20, {0.8f, 0.85f, 0.9f, 1},
                                         render::UiText::Left});
        y += kLineHeight;
    }
    // The recent lines of the game's log, under a thin rule.
    list.ui.push_back(render::UiRect{{12, logTop - 4}, {width - 12, logTop - 3}, {1, 1, 1, 0.25f}});
    y = logTop;
    for (const Debug::Line& line : Debug::Recent(kLogLinesShown)) {
        list.ui.push_back(render::UiText{{12, y}, {width - 12, y + kLogLineHeight}, LogPrefix(line.level) + console::Printable(line.text),
                                         16, LogColour(line.level), render::UiText::Left});
        y += kLogLineHeight;
    }
    // Escaped for display only: Run executes line_ as typed.
    list.ui.push_back(render::UiText{{12, height - kLineHeight - 6}, {width - 12, height - 6}, "] " + console::Printable(line_) + "_", 22,
                                     {1, 0.9f, 0.4f, 1}, render::UiText::Left});
}

}  // namespace sb
