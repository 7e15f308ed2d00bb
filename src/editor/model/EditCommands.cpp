/*
 * Turns console words into calls on the one EditSession and its answers into console replies. Edit
 * picks the action by the first word, with Place and Set parsing their values first; Read serves
 * the session's state without changing it. A session method reports success as an empty Refusal,
 * which Answer maps to Ok. Malformed commands give BadScript, whereas a well-formed command that
 * the session turns down gives Failed.
 */
#include "editor/model/EditCommands.h"

#include <string>
#include <vector>

#include "editor/model/EditSession.h"
#include "platform/console/Console.h"
#include "platform/console/ServicePaths.h"

namespace sb::editor {
namespace {

using console::BadScript;
using console::Reply;
using console::Word;

constexpr const char* kUsage =
    "edit open|close | select NAME | place TEMPLATE X Y Z [NAME] | set PATH VALUE | delete NAME | duplicate | undo | "
    "redo | save [FILE]";

Reply Answer(const Refusal& refused, const std::string& command) {
    if (refused.empty()) return console::Ok();
    return console::Failed("edit " + command + ": " + refused);
}

// Writes to out only on success. Booleans are turned away explicitly, so "true" is no coordinate.
bool Number(const Word& word, float& out) {
    const console::PathResult v = console::ParseValue(word);
    if (v.outcome != console::Outcome::Ok || !v.value.IsNumber() || v.value.Is<bool>()) return false;
    out = v.value.AsFloat();
    return true;
}

Reply Place(const std::vector<Word>& a) {
    glm::vec3 at{0};
    // The words include the verb: five for place, template and three numbers, six with a name.
    if ((a.size() != 5 && a.size() != 6) || !Number(a[2], at.x) || !Number(a[3], at.y) || !Number(a[4], at.z))
        return BadScript("edit place TEMPLATE X Y Z [NAME]: X, Y and Z are numbers");
    return Answer(EditSession::Get().Place(a[1].head, at, a.size() == 6 ? a[5].head : ""), "place");
}

Reply Set(const std::vector<Word>& a) {
    if (a.size() != 3) return BadScript("edit set PATH VALUE");
    const console::PathResult value = console::ParseValue(a[2]);
    // The parser's own outcome is passed on, so a value that cannot be read keeps its kind of
    // failure and is not reported as a refused edit.
    if (value.outcome != console::Outcome::Ok) return {value.outcome, "edit set: " + value.message};
    return Answer(EditSession::Get().Set(a[1].head, value.value), "set");
}

// The word count is part of each test, so "undo" with an extra word falls through to the usage
// text. Place and Set check their own counts to give a more exact message.
Reply Edit(const std::vector<Word>& a, console::Host&) {
    EditSession& session = EditSession::Get();
    const std::string verb = a.empty() ? "" : a[0].head;
    const size_t n = a.size();
    if (verb == "open" && n == 1) return Answer(session.Open(), verb);
    if (verb == "close" && n == 1) {
        session.Close();
        return console::Ok();
    }
    if (verb == "select" && n == 2) return Answer(session.Select(a[1].head), verb);
    if (verb == "place") return Place(a);
    if (verb == "set") return Set(a);
    if (verb == "delete" && n == 2) return Answer(session.Delete(a[1].head), verb);
    if (verb == "duplicate" && n == 1) return Answer(session.Duplicate(), verb);
    if (verb == "undo" && n == 1) return Answer(session.Undo(), verb);
    if (verb == "redo" && n == 1) return Answer(session.Redo(), verb);
    if (verb == "save" && n <= 2) return Answer(session.Save(n == 2 ? a[1].head : ""), verb);
    return BadScript(kUsage);
}

// The reading's name is the second part; a missing or unknown one gets the message that lists the
// valid names.
console::ServiceReading Read(const std::vector<std::string>& s) {
    const EditSession& session = EditSession::Get();
    const auto reading = [](Value v) { return console::ServiceReading{true, {console::Outcome::Ok, std::move(v), {}}, 2}; };
    if (s.size() >= 2) {
        if (s[1] == "open") return reading(session.IsOpen());
        if (s[1] == "selection") return reading(session.SelectionName());
        if (s[1] == "undoDepth") return reading(static_cast<int>(session.UndoDepth()));
        if (s[1] == "dirty") return reading(session.Dirty());
        if (s[1] == "file") return reading(session.File());
    }
    return {true, {console::Outcome::BadScript, {}, "Editor answers .open, .selection, .undoDepth, .dirty or .file"}, 0};
}

}  // namespace

void RegisterEditCommands() {
    // A static local is initialised once, on the first call, so later calls skip the registration.
    static const bool registered = [] {
        console::Console::Get().Register("edit", Edit, kUsage);
        console::AddServiceReadings("Editor", Read);
        return true;
    }();
    (void)registered;
}

}  // namespace sb::editor
