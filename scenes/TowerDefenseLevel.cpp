#include "scenes/TowerDefenseLevel.h"

#include <algorithm>
#include <initializer_list>
#include <glm/vec2.hpp>
#include <memory>

#include "platform/packages/BuildManager.h"
#include "platform/packages/BuildManagerNodeUI.h"
#include "platform/packages/BuildManagerPointer.h"
#include "platform/physics/Collider.h"
#include "scenes/MenuWidgets.h"
#include "scenes/SceneFile.h"
#include "scenes/TowerDefenseTemplates.h"
#include "towerdefense/CameraController.h"
#include "towerdefense/CompleteLevel.h"
#include "towerdefense/GameManager.h"
#include "towerdefense/Node.h"
#include "towerdefense/PlayerStats.h"
#include "towerdefense/WaveSpawner.h"
#include "towerdefense/Waypoints.h"

namespace sb {
namespace {

using namespace MenuWidgets;
namespace Names = TowerDefenseTemplates;

constexpr float kCellPitch = 5;        // world units from one map cell to the next
constexpr float kWalkHeight = 0.9f;    // enemies, the spawn point and the waypoints
constexpr glm::vec4 kTileColour{0.55f, 0.58f, 0.62f, 1};

// What the later steps of a level's build wire to what the earlier ones made.
struct LevelParts {
    TowerDefenseLevel level;
    Ref<GameObject> start;
    Ref<WaveSpawner> spawner;
    Ref<GameManager> gameManager;
    Ref<BuildManager> buildManager;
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

void BuildGround(const std::vector<std::string>& map) {
    const glm::vec3 size{static_cast<float>(Columns(map)) * kCellPitch + 30, 1,
                         static_cast<float>(map.size()) * kCellPitch + 30};
    Prop("Ground", MeshShape::Box, {0.24f, 0.36f, 0.24f, 1}, {0, -0.5f, 0}, size);
}

void BuildTile(const std::vector<std::string>& map, glm::ivec2 at, int number) {
    GameObject& tile = Prop("Node" + std::to_string(number), MeshShape::Box, kTileColour,
                            CellCentre(map, at, 0.25f), {4, 0.5f, 4});
    tile.AddComponent<BoxCollider>().size = {4, 0.5f, 4};
    auto& node = tile.AddComponent<Node>();
    node.hoverColor = {0.75f, 0.85f, 0.75f, 1};
    node.notEnoughMoneyColor = {0.85f, 0.35f, 0.35f, 1};
    node.positionOffset = {0, 0.25f, 0};
}

void BuildCells(const std::vector<std::string>& map) {
    int tiles = 0;
    for (int row = 0; row < static_cast<int>(map.size()); ++row)
        for (int column = 0; column < static_cast<int>(Columns(map)); ++column) {
            const glm::ivec2 at{column, row};
            const char cell = Cell(map, at);
            if (cell == '#') BuildTile(map, at, ++tiles);
            else if (cell == '.' || cell == 'S' || cell == 'E')
                Prop("PathCell", MeshShape::Box, {0.72f, 0.64f, 0.48f, 1}, CellCentre(map, at, 0.02f),
                     {kCellPitch, 0.04f, kCellPitch});
        }
}

GameObject& BuildMarker(const std::vector<std::string>& map, char cell, const char* name, glm::vec4 colour) {
    glm::ivec2 at{0, 0};
    Find(map, cell, at);
    // The marker stands at walking height, where enemies appear or leave; its slab lies on the ground.
    GameObject& marker = Prop(name, MeshShape::Box, colour, CellCentre(map, at, kWalkHeight), {4.5f, 0.1f, 4.5f});
    marker.GetComponent<MeshRenderer>()->offset = {0, 0.08f - kWalkHeight, 0};
    return marker;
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

void BuildCamera(const std::vector<std::string>& map) {
    const float depth = static_cast<float>(map.size()) * kCellPitch;
    GameObject& camera = MainCamera({0, 40, -depth * 0.5f - 10}, {57, 0, 0});
    camera.AddComponent<CameraController>();
}

void BuildWorld(LevelParts& parts) {
    const std::vector<std::string>& map = parts.level.map;
    BuildGround(map);
    BuildCells(map);
    parts.start = &BuildMarker(map, 'S', "START", {0.3f, 0.8f, 0.35f, 1});
    BuildMarker(map, 'E', "END", {0.85f, 0.25f, 0.25f, 1});
    BuildWaypoints(map);
    BuildCamera(map);
}

// ---- the game master -------------------------------------------------------

void BuildGameMaster(LevelParts& parts) {
    GameObject& master = Engine::Get().CreateObject("GameMaster");
    auto& stats = master.AddComponent<PlayerStats>();
    stats.startMoney = parts.level.startMoney;
    stats.startLives = parts.level.startLives;
    auto& gameManager = master.AddComponent<GameManager>();
    auto& spawner = master.AddComponent<WaveSpawner>();
    spawner.waves = parts.level.waves;
    spawner.spawnPoint = parts.start;
    spawner.gameManager = &gameManager;
    auto& builder = master.AddComponent<BuildManager>();
    builder.buildEffect = {Names::kBuildEffect};
    builder.sellEffect = {Names::kSellEffect};
    builder.money = &PlayerStats::Money;
    master.AddComponent<BuildPointer>();
    parts.spawner = &spawner;
    parts.gameManager = &gameManager;
    parts.buildManager = &builder;
}

// ---- the screens -----------------------------------------------------------

// A part of the HUD by its path of names below it, shown or hidden.
GameObject* HudPart(GameObject& hud, std::initializer_list<const char*> path) {
    Transform* at = &hud.transform();
    for (const char* name : path) at = at ? at->Find(name) : nullptr;
    return at ? &at->gameObject() : nullptr;
}

template <typename T>
T* HudComponent(GameObject& hud, std::initializer_list<const char*> path) {
    GameObject* part = HudPart(hud, path);
    return part ? part->GetComponent<T>() : nullptr;
}

// The HUD and its panels are the file scenes/TDLevel.json, the same for every level; what
// differs by level, and the game master built from the level file, is wired here.
void BuildScreens(LevelParts& parts) {
    const std::vector<GameObject*> objects = BuildSceneFile(kTowerDefenseScreens);
    auto named = std::find_if(objects.begin(), objects.end(), [](GameObject* o) { return o && o->name() == "HUD"; });
    if (named == objects.end()) return;  // a broken file is a fatal content error, already reported
    GameObject* hud = *named;
    parts.spawner->waveCountdownText = HudComponent<Text>(*hud, {"WaveCountdownText"});
    parts.buildManager->nodeUI = hud->GetComponent<NodeUI>();
    parts.gameManager->gameOverUI = HudPart(*hud, {"GameOverUI"});
    parts.gameManager->completeLevelUI = HudPart(*hud, {"CompleteLevelUI"});
    if (auto* complete = HudComponent<CompleteLevel>(*hud, {"CompleteLevelUI", "Box"})) {
        complete->nextLevel = parts.level.nextLevel;
        complete->levelToUnlock = parts.level.levelToUnlock;
    }
}

}  // namespace

void BuildTowerDefenseLevel(SceneBuild& build, const TowerDefenseLevel& level) {
    auto parts = std::make_shared<LevelParts>();
    parts->level = level;
    build.Step([parts] { BuildWorld(*parts); });
    build.Step([parts] { BuildGameMaster(*parts); });
    build.Step([parts] { BuildScreens(*parts); });
}

}  // namespace sb
