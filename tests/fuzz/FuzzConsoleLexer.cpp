// Any line a script or the in-window console may hold: the lexer splits it without
// reading past its end, and every word comes back printable.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/console/ConsoleLexer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), size);
    const sb::console::LexResult result = sb::console::Lex(line);
    for (const sb::console::Word& word : result.words) {
        const std::string shown = sb::console::Printable(word.Text());
        for (char c : shown)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) __builtin_trap();
    }
    return 0;
}
