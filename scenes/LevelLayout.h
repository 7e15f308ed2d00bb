// The city levels as data: where each building, vehicle, person and target
// stands, read from a JSON file under assets/levels/.  The shared part of the
// city is always there; each of the fifteen levels adds its own content root.
//
//   { "city":   [ ENTRY, ... ],
//     "levels": [ { "level": 1, "objects": [ ENTRY, ... ] }, ... ] }
//   ENTRY: { "template": "Building", "position": [x, y, z],
//            "yaw": 90, "name": "Tower", "scale": [x, y, z],
//            "add": ["BuildingDetection", "MapMarker"],
//            "set": { "RoamAnim1.DistanceToFind": 12 } }
//
// A bad file is reported line by line in the debug log (file, entry, what
// was expected) and the level builds from whatever entries are sound.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/Value.h"

namespace sb {

class Transform;

struct LayoutEntry {
    std::string where;         // "levels[2].objects[4]", for messages
    std::string templateName;
    glm::vec3 position{0};
    float yaw = 0;
    glm::vec3 scale{1};
    std::string name;
    std::vector<std::string> add;                      // component types to add
    std::vector<std::pair<std::string, Value>> set;    // "Type.field" = value
};

inline constexpr int kLevelCount = 15;

struct LevelLayout {
    std::string file;
    std::vector<LayoutEntry> city;
    std::array<std::vector<LayoutEntry>, kLevelCount> levels;  // level n at n - 1
};

// Never fails: what cannot be read is logged and left out.
LevelLayout LoadLevelLayout(const std::string& path);
LevelLayout ParseLevelLayout(const std::string& text, const std::string& file);

// Creates the entry's template under `parent`; problems name the file and entry.
void PlaceLayoutEntry(const LevelLayout& layout, const LayoutEntry& entry, Transform* parent);

}  // namespace sb

namespace sb {

class SceneBuild;

// The steps of a city level scene: the ground, the gorilla with its HUD and
// cameras, the level controller, then the shared city and one step for each
// of the fifteen content roots, so a background load shows its progress.
// Without a layout file the city is empty (the sandbox).  Lives with the
// "Level3" scene, whose builder it is.
void BuildCityLevel(SceneBuild& build, const char* layoutPath);

}  // namespace sb
