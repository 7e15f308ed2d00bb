#include "world/Globals.h"

#include <string_view>
#include <utility>

#include "platform/services/DebugLog.h"

namespace sb {
namespace {

using matID = Globals::matID;

// In the order the names are tried; the first match wins.
constexpr std::pair<std::string_view, matID> kSurfaceNames[] = {
    {"Concrete", matID::CONCRETE}, {"Dirt", matID::DIRT},         {"Grass", matID::DIRT},
    {"Sand", matID::SAND},         {"Stone", matID::STONE},       {"Brick", matID::BRICK},
    {"Mud", matID::MUD},           {"Flesh", matID::FLESH},       {"Foliage", matID::FOLIAGE},
    {"Glass", matID::GLASS},       {"CarGlass", matID::GLASS},    {"Metal", matID::METAL},
    {"CarMaterial", matID::METAL}, {"Paper", matID::PAPER},       {"Plaster", matID::PLASTER},
    {"Plastic", matID::PLASTIC},   {"Water", matID::WATER},       {"Wood", matID::WOOD},
};

}  // namespace

Globals::matID Globals::GetMaterialID(const SurfaceMaterial* material) {
    if (!material) return matID::CONCRETE;
    Debug::Log(material->name);
    for (const auto& [name, kind] : kSurfaceNames)
        if (material->name == name) return kind;
    return matID::CONCRETE;
}

}  // namespace sb
