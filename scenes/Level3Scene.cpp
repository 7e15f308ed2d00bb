// The city level: the gorilla, its HUD and panels, the follow camera and the
// level controller on flat ground (scenes/Level3.json, shared by every city
// scene), with the city and the fifteen levels' content from the level file.
// What the files cannot say is wired here: the stick's calls into the
// gorilla and the level roots the controller switches between.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/SceneNames.h"
#include "gameplay/InGameUIManager.h"
#include "gameplay/PlayerManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Templates.h"
#include "platform/packages/Joystick.h"
#include "platform/services/DataPaths.h"
#include "platform/services/DebugLog.h"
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

// A top-level object of the scene file the wiring below needs.  The file's own references
// name all three, so a file without one has already been reported as broken; this says
// which wiring is left out.
GameObject* TopLevel(const std::vector<GameObject*>& objects, const std::string& name) {
    auto found = std::find_if(objects.begin(), objects.end(), [&](GameObject* o) { return o && o->name() == name; });
    if (found != objects.end()) return *found;
    if (!objects.empty())
        Debug::Error("City level: " + SceneFilePath(SceneNames::kLevel3) + " has no top-level object named \"" + name +
                     "\"; the level goes on without what is wired to it");
    return nullptr;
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

void BuildBase(LevelUnderConstruction& site) {
    const std::vector<GameObject*> objects = BuildSceneFile(SceneNames::kLevel3);
    GameObject* gorilla = TopLevel(objects, "Gorilla");
    GameObject* controller = TopLevel(objects, "InGameUIManager");
    GameObject* hud = TopLevel(objects, "HUD");
    PlayerManager* creature = gorilla ? gorilla->GetComponent<PlayerManager>() : nullptr;
    if (Joystick* joystick = hud ? HudPart<Joystick>(*hud, "Joystick") : nullptr; joystick && creature)
        WireJoystick(*joystick, *creature);

    InGameUIManager* level = controller ? controller->GetComponent<InGameUIManager>() : nullptr;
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
