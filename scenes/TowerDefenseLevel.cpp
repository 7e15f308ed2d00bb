#include "scenes/TowerDefenseLevel.h"

#include <algorithm>
#include <initializer_list>
#include <glm/vec2.hpp>
#include <memory>

#include "platform/engine/Templates.h"
#include "platform/packages/BuildManager.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/Application.h"
#include "scenes/SceneFile.h"
#include "scenes/TowerDefenseTemplates.h"
#include "towerdefense/CompleteLevel.h"
#include "towerdefense/PlayerStats.h"
#include "towerdefense/WaveSpawner.h"
#include "towerdefense/Waypoints.h"

namespace sb {
namespace {

namespace Names = TowerDefenseTemplates;

// The map's pieces are the templates of templates/towerdefense.json; what is C++ here is
// reading the map: where each piece goes and the path the enemies walk.
constexpr float kCellPitch = 5;        // world units from one map cell to the next
constexpr float kWalkHeight = 0.9f;    // enemies, the spawn point and the waypoints
constexpr float kTileHeight = 0.25f;   // a build tile's centre: it stands on the ground
constexpr float kPathHeight = 0.02f;   // a path cell's centre: just above the ground

// What the later steps of a level's build wire to what the earlier ones made.
struct LevelParts {
    TowerDefenseLevel level;
    Ref<GameObject> start;
    std::vector<Ref<GameObject>> screens;  // the top-level objects of the shared scene file
};

char Cell(const std::vector<std::string>& map, glm::ivec2 at) {
    if (at.y < 0 || at.y >= static_cast<int>(map.size())) return ' ';
    const std::string& row = map[static_cast<size_t>(at.y)];
    return at.x >= 0 && at.x < static_cast<int>(row.size()) ? row[static_cast<size_t>(at.x)] : ' ';
}

bool Find(const std::vector<std::string>& map, char wanted, glm::ivec2& at) {
    for (int row = 0; row < static_cast<int>(map.size()); ++row)
        for (int column = 0; column < static_cast<int>(map[static_cast<size_t>(row)].size()); ++column)
            if (Cell(map, {column, row}) == wanted) {
                at = {column, row};
                return true;
            }
    return false;
}

size_t Columns(const std::vector<std::string>& map) {
    size_t widest = 0;
    for (const std::string& row : map) widest = std::max(widest, row.size());
    return widest;
}

// The map is centred on the world origin; its first row lies furthest away (+z).
glm::vec3 CellCentre(const std::vector<std::string>& map, glm::ivec2 at, float height) {
    const float columns = static_cast<float>(Columns(map));
    const float rows = static_cast<float>(map.size());
    return {(static_cast<float>(at.x) - (columns - 1) / 2) * kCellPitch, height,
            ((rows - 1) / 2 - static_cast<float>(at.y)) * kCellPitch};
}

// ---- the world ---------------------------------------------------------------

// One piece of the map from its template, under its own name; null (the template file says
// why) when the template is missing.
GameObject* Piece(const char* templateName, const std::string& name, const glm::vec3& position) {
    GameObject* piece = Instantiate(templateName, position, glm::quat(1, 0, 0, 0));
    if (piece) piece->SetName(name);
    return piece;
}

void BuildGround(const std::vector<std::string>& map) {
    GameObject* ground = Piece(Names::kGround, "Ground", {0, -0.5f, 0});
    if (MeshRenderer* look = ground ? ground->GetComponent<MeshRenderer>() : nullptr)
        look->SetSize({static_cast<float>(Columns(map)) * kCellPitch + 30, 1,
                       static_cast<float>(map.size()) * kCellPitch + 30});
}

// A path cell covers its whole cell, so the path is one strip; its template gives its look.
void BuildPathCell(const glm::vec3& centre) {
    GameObject* cell = Piece(Names::kPathCell, "PathCell", centre);
    if (MeshRenderer* look = cell ? cell->GetComponent<MeshRenderer>() : nullptr)
        look->SetSize({kCellPitch, look->size().y, kCellPitch});
}

void BuildCells(const std::vector<std::string>& map) {
    int tiles = 0;
    for (int row = 0; row < static_cast<int>(map.size()); ++row)
        for (int column = 0; column < static_cast<int>(Columns(map)); ++column) {
            const glm::ivec2 at{column, row};
            const char cell = Cell(map, at);
            if (cell == '#')
                Piece(Names::kNodeTile, "Node" + std::to_string(++tiles), CellCentre(map, at, kTileHeight));
            else if (cell == '.' || cell == 'S' || cell == 'E')
                BuildPathCell(CellCentre(map, at, kPathHeight));
        }
}

// A marker stands at walking height, where enemies appear or leave; its template lays its
// slab on the ground.
GameObject* BuildMarker(const std::vector<std::string>& map, char cell, const char* templateName, const char* name) {
    glm::ivec2 at{0, 0};
    Find(map, cell, at);
    return Piece(templateName, name, CellCentre(map, at, kWalkHeight));
}

// The turning points of the map's path from 'S' to 'E', ending at 'E', as (column, row).
std::vector<glm::ivec2> PathCorners(const std::vector<std::string>& map) {
    std::vector<glm::ivec2> corners;
    glm::ivec2 at{0, 0};
    if (!Find(map, 'S', at)) return corners;
    const glm::ivec2 steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    glm::ivec2 heading{0, 0};
    glm::ivec2 cameFrom = at;
    // A path never visits more cells than the map has, whatever loops a careless map draws.
    const size_t cells = map.size() * Columns(map);
    for (size_t walked = 0; walked < cells; ++walked) {
        bool moved = false;
        // Keep going straight where the path allows, so only real turns become waypoints.
        glm::ivec2 order[5] = {heading, steps[0], steps[1], steps[2], steps[3]};
        for (glm::ivec2 step : order) {
            const glm::ivec2 next = at + step;
            if (step == glm::ivec2{0, 0} || next == cameFrom) continue;
            const char cell = Cell(map, next);
            if (cell != '.' && cell != 'E') continue;
            if (heading != glm::ivec2{0, 0} && step != heading) corners.push_back(at);
            cameFrom = at;
            at = next;
            heading = step;
            moved = true;
            break;
        }
        if (!moved || Cell(map, at) == 'E') break;
    }
    corners.push_back(at);
    return corners;
}

void BuildWaypoints(const std::vector<std::string>& map) {
    GameObject& path = Engine::Get().CreateObject("Waypoints");
    path.AddComponent<Waypoints>();
    int number = 0;
    for (glm::ivec2 corner : PathCorners(map)) {
        GameObject& point = Engine::Get().CreateObject("Waypoint" + std::to_string(number++), &path.transform());
        point.transform().SetPosition(CellCentre(map, corner, kWalkHeight));
    }
}

void BuildWorld(LevelParts& parts) {
    const std::vector<std::string>& map = parts.level.map;
    BuildGround(map);
    BuildCells(map);
    parts.start = BuildMarker(map, 'S', Names::kStartMarker, "START");
    BuildMarker(map, 'E', Names::kEndMarker, "END");
    BuildWaypoints(map);
}

// ---- the screens and the game master ------------------------------------------

// The overhead camera, the HUD, its panels and the game master wired to them are the file
// scenes/TDLevel.json, the same for every level.
void BuildScreens(LevelParts& parts) {
    for (GameObject* object : BuildSceneFile(kTowerDefenseScreens)) parts.screens.emplace_back(object);
}

GameObject* ScreenObject(const LevelParts& parts, const char* top, std::initializer_list<const char*> path = {}) {
    for (const Ref<GameObject>& object : parts.screens) {
        if (!object || object->name() != top) continue;
        Transform* at = &object->transform();
        for (const char* name : path) at = at ? at->Find(name) : nullptr;
        return at ? &at->gameObject() : nullptr;
    }
    return nullptr;
}

template <typename T>
T* ScreenComponent(const LevelParts& parts, const char* top, std::initializer_list<const char*> path = {}) {
    GameObject* object = ScreenObject(parts, top, path);
    return object ? object->GetComponent<T>() : nullptr;
}

// The file places the camera from the middle of the map's near edge; the map's depth says
// where that edge is.
void PlaceCamera(Transform& camera, const std::vector<std::string>& map) {
    const float depth = static_cast<float>(map.size()) * kCellPitch;
    camera.SetPosition(camera.Position() + glm::vec3(0, 0, -depth * 0.5f));
}

// What differs by level: the purse, the waves and where they come in, what completing it does,
// and where the camera stands.
void ApplyLevel(LevelParts& parts) {
    if (parts.screens.empty()) return;  // a broken file is a fatal content error, already reported
    auto* stats = ScreenComponent<PlayerStats>(parts, "GameMaster");
    auto* spawner = ScreenComponent<WaveSpawner>(parts, "GameMaster");
    auto* builder = ScreenComponent<BuildManager>(parts, "GameMaster");
    auto* complete = ScreenComponent<CompleteLevel>(parts, "HUD", {"CompleteLevelUI", "Box"});
    GameObject* camera = ScreenObject(parts, "Main Camera");
    if (!stats || !spawner || !builder || !complete || !camera) {
        Application::FailContent(SceneFilePath(kTowerDefenseScreens) +
                                 ": expected a GameMaster with a PlayerStats, a WaveSpawner and a BuildManager, "
                                 "a HUD with CompleteLevelUI/Box holding a CompleteLevel, and a Main Camera");
        return;
    }
    PlaceCamera(camera->transform(), parts.level.map);
    stats->startMoney = parts.level.startMoney;
    stats->startLives = parts.level.startLives;
    spawner->waves = parts.level.waves;
    spawner->spawnPoint = parts.start;
    builder->money = &PlayerStats::Money;
    complete->nextLevel = parts.level.nextLevel;
    complete->levelToUnlock = parts.level.levelToUnlock;
}

}  // namespace

void BuildTowerDefenseLevel(SceneBuild& build, const TowerDefenseLevel& level) {
    auto parts = std::make_shared<LevelParts>();
    parts->level = level;
    build.Step([parts] { BuildWorld(*parts); });
    build.Step([parts] { BuildScreens(*parts); });
    build.Step([parts] { ApplyLevel(*parts); });
}

}  // namespace sb
