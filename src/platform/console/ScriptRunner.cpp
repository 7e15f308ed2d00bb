/*
 * Lexes a whole script into numbered lines first, then executes them in order against the host and
 * stops at the first reply that is not Ok. The file form reads the text within a size cap and
 * passes it on with the file's name for the reports.
 */
#include "platform/console/ScriptRunner.h"

#include <ostream>
#include <sstream>
#include <vector>

#include "platform/services/BoundedFile.h"

namespace sb::console {
namespace {

// The longest scripts we write are a few hundred lines; this is far beyond any of them.
constexpr std::size_t kMaxScriptBytes = 4u << 20;

// Keeps the source line number because lines without words are dropped: a command after two empty
// lines sits at index 0 with number 3.
struct Line {
    int number;
    std::vector<Word> words;
};

}  // namespace

int RunScriptText(const std::string& name, const std::string& text, Host& host, std::ostream& err) {
    std::vector<Line> lines;
    std::istringstream in(text);
    std::string raw;
    for (int number = 1; std::getline(in, raw); ++number) {
        LexResult lexed = Lex(raw);
        if (!lexed.error.empty()) {
            err << Printable(name) << ":" << number << ": " << lexed.error << "\n";
            return 2;
        }
        if (lexed.words.empty()) continue;
        // Only the command's name is checked in this pass; bad arguments show up when their line
        // executes, after earlier lines have taken effect.
        if (lexed.words[0].quoted || !Console::Get().Knows(lexed.words[0].head)) {
            err << Printable(name) << ":" << number << ": unknown command " << Printable(lexed.words[0].Text()) << "\n";
            return 2;
        }
        lines.push_back(Line{number, std::move(lexed.words)});
    }
    for (const Line& line : lines) {
        Reply reply = Console::Get().Execute(line.words, host);
        if (reply.outcome == Outcome::Ok) continue;
        err << Printable(name) << ":" << line.number << ": " << Printable(reply.message) << "\n";
        return reply.outcome == Outcome::Failed ? 1 : 2;
    }
    return 0;
}

int RunScriptFile(const std::string& file, Host& host, std::ostream& err) {
    BoundedRead read = ReadBoundedFile(file, kMaxScriptBytes);
    if (!read.text) {
        err << Printable(file) << ": cannot read the script: " << read.error << "\n";
        return 2;
    }
    return RunScriptText(file, *read.text, host, err);
}

}  // namespace sb::console
