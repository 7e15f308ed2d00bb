/*
 * Turns a line of text into a command call: Execute lexes it, finds the first word in the command
 * map and hands the remaining words to that entry. An observer, when set, hears of the command
 * just before and just after it runs.
 */
#include "platform/console/Console.h"

#include <ostream>

#include "platform/console/CoreCommands.h"
#include "platform/console/LayoutCommands.h"
#include "platform/console/PackageCommands.h"

namespace sb::console {

Reply Ok() { return {}; }
Reply Failed(std::string message) { return {Outcome::Failed, std::move(message)}; }
Reply BadScript(std::string message) { return {Outcome::BadScript, std::move(message)}; }

void Print(Host& host, const std::string& line) {
    if (host.out) *host.out << Printable(line) << '\n';
}

Console& Console::Get() {
    static Console console;
    return console;
}

// The groups get *this because Get's static is still being built here; a call to Get from inside
// them would re-enter its own initialisation.
Console::Console() {
    RegisterCoreCommands(*this);
    RegisterLayoutCommands(*this);
    RegisterPackageCommands(*this);
}

void Console::Register(const std::string& name, Command command, std::string usage) {
    commands_[name] = Entry{std::move(command), std::move(usage)};
}

Reply Console::Execute(const std::string& line, Host& host) {
    LexResult lexed = Lex(line);
    if (!lexed.error.empty()) return BadScript(lexed.error);
    return Execute(lexed.words, host);
}

Reply Console::Execute(const std::vector<Word>& words, Host& host) {
    if (words.empty()) return Ok();
    auto it = commands_.find(words[0].head);
    // A quoted first word is refused even if its text names a command.
    if (words[0].quoted || it == commands_.end()) return BadScript("unknown command " + words[0].Text());
    std::vector<Word> args(words.begin() + 1, words.end());
    // Held in a local so both calls reach the same observer, even if the command sets another
    // meanwhile.
    Observer* observer = observer_;
    if (observer) observer->Starting(words);
    Reply reply = it->second.run(args, host);
    if (observer) observer->Answered(words, reply);
    return reply;
}

std::string Console::Help() const {
    std::string out;
    for (const auto& [name, entry] : commands_) out += entry.usage + "\n";
    return out;
}

}  // namespace sb::console
