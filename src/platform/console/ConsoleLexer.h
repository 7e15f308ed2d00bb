// Splits a console line into words: spaces separate, "..." groups (a quoted
// head may continue with a path, as in "Front".position), # starts a comment.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sb::console {

struct Word {
    std::string head;        // the quoted text, or the whole word when not quoted
    std::string tail;        // what follows a quoted head (".position"), else empty
    bool quoted = false;

    bool IsString() const { return quoted && tail.empty(); }
    std::string Text() const { return quoted ? "\"" + head + "\"" + tail : head; }
};

struct LexResult {
    std::vector<Word> words;
    std::string error;  // an unterminated quote
};

LexResult Lex(const std::string& line);

// TEXT with control bytes written as \xNN, so a message quoting a script's words cannot
// move the cursor, recolour or clear the terminal it is shown on.
std::string Printable(std::string_view text);

}  // namespace sb::console
