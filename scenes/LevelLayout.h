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
// Each entry is an object node (scenes/ObjectNode.h) that places a template.  The file is
// read within limits (scenes/DataFile.h).  Every problem is an error line "FILE:LINE: ENTRY: what was expected";
// a level loaded from a file with any problem is a fatal content error (the
// program says it and stops), since a city missing its targets cannot be won.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/LevelCount.h"
#include "scenes/ObjectNode.h"

namespace sb {

class Transform;

struct LevelLayout {
    std::string file;
    std::vector<ObjectNode> city;
    std::array<std::vector<ObjectNode>, kLevelCount> levels;  // level n at n - 1
    std::vector<std::string> problems;  // every error line met while reading
    bool reportsFatal = false;          // loaded for a scene: placing problems are fatal too
};

// Never throw: what cannot be read is logged, kept in `problems` and left out.
// Loading (not parsing a text) also reports a file with problems as a fatal
// load error to the engine.
LevelLayout LoadLevelLayout(const std::string& path);
LevelLayout ParseLevelLayout(const std::string& text, const std::string& file);

// Reads the level file and places every entry off-stage, as a reload does before it starts
// a city scene anew: the problems met, each an error line; nothing fatal.
std::vector<std::string> TryLevelFile(const std::string& path);

// Creates the entry's template under `parent`; problems name the file and entry.
void PlaceLayoutEntry(const LevelLayout& layout, const ObjectNode& entry, Transform* parent);

}  // namespace sb

namespace sb {

class SceneBuild;

// The steps of a city level scene: the ground, the gorilla with its HUD and
// cameras and the level controller (Level3's scene file, which every city
// scene shares), then the shared city and one step for each of the fifteen
// content roots, so a background load shows its progress.  Without a layout
// file the city is empty (the sandbox).  Lives with the "Level3" scene, whose
// builder it is.
void BuildCityLevel(SceneBuild& build, const char* layoutPath);

}  // namespace sb
