// Any bytes as a level file: the reader returns (no throw, no crash, no deep recursion)
// and either reads entries or names at least one problem.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/services/DebugLog.h"
#include "scenes/LevelLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sb::Debug::SetStderrLevel(sb::Debug::Level::Silent);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const sb::LevelLayout layout = sb::ParseLevelLayout(text, "fuzz.json");
    for (const std::string& problem : layout.problems)
        if (problem.rfind("fuzz.json:", 0) != 0) __builtin_trap();
    sb::Debug::ClearCaptured();
    return 0;
}
