// Any bytes as a content file, read as each kind the game reads (a level file, the
// tower-defence level file, an object node as templates are, then built off-stage): the
// reader returns (no throw, no crash, no deep recursion) and every problem names the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/DebugLog.h"
#include "scenes/DataFile.h"
#include "scenes/LevelLayout.h"
#include "scenes/ObjectNode.h"
#include "scenes/TowerDefenseLevelFile.h"

namespace {

void CheckNamed(const std::vector<std::string>& problems) {
    for (const std::string& problem : problems)
        if (problem.rfind("fuzz.json:", 0) != 0) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sb::Debug::SetStderrLevel(sb::Debug::Level::Silent);
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckNamed(sb::ParseLevelLayout(text, "fuzz.json").problems);
    CheckNamed(sb::ParseTowerDefenseLevels(text, "fuzz.json").problems);
    sb::DataFile file = sb::ParseDataFile(text, "fuzz.json");
    sb::ObjectNode node;
    if (file.problems.empty() && sb::ReadObjectNode(file.root, file, "node", sb::NodeKind::Object, node)) {
        std::vector<std::string> built;
        sb::BuildOffStage([&] { sb::BuildObjectNode(node, nullptr, sb::NodeSource{"fuzz.json", false, &built}); });
        CheckNamed(built);
    }
    CheckNamed(file.problems);
    sb::Debug::ClearCaptured();
    return 0;
}
