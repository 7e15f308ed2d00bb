/*
 * Turns a script line into words, and makes text fit to print on a terminal. Lex scans left to
 * right once, and an unterminated quote ends it with an error. Quotes have no escapes, so a quoted
 * head cannot contain a quote mark.
 */
#include "platform/console/ConsoleLexer.h"

namespace sb::console {

LexResult Lex(const std::string& line) {
    LexResult result;
    size_t i = 0;
    const size_t n = line.size();
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (i < n) {
        while (i < n && isSpace(line[i])) ++i;
        // A # begins a comment at the start of a word only; `a#b` is one word.
        if (i >= n || line[i] == '#') break;
        Word word;
        if (line[i] == '"') {
            size_t close = line.find('"', i + 1);
            if (close == std::string::npos) {
                result.error = "unterminated quote";
                return result;
            }
            word.quoted = true;
            word.head = line.substr(i + 1, close - i - 1);
            i = close + 1;
            while (i < n && !isSpace(line[i])) word.tail += line[i++];
        } else {
            while (i < n && !isSpace(line[i])) word.head += line[i++];
        }
        result.words.push_back(std::move(word));
    }
    return result;
}

std::string Printable(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Unsigned, or UTF-8 bytes from 0x80 up could compare as negative and be escaped.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            out += c;
        } else {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        }
    }
    return out;
}

}  // namespace sb::console
