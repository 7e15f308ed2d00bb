#include "world/Globals.h"

#include <string_view>
#include <utility>

#include "platform/engine/TypeRegistry.h"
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

// By value, as the console prints a result.
constexpr const char* kKindNames[] = {"CONCRETE", "BRICK", "DIRT",    "FLESH",   "FOLIAGE", "GLASS", "METAL", "MUD",
                                      "PAPER",    "PLASTER", "PLASTIC", "SAND", "STONE",   "WATER", "WOOD"};

// `call Globals.GetMaterialID NAME` classifies a material of that name; null stands for no material.
Value ClassifyByName(const std::vector<Value>& args) {
    const Value& name = args.at(0);
    SurfaceMaterial material{name.AsString()};
    const matID kind = Globals::GetMaterialID(name.IsNone() ? nullptr : &material);
    return Value(kKindNames[static_cast<int>(kind)]);
}

}  // namespace

void Globals::RegisterConsoleFunctions() { StaticFunctions::Add("Globals.GetMaterialID", {1, ClassifyByName}); }

Globals::matID Globals::GetMaterialID(const SurfaceMaterial* material) {
    if (!material) return matID::CONCRETE;
    Debug::Log(material->name);
    for (const auto& [name, kind] : kSurfaceNames)
        if (material->name == name) return kind;
    return matID::CONCRETE;
}

}  // namespace sb
