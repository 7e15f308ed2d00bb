#include "platform/engine/Templates.h"

#include <map>

#include "platform/engine/Engine.h"
#include "platform/services/DebugLog.h"

namespace sb {
namespace {
std::map<std::string, Templates::Builder, std::less<>>& Registry() {
    static std::map<std::string, Templates::Builder, std::less<>> builders;
    return builders;
}
}  // namespace

namespace Templates {

void Register(std::string name, Builder build) { Registry()[std::move(name)] = std::move(build); }

bool Exists(std::string_view name) { return Registry().find(name) != Registry().end(); }

std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (auto& [name, build] : Registry()) out.push_back(name);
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
    GameObject& root = it->second();
    root.transform().SetPositionAndRotation(position, rotation);
    engine.EndBatch();
    return &root;
}

}  // namespace Templates

GameObject* Instantiate(std::string_view templateName, const glm::vec3& position, const glm::quat& rotation) {
    return Templates::Create(templateName, position, rotation);
}

}  // namespace sb
