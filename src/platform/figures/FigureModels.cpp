/*
 * Hands out figure models by name, building each on its first request. A miss in the one shared
 * map fetches the animations, reads the shape file up to a size limit, parses it against the
 * animations' skeleton and meshes it. A failed fetch, read or parse gives null instead of a model.
 */
#include "platform/figures/FigureModels.h"

#include "platform/figures/SculptMesh.h"
#include "platform/services/BoundedFile.h"
#include "platform/services/DataPaths.h"
#include "platform/services/DebugLog.h"

#include <map>
#include <memory>
#include <sstream>

namespace sb::figures {
namespace {

std::map<std::string, std::unique_ptr<FigureModel>, std::less<>>& Cache() {
    static std::map<std::string, std::unique_ptr<FigureModel>, std::less<>> cache;
    return cache;
}

std::unique_ptr<FigureModel> Load(std::string_view name) {
    const animation::FigureAnimations* animations = animation::FigureAnimationsFor(name);
    if (!animations) return nullptr;  // already said why
    const std::string path = DataPaths::Asset("figures/" + std::string(name) + ".json");
    // A shape is a few hundred parts at most.
    constexpr std::size_t kMaxShapeBytes = 1u << 20;
    const BoundedRead file = ReadBoundedFile(path, kMaxShapeBytes);
    if (!file.text) {
        Debug::Error(path + ": cannot be read: " + file.error + " (the figure is drawn in its primitive form)");
        return nullptr;
    }
    Sculpt sculpt;
    std::string error;
    if (!ParseSculpt(*file.text, path, animations->skeleton, sculpt, error)) {
        Debug::Error(error + " (the figure is drawn in its primitive form)");
        return nullptr;
    }
    auto model = std::make_unique<FigureModel>();
    model->animations = animations;
    model->mesh = MeshSculpt(sculpt);
    return model;
}

}  // namespace

const FigureModel* FigureModelFor(std::string_view name) {
    auto found = Cache().find(name);
    // A null from Load is stored too, so a figure that failed is neither read nor logged again.
    // Nothing here erases an entry, so returned pointers stay good as the map grows.
    if (found == Cache().end()) found = Cache().emplace(std::string(name), Load(name)).first;
    return found->second.get();
}

}  // namespace sb::figures
