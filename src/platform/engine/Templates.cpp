/*
 * Maps template names to builders and creates object hierarchies from them. Create runs the
 * builder inside an engine batch, places the root, closes the batch and counts the spawn, while
 * BuildUncounted runs the builder alone. Spawn counts sit beside the builders in one registry, so
 * resetting them leaves the registrations alone.
 */
#include "platform/engine/Templates.h"

#include <map>

#include "platform/engine/Engine.h"
#include "platform/engine/UniqueNames.h"
#include "platform/services/DebugLog.h"

namespace sb {
namespace {
struct Entry {
    Templates::Builder build;
    std::string origin;
    int spawned = 0;
};
std::map<std::string, Entry, std::less<>>& Registry() {
    // Made on first use, so templates can be registered while other files' globals are still being
    // set up. The transparent comparison lets find take a string_view without building a string.
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}
}  // namespace

namespace Templates {

void Register(std::string name, Builder build, const char* file, unsigned line) {
    std::string origin = UniqueNames::Where(file, line);
    // A known name leaves the stored entry untouched, so its builder is replaced in neither case
    // below.
    auto [it, added] = Registry().try_emplace(std::move(name));
    if (!added) {
        if (it->second.origin != origin) UniqueNames::Clash("template", it->first, it->second.origin, origin);
        return;
    }
    it->second.build = std::move(build);
    it->second.origin = std::move(origin);
}

bool Exists(std::string_view name) { return Registry().find(name) != Registry().end(); }

std::string Origin(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? std::string() : it->second.origin;
}

std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (auto& [name, entry] : Registry()) out.push_back(name);
    return out;
}

GameObject* Create(std::string_view name, const glm::vec3& position, const glm::quat& rotation) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Debug::Warn("No object template named " + std::string(name));
        return nullptr;
    }
    Engine& engine = Engine::Get();
    ObjectBatch batch;
    engine.BeginBatch(batch);
    GameObject& root = it->second.build();
    // Placed before the batch ends, so components that wake then already see the final position
    // and rotation.
    root.transform().SetPositionAndRotation(position, rotation);
    engine.EndBatch();
    // Map iterators survive insertions, so this one still holds if the builder registered or
    // created other templates. A builder that throws is not counted.
    ++it->second.spawned;
    return &root;
}

GameObject* BuildUncounted(std::string_view name) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Debug::Warn("No object template named " + std::string(name));
        return nullptr;
    }
    return &it->second.build();
}

int SpawnCount(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? 0 : it->second.spawned;
}

void ResetSpawnCounts() {
    for (auto& [name, entry] : Registry()) entry.spawned = 0;
}

}  // namespace Templates

GameObject* Instantiate(std::string_view templateName, const glm::vec3& position, const glm::quat& rotation) {
    return Templates::Create(templateName, position, rotation);
}

}  // namespace sb
