// The city level: the gorilla, its HUD and the level controller on flat
// ground, with the city and the fifteen levels' content from the level file.
#include <algorithm>
#include <memory>
#include <string>

#include "cameras/SmooothCamera.h"
#include "common/SceneNames.h"
#include "common/Tags.h"
#include "gameplay/ClockAlarm.h"
#include "gameplay/InGameUIManager.h"
#include "gameplay/PlayerManager.h"
#include "gameplay/ResultSummary.h"
#include "gameplay/TargetBeacons.h"
#include "gameplay/TargetManager.h"
#include "gameplay/TaskManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Templates.h"
#include "platform/packages/Joystick.h"
#include "platform/packages/MiniMapView.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/DataPaths.h"
#include "platform/ui/FillOverTime.h"
#include "radar/UIRadarV3.h"
#include "scenes/LevelLayout.h"
#include "scenes/MenuWidgets.h"
#include "scenes/RegisterScenes.h"
#include "world/LOD.h"

namespace sb {
namespace {

using MenuWidgets::Spot;

const glm::vec4 kPanelColour{0.05f, 0.07f, 0.1f, 0.88f};
const glm::vec4 kAttackColour{0.8f, 0.25f, 0.15f, 1};
const glm::vec4 kSpecialColour{0.95f, 0.65f, 0.1f, 1};
const glm::vec4 kGoodColour{0.2f, 0.65f, 0.3f, 1};
const glm::vec4 kQuietColour{0.4f, 0.4f, 0.45f, 1};

// What the builder steps hand each other.
struct LevelUnderConstruction {
    std::string layoutPath;
    LevelLayout layout;
    Ref<GameObject> gorilla;
    Ref<InGameUIManager> level;
    std::vector<Ref<GameObject>> roots;
};

void BuildGround() {
    GameObject& ground = Engine::Get().CreateObject("Ground");
    ground.AddComponent<GroundCollider>();
    ground.AddComponent<MeshRenderer>().Set(MeshShape::Plane, {0.42f, 0.46f, 0.36f, 1}, {40, 1, 40}).surface =
        MeshSurface::Ground;
}

GameObject& BuildFollowCamera(GameObject& gorilla) {
    // Ten metres behind the gorilla and eleven up, looking at the street ahead of it.
    GameObject& camera = MenuWidgets::MainCamera({0, 11.5f, -10}, {24, 0, 0});
    auto& follow = camera.AddComponent<SmooothCamera>();
    follow.distance = 22;
    follow.height = 10;
    if (Transform* lookAt = gorilla.transform().Find("CamLookAt")) follow.target = &lookAt->gameObject();
    return camera;
}

// A kit button pressed by its name, polled by the gorilla each frame.
GameObject& PolledButton(GameObject& canvas, const char* name, const char* caption, const char* buttonName,
                         const Spot& place, glm::vec4 colour) {
    GameObject& o = MenuWidgets::TextButton(canvas, name, caption, place, colour).gameObject();
    o.AddComponent<JoystickButton>().buttonName = buttonName;
    return o;
}

glm::vec4 Dimmed(glm::vec4 colour) { return {glm::vec3(colour) * 0.45f, colour.a * 0.7f}; }

// The stick's pad with its knob in the middle.  The stand-in lies over the
// live stick, so it is drawn as a dark veil with a grey knob: the stick dimmed.
GameObject& StickPicture(GameObject& canvas, const char* name, const Spot& place, bool inert) {
    const glm::vec4 padColour = inert ? glm::vec4{0.05f, 0.05f, 0.05f, 0.45f} : glm::vec4{1, 1, 1, 0.18f};
    const glm::vec4 knobColour = inert ? glm::vec4{0.45f, 0.45f, 0.45f, 0.9f} : glm::vec4{1, 1, 1, 0.45f};
    GameObject& pad = MenuWidgets::Panel(canvas, name, place, padColour);
    GameObject& knob = MenuWidgets::Panel(pad, std::string(name) + "Knob", {{0.5f, 0.5f}, {0, 0}, {90, 90}}, knobColour);
    knob.GetComponent<Image>()->raycastTarget = false;
    return pad;
}

// An attack button as it looks while the attack runs: dimmed, not pressable,
// with a ring filling up over the second the attack lasts.
void InertAttackButton(GameObject& holder, const char* name, const char* caption, const Spot& place) {
    GameObject& face = MenuWidgets::Panel(holder, name, place, Dimmed(kAttackColour));
    face.GetComponent<Image>()->raycastTarget = false;
    MenuWidgets::Label(face, std::string(name) + "Label", caption, {{0.5f, 0.5f}, {0, 0}, place.size}, 26,
                       Dimmed(MenuWidgets::Palette::kInk));
    GameObject& ring = MenuWidgets::Panel(face, std::string(name) + "Cooldown", {{0.5f, 0.5f}, {0, 0}, place.size},
                                          {1, 1, 1, 0.75f});
    Image& image = *ring.GetComponent<Image>();
    image.ring = true;
    image.raycastTarget = false;
    ring.AddComponent<FillOverTime>().duration = 1;
}

void BuildCreatureHud(GameObject& canvas, PlayerManager& creature, GameObject& gorilla) {
    MenuWidgets::Panel(canvas, "PowerBarFrame", {{0, 0}, {20, 20}, {320, 30}}, {0.1f, 0.1f, 0.1f, 0.8f});
    Image& bar = *MenuWidgets::Panel(canvas, "FilledPower", {{0, 0}, {25, 25}, {310, 20}}, {0.85f, 0.15f, 0.15f, 1}).GetComponent<Image>();
    creature.FilledPower = &bar;

    const Spot stick{{0, 1}, {40, -40}, {220, 220}};
    GameObject& joystickPad = StickPicture(canvas, "Joystick", stick, false);
    auto& joystick = joystickPad.AddComponent<Joystick>();
    joystick.knob = joystickPad.transform().Find("JoystickKnob")->gameObject().GetComponent<RectTransform>();
    joystick.moved = &gorilla;
    Ref<PlayerManager> owner = &creature;
    joystick.isLocked = [owner] { return owner && owner->isAttack; };
    joystick.onMoveStart = [owner] { if (owner) owner->MoveStart(); };
    joystick.onMoveEnd = [owner] { if (owner) owner->MoveStop(); };
    joystick.onRelease = [owner] { if (owner) owner->MoveStop(); };
    GameObject& inertStick = StickPicture(canvas, "DummyJoystick", stick, true);
    inertStick.GetComponent<Image>()->raycastTarget = false;
    inertStick.SetActive(false);
    creature.DummyJoystick = &inertStick;

    // The two attack buttons, and their stand-ins in the same places: the
    // holder spans both, anchored where they are.
    const Spot smash{{1, 1}, {-200, -40}, {130, 130}};
    const Spot swipe{{1, 1}, {-40, -150}, {130, 130}};
    creature.Attack1 = &PolledButton(canvas, "Attack1", "SMASH", "Attack1", smash, kAttackColour);
    creature.Attack2 = &PolledButton(canvas, "Attack2", "SWIPE", "Attack2", swipe, kAttackColour);
    GameObject& inert = MenuWidgets::Panel(canvas, "dummyButtons", {{1, 1}, {-40, -40}, {290, 240}},
                                           MenuWidgets::Palette::kClear);
    InertAttackButton(inert, "DummySmash", "SMASH", {{1, 1}, {-160, 0}, smash.size});
    InertAttackButton(inert, "DummySwipe", "SWIPE", {{1, 1}, {0, -110}, swipe.size});
    inert.SetActive(false);
    creature.dummyButtons = &inert;

    creature.Attack3 = &PolledButton(canvas, "Attack3", "LEAP", "SpecialAttack", {{1, 1}, {-40, -300}, {130, 100}},
                                     kSpecialColour);
    Button& watch = MenuWidgets::TextButton(canvas, "AttackVideowatch", "+2 LEAPS", {{1, 1}, {-40, -300}, {160, 100}},
                                    kGoodColour);
    watch.OnClick(creature, "WatchVidTOEarnEffect");
    watch.gameObject().SetActive(false);
    creature.AttackVideowatch = &watch.gameObject();
    creature.GorillaSpecialEffectCount =
        &MenuWidgets::Label(canvas, "GorillaSpecialEffectCount", "", {{1, 1}, {-175, -370}, {60, 40}}, 30);
}

// A hidden screen over the HUD: a dim backdrop, and on it a box with a title
// and a row of buttons bound to the controller.
GameObject& ResultPanel(GameObject& canvas, InGameUIManager& level, const char* name, const char* title,
                        std::initializer_list<std::pair<const char*, const char*>> buttons) {
    GameObject& screen = MenuWidgets::Modal(canvas, name);
    const float spacing = 164;
    const float width = std::max(700.0f, spacing * static_cast<float>(buttons.size()) + 40);
    GameObject& box = MenuWidgets::Panel(screen, std::string(name) + " Box", {{0.5f, 0.5f}, {0, 0}, {width, 360}},
                                         kPanelColour);
    MenuWidgets::Label(box, std::string(name) + " Title", title, {{0.5f, 0}, {0, 40}, {640, 80}}, 56);
    float x = -spacing * static_cast<float>(buttons.size() - 1) / 2;
    for (auto [caption, operation] : buttons) {
        MenuWidgets::TextButton(box, operation, caption, {{0.5f, 1}, {x, -50}, {150, 70}}, MenuWidgets::Palette::kAction)
            .OnClick(level, operation);
        x += spacing;
    }
    MenuWidgets::Navigable(screen);  // Escape stays the level's pause key
    screen.SetActive(false);
    return screen;
}

// The threat radar: over the whole HUD, beneath its buttons, it marks every
// missile launcher where the follow camera sees it, larger and redder the
// nearer it is, fading out towards the screen's edges.
void BuildThreatRadar(GameObject& canvas, Camera& camera) {
    GameObject& element = MenuWidgets::Cover(canvas, "ThreatRadar", MenuWidgets::Palette::kClear);
    UIRadarV3& radar = element.AddComponent<UIRadarV3>();
    radar.m_Camera = &camera;
    radar.m_Tag = Tags::kMissileLauncher;
    radar.m_Sprite = "RadarBlip";
    radar.m_BaseSize = {40, 40};
    radar.SetDistances(6, 70);
    radar.SetScales(1, 0.45f);
    radar.SetGradient(Gradient({{0, {1, 0.15f, 0.1f, 1}}, {1, {1, 0.8f, 0.2f, 1}}}));
    radar.SetRotation(6, 1, UIRadarV3::RotationSpeedMode::OverDistance);
    radar.SetLerpsUsage(true);
    radar.SetLerpsUsage(false, true, true, false, true);
    radar.SetLerpsSpeeds(12, 5, 8, 4, 5);
    radar.m_UseAlphaBlending = true;
    radar.m_AlphaStartPercentage = 0.1f;
    radar.m_MaxAlpha = 0.85f;
}

// A beacon over every standing target, over the city and under the buttons.
void BuildTargetBeacons(GameObject& canvas, Camera& camera, GameObject& gorilla) {
    GameObject& element = MenuWidgets::Cover(canvas, "TargetBeacons", MenuWidgets::Palette::kClear);
    auto& beacons = element.AddComponent<TargetBeacons>();
    beacons.camera = &camera;
    beacons.measuredFrom = &gorilla;
}

// An arrow on the ground round the gorilla's feet that the target manager
// turns toward the next target: a shaft and a head a few metres out.
void BuildTargetPointer(GameObject& gorilla) {
    GameObject& pointer = Engine::Get().CreateObject("TargetPointer", &gorilla.transform());
    pointer.transform().SetLocalPosition({0, 0.2f, 0});
    const glm::vec4 colour{1, 0.82f, 0.2f, 1};
    auto piece = [&](const char* name, glm::vec3 at, float yaw, glm::vec3 size) {
        GameObject& part = Engine::Get().CreateObject(name, &pointer.transform());
        part.transform().SetLocalPosition(at);
        part.transform().SetLocalEulerAngles({0, yaw, 0});
        part.AddComponent<MeshRenderer>().Set(MeshShape::Box, colour, size);
    };
    piece("TargetPointer Shaft", {0, 0, 5.0f}, 0, {0.4f, 0.08f, 1.8f});
    piece("TargetPointer Head L", {-0.33f, 0, 5.7f}, 40, {0.4f, 0.08f, 1.1f});
    piece("TargetPointer Head R", {0.33f, 0, 5.7f}, -40, {0.4f, 0.08f, 1.1f});
    Engine::Get().CreateObject("TargetManager").AddComponent<TargetManager>().TargetList = &pointer;
}

void BuildLevelHud(GameObject& canvas, InGameUIManager& level) {
    level.TargetTex = &MenuWidgets::Label(canvas, "TargetTex", "", {{0.5f, 0}, {-110, 20}, {220, 50}}, 34);
    level.TimerTex = &MenuWidgets::Label(canvas, "TimerTex", "", {{0.5f, 0}, {110, 20}, {160, 50}}, 34);
    MenuWidgets::TextButton(canvas, "PauseButton", "II", {{0, 0}, {20, 64}, {60, 60}}, kQuietColour).OnClick(level, "PausePress");

    level.PauseScreen = &ResultPanel(canvas, level, "PauseScreen", "PAUSED",
                                     {{"RESUME", "ResumePress"}, {"RETRY", "RetryPress"}, {"HOME", "HomePress"}});
    level.WinScreen = &ResultPanel(canvas, level, "WinScreen", "LEVEL COMPLETE",
                                   {{"NEXT", "NextLevel"}, {"RETRY", "RetryPress"}, {"REPLAY", "ReplayPress"},
                                    {"HOME", "HomePress"}, {"RATE US", "RateUsPress"}});
    level.LooseScreen = &ResultPanel(canvas, level, "LooseScreen", "LEVEL FAILED",
                                     {{"RETRY", "RetryPress"}, {"REPLAY", "ReplayPress"}, {"HOME", "HomePress"},
                                      {"MORE GAMES", "MoreGames"}});
    level.TimePower = &ResultPanel(canvas, level, "TimePower", "NEED MORE TIME?",
                                   {{"WATCH", "WatchVideoTimer"}, {"NO THANKS", "CloseHealthTimerPopup"}});
    level.HealthPower = &ResultPanel(canvas, level, "HealthPower", "REFILL HEALTH?",
                                     {{"WATCH", "WatchVideoForHealth"}, {"NO THANKS", "CloseHealthTimerPopup"}});
}

// The minimap in the HUD's top-right corner: the streets and blocks around
// the gorilla, north up, with every target still standing.
void BuildMiniMap(GameObject& canvas, GameObject& gorilla) {
    GameObject& minimap = MenuWidgets::Panel(canvas, "MiniMap", {{1, 0}, {-20, 20}, {200, 200}}, {0.16f, 0.24f, 0.16f, 0.8f});
    minimap.SetTag(Tags::kMiniMap);
    auto& map = minimap.AddComponent<MiniMapView>();
    map.player = &gorilla;
    map.ShowFeatures(Tags::kRoad, {0.42f, 0.42f, 0.45f, 1});
    map.ShowFeatures(Tags::kBuilding, {0.62f, 0.66f, 0.74f, 1});
    map.ShowFeatures(Tags::kSmallBuilding, {0.78f, 0.68f, 0.52f, 1});
}

// Small captions over the target and clock labels, and the clock's warning
// colour in its last seconds.
void BuildHudCaptions(GameObject& canvas, InGameUIManager& level) {
    MenuWidgets::Label(canvas, "TargetCaption", "TARGETS", {{0.5f, 0}, {-110, 2}, {220, 22}}, 18,
                       MenuWidgets::Palette::kMutedInk);
    MenuWidgets::Label(canvas, "TimerCaption", "TIME", {{0.5f, 0}, {110, 2}, {160, 22}}, 18,
                       MenuWidgets::Palette::kMutedInk);
    canvas.AddComponent<ClockAlarm>().label = level.TimerTex;
}

// The box in the middle of a result screen's backdrop.
GameObject& ResultBox(GameObject& screen) {
    Transform* box = screen.transform().Find(screen.name() + " Box");
    return box ? box->gameObject() : screen;
}

// What the result panels say: the coins and time of a win, the reason of a fail.
void BuildResultDetails(InGameUIManager& level) {
    if (GameObject* win = level.WinScreen.Get()) {
        auto& summary = win->AddComponent<ResultSummary>();
        GameObject& box = ResultBox(*win);
        summary.WinCoins = &MenuWidgets::Label(box, "WinCoins", "", {{0.5f, 0}, {0, 130}, {400, 64}}, 52,
                                               MenuWidgets::Palette::kGold);
        summary.WinTime = &MenuWidgets::Label(box, "WinTime", "", {{0.5f, 0}, {0, 196}, {400, 40}}, 28,
                                              MenuWidgets::Palette::kMutedInk);
    }
    if (GameObject* fail = level.LooseScreen.Get()) {
        fail->AddComponent<ResultSummary>().FailReason =
            &MenuWidgets::Label(ResultBox(*fail), "FailReason", "", {{0.5f, 0}, {0, 140}, {500, 64}}, 48,
                                MenuWidgets::Palette::kAlert);
    }
}

void BuildBase(LevelUnderConstruction& site) {
    BuildGround();
    GameObject* gorilla = Instantiate("Player", {0, 0, 0}, glm::quat(1, 0, 0, 0));
    if (!gorilla) return;
    site.gorilla = gorilla;
    PlayerManager& creature = *gorilla->GetComponent<PlayerManager>();
    GameObject& followCamera = BuildFollowCamera(*gorilla);
    creature.CameraMain = &followCamera;

    GameObject& controller = Engine::Get().CreateObject("InGameUIManager");
    InGameUIManager& level = controller.AddComponent<InGameUIManager>();
    controller.AddComponent<TaskManager>();
    site.level = &level;

    GameObject& canvas = MenuWidgets::Canvas("HUD");
    BuildThreatRadar(canvas, *followCamera.GetComponent<Camera>());
    BuildTargetBeacons(canvas, *followCamera.GetComponent<Camera>(), *gorilla);
    BuildTargetPointer(*gorilla);
    BuildLevelHud(canvas, level);
    BuildMiniMap(canvas, *gorilla);
    BuildHudCaptions(canvas, level);
    BuildResultDetails(level);
    BuildCreatureHud(canvas, creature, *gorilla);
    MenuWidgets::LinkNoticeBar(canvas);

    for (int n = 1; n <= kLevelCount; ++n) {
        GameObject& root = Engine::Get().CreateObject("Level" + std::to_string(n));
        root.SetActive(false);
        site.roots.emplace_back(&root);
        level.levelManager.emplace_back(&root);
    }
    if (Templates::Exists("AdsManager")) Instantiate("AdsManager", {}, {});
}

// Street furniture along the boulevard, in three stretches.  Each stretch is
// a detail zone: its lamps and benches are only there while the gorilla is
// in it.
struct DetailStretch {
    const char* name;
    float centreZ;
};
constexpr DetailStretch kDetailStretches[] = {{"South", -22}, {"Centre", 0}, {"North", 22}};
constexpr float kStretchLength = 22;
constexpr float kKerbX = 9.5f;

// A box standing on the pavement; no collider, so it is scenery only.
GameObject& StreetProp(GameObject& group, const std::string& name, glm::vec4 colour, glm::vec3 at, glm::vec3 size) {
    GameObject& prop = Engine::Get().CreateObject(name, &group.transform());
    prop.transform().SetLocalPosition(at);
    prop.AddComponent<MeshRenderer>().Set(MeshShape::Box, colour, size).offset = {0, size.y / 2, 0};
    return prop;
}

void BuildDetailStretch(GameObject& city, const DetailStretch& stretch) {
    GameObject& zone = Engine::Get().CreateObject(std::string("StreetDetail ") + stretch.name, &city.transform());
    zone.transform().SetPosition({0, 0, stretch.centreZ});
    auto& volume = zone.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.size = {2 * kKerbX + 6, 10, kStretchLength};
    volume.center = {0, 5, 0};

    GameObject& group = Engine::Get().CreateObject(std::string(stretch.name) + " Detail", &zone.transform());
    for (int i = 0; i < 4; ++i) {
        const float z = -kStretchLength / 2 + 2.75f + 5.5f * static_cast<float>(i);
        for (float side : {-1.0f, 1.0f}) {
            const std::string where = std::to_string(i) + (side < 0 ? "W" : "E");
            StreetProp(group, "Lamp " + where, {0.2f, 0.22f, 0.25f, 1}, {side * kKerbX, 0, z}, {0.2f, 4.5f, 0.2f});
            StreetProp(group, "Bench " + where, {0.45f, 0.3f, 0.18f, 1}, {side * (kKerbX - 1.3f), 0, z + 2},
                       {0.6f, 0.5f, 1.8f});
        }
    }
    zone.AddComponent<LOD>().ObjectYouWantToShow = {&group};
}

void BuildCity(LevelUnderConstruction& site) {
    if (site.layoutPath.empty()) return;
    site.layout = LoadLevelLayout(site.layoutPath);
    GameObject& city = Engine::Get().CreateObject("City");
    for (const ObjectNode& entry : site.layout.city) PlaceLayoutEntry(site.layout, entry, &city.transform());
    for (const DetailStretch& stretch : kDetailStretches) BuildDetailStretch(city, stretch);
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
