// Any file handed to --replay: the reader either refuses it with a message
// naming the file and an offset inside it, or gives steps that hold only
// replayable inputs and finite frame steps.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/console/ConsoleLexer.h"
#include "platform/replay/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const sb::replay::ReadResult read = sb::replay::Read("f.sbr", text, "Silverback 0.1.0");
    if (!read.replay) {
        if (read.error.rfind("f.sbr:", 0) != 0) __builtin_trap();
        return 0;
    }
    for (const sb::replay::Step& step : read.replay->steps) {
        if (step.offset > size) __builtin_trap();
        if (step.kind == sb::replay::Step::Kind::Frame) {
            if (!std::isfinite(step.delta) || step.delta < 0) __builtin_trap();
            continue;
        }
        const sb::console::LexResult words = sb::console::Lex(step.line);
        if (words.words.empty() || !sb::replay::IsReplayableCommand(words.words[0].head)) __builtin_trap();
    }
    return 0;
}
