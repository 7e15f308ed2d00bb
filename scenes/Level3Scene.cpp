// The city level: the gorilla, its HUD and panels, the follow camera and the
// level controller on flat ground (scenes/Level3.json, shared by every city
// scene), with the city and the fifteen levels' content from the level file.
// What the files cannot say is wired here: the stick's calls into the
// gorilla, the radar's colour ramp and the minimap's ground features, the
// level roots the controller switches between.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/SceneNames.h"
#include "common/Tags.h"
#include "gameplay/InGameUIManager.h"
#include "gameplay/PlayerManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Templates.h"
#include "platform/packages/Joystick.h"
#include "platform/packages/MiniMapView.h"
#include "platform/services/DataPaths.h"
#include "radar/UIRadarV3.h"
#include "scenes/LevelLayout.h"
#include "scenes/RegisterScenes.h"
#include "scenes/SceneFile.h"

namespace sb {
namespace {

// What the builder steps hand each other.
struct LevelUnderConstruction {
    std::string layoutPath;
    LevelLayout layout;
    std::vector<Ref<GameObject>> roots;
};

GameObject* TopLevel(const std::vector<GameObject*>& objects, const std::string& name) {
    auto found = std::find_if(objects.begin(), objects.end(), [&](GameObject* o) { return o && o->name() == name; });
    return found == objects.end() ? nullptr : *found;
}

template <typename T>
T* HudPart(GameObject& hud, const char* name) {
    Transform* part = hud.transform().Find(name);
    return part ? part->gameObject().GetComponent<T>() : nullptr;
}

// The stick drives the gorilla through its manager: no drags while it attacks.
void WireJoystick(Joystick& joystick, PlayerManager& creature) {
    Ref<PlayerManager> owner = &creature;
    joystick.isLocked = [owner] { return owner && owner->isAttack; };
    joystick.onMoveStart = [owner] { if (owner) owner->MoveStart(); };
    joystick.onMoveEnd = [owner] { if (owner) owner->MoveStop(); };
    joystick.onRelease = [owner] { if (owner) owner->MoveStop(); };
}

// Set here until the files can write a list of records: the threat radar's
// blips run from red near the gorilla to amber far off, and the minimap draws
// the streets and the two kinds of block under its targets.
void ColourRadarAndMap(GameObject& hud) {
    if (auto* radar = HudPart<UIRadarV3>(hud, "ThreatRadar"))
        radar->SetGradient(Gradient({{0, {1, 0.15f, 0.1f, 1}}, {1, {1, 0.8f, 0.2f, 1}}}));
    if (auto* map = HudPart<MiniMapView>(hud, "MiniMap")) {
        map->ShowFeatures(Tags::kRoad, {0.42f, 0.42f, 0.45f, 1});
        map->ShowFeatures(Tags::kBuilding, {0.62f, 0.66f, 0.74f, 1});
        map->ShowFeatures(Tags::kSmallBuilding, {0.78f, 0.68f, 0.52f, 1});
    }
}

void BuildBase(LevelUnderConstruction& site) {
    const std::vector<GameObject*> objects = BuildSceneFile(SceneNames::kLevel3);
    GameObject* gorilla = TopLevel(objects, "Gorilla");
    GameObject* controller = TopLevel(objects, "InGameUIManager");
    GameObject* hud = TopLevel(objects, "HUD");
    if (!gorilla || !controller || !hud) return;  // a broken file is a fatal content error, already reported
    PlayerManager* creature = gorilla->GetComponent<PlayerManager>();
    if (auto* joystick = HudPart<Joystick>(*hud, "Joystick"); joystick && creature) WireJoystick(*joystick, *creature);
    ColourRadarAndMap(*hud);

    InGameUIManager* level = controller->GetComponent<InGameUIManager>();
    for (int n = 1; n <= kLevelCount; ++n) {
        GameObject& root = Engine::Get().CreateObject("Level" + std::to_string(n));
        root.SetActive(false);
        site.roots.emplace_back(&root);
        if (level) level->levelManager.emplace_back(&root);
    }
    if (Templates::Exists("AdsManager")) Instantiate("AdsManager", {}, {});
}

void BuildCity(LevelUnderConstruction& site) {
    if (site.layoutPath.empty()) return;
    site.layout = LoadLevelLayout(site.layoutPath);
    GameObject& city = Engine::Get().CreateObject("City");
    for (const ObjectNode& entry : site.layout.city) PlaceLayoutEntry(site.layout, entry, &city.transform());
}

void BuildContentRoot(LevelUnderConstruction& site, int level) {
    GameObject* root = site.roots.size() > static_cast<size_t>(level - 1) ? site.roots[level - 1].Get() : nullptr;
    if (!root) return;
    for (const ObjectNode& entry : site.layout.levels[static_cast<size_t>(level - 1)])
        PlaceLayoutEntry(site.layout, entry, &root->transform());
}

void BuildLevel3(SceneBuild& build) { BuildCityLevel(build, DataPaths::Asset("levels/level3.json").c_str()); }

}  // namespace

void BuildCityLevel(SceneBuild& build, const char* layoutPath) {
    auto site = std::make_shared<LevelUnderConstruction>();
    if (layoutPath) site->layoutPath = layoutPath;
    build.Step([site] { BuildBase(*site); });
    build.Step([site] { BuildCity(*site); });
    for (int n = 1; n <= kLevelCount; ++n) build.Step([site, n] { BuildContentRoot(*site, n); });
}

void RegisterLevel3Scene() {
    SceneCatalogue::Register(SceneNames::kLevel3, SceneNames::kLevel3Index, BuildLevel3);
}

}  // namespace sb
