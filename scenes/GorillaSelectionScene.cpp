// The creature page scene: five gorillas on pedestals in a row, a camera stand
// in front of each for the gliding camera, and the selection panel with the
// browse arrows, the shown gorilla's name and stat bars, the play button (or,
// for the second gorilla until the player subscribes, the subscribe button),
// the coin balance, the back button and a rate-us question.
#include <array>
#include <string>

#include "cameras/CameraLerp.h"
#include "common/SceneNames.h"
#include "menus/BoatSelectionPageHandler.h"
#include "menus/UIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/CreatureSkins.h"
#include "scenes/MenuWidgets.h"
#include "scenes/RegisterScenes.h"

namespace sb {
namespace {

using namespace MenuWidgets;

struct Creature {
    const char* name;
    float health, specialPower, strength;
    float scale;
};

// Each gorilla plays differently: the numbers are the page's stat bars (0 to 1).  Their skins
// are CreatureSkins::kSkins, in the same order.
constexpr std::array<Creature, CreatureSkins::kSkins.size()> kCreatures = {{
    {"Blackback", 0.70f, 0.70f, 0.85f, 1.05f},
    {"Titan", 0.80f, 0.45f, 0.60f, 1.0f},
    {"Goliath", 1.00f, 0.80f, 1.00f, 1.25f},
    {"Frostfang", 0.95f, 0.60f, 0.75f, 1.1f},
    {"Ember", 0.55f, 0.95f, 0.70f, 0.95f},
}};

constexpr float kCreatureSpacing = 24.0f;

glm::vec3 CreatureSpot(int i) { return {static_cast<float>(i) * kCreatureSpacing, 0.0f, 0.0f}; }

GameObject& BuildStage(CameraLerp& rig) {
    Prop("Ground", MeshShape::Box, {0.30f, 0.36f, 0.30f, 1.0f}, {48.0f, -0.5f, 20.0f}, {200.0f, 1.0f, 80.0f});
    for (int i = 0; i < static_cast<int>(kCreatures.size()); ++i) {
        const Creature& c = kCreatures[static_cast<size_t>(i)];
        const std::string number = std::to_string(i);
        Prop("Pedestal" + number, MeshShape::Cylinder, {0.55f, 0.55f, 0.60f, 1.0f}, CreatureSpot(i) - glm::vec3(0, 0.25f, 0),
             {5.0f, 0.5f, 5.0f});
        GameObject& gorilla = Engine::Get().CreateObject(c.name);
        gorilla.transform().SetPosition(CreatureSpot(i));
        gorilla.transform().SetEulerAngles({0.0f, 180.0f, 0.0f});  // facing the camera
        auto& figure = gorilla.AddComponent<FigureRenderer>();
        figure.figure = FigureShape::Gorilla;
        figure.tint = CreatureSkins::kSkins[static_cast<size_t>(i)];
        figure.scale = c.scale;

        GameObject& stand = Engine::Get().CreateObject("CamStand" + number);
        stand.transform().SetPosition(CreatureSpot(i) + glm::vec3(-2.0f, 3.2f, -8.5f));
        stand.transform().LookAt(CreatureSpot(i) + glm::vec3(0.0f, 2.0f, 0.0f));
        rig.Boat_CamPos.push_back(&stand);
    }
    return *rig.Boat_CamPos.front();
}

void BuildWorld() {
    GameObject& camera = MainCamera({}, {});
    CameraLerp& rig = camera.AddComponent<CameraLerp>();
    const Transform& firstStand = BuildStage(rig).transform();
    camera.transform().SetPositionAndRotation(firstStand.Position(), firstStand.Rotation());
}

void BuildStats(GameObject& panel, BoatSelectionPageHandler& page) {
    GameObject& box = Panel(panel, "StatsBox", {{0.0f, 1.0f}, {24, -24}, {440, 230}}, Palette::kPanel);
    page.VornNameText = &Label(box, "VornNameText", "", {{0.5f, 0.0f}, {0, 14}, {400, 50}}, 38, Palette::kGold);
    const std::array<std::pair<const char*, Ref<Image>*>, 3> rows = {{
        {"Health", &page.HealthBar},
        {"Special Power", &page.SpecialPower},
        {"Strength", &page.Strength},
    }};
    for (size_t r = 0; r < rows.size(); ++r) {
        const float y = 84.0f + static_cast<float>(r) * 46.0f;
        const std::string caption = rows[r].first;
        Label(box, caption + "Caption", caption, {{0.0f, 0.0f}, {20, y}, {170, 30}}, 22, Palette::kMutedInk,
              TextAlign::Left);
        *rows[r].second = &Bar(box, caption + "Bar", {{0.0f, 0.0f}, {200, y + 4}, {216, 22}}, Palette::kPlay);
    }
    for (const Creature& c : kCreatures) {
        page.VornName.push_back(c.name);
        page.VornHealth.push_back(c.health);
        page.VornSpecialPower.push_back(c.specialPower);
        page.StrengthBar.push_back(c.strength);
    }
}

// The selection panel; returns its rate button, which the rate-us question binds.
Button& BuildSelectionPanel(GameObject& canvas, BoatSelectionPageHandler& page) {
    GameObject& panel = Cover(canvas, "GorillaSelectionPanel", Palette::kClear);
    page.GorillaSelectionPanel = &panel;
    Label(panel, "Title", "Choose Your Gorilla", {{0.5f, 0.0f}, {0, 24}, {700, 60}}, 46, Palette::kGold);
    Button& back = TextButton(panel, "BackButton", "BACK", {{0.0f, 0.0f}, {24, 24}, {160, 56}}, Palette::kNeutral);
    back.OnClick(page, "OnClick", {Value("BTN_BACK")});
    Navigable(panel, &back);

    GameObject& coins = Panel(panel, "CoinBox", {{1.0f, 0.0f}, {-24, 24}, {240, 56}}, Palette::kPanel);
    Label(coins, "CoinCaption", "Coins", {{0.0f, 0.5f}, {16, 0}, {90, 40}}, 24, Palette::kGold, TextAlign::Left);
    page.TotalCoins =
        &Label(coins, "TotalCoins", "0", {{1.0f, 0.5f}, {-16, 0}, {130, 40}}, 30, Palette::kInk, TextAlign::Right);

    page.BTN_LEFT = &TextButton(panel, "LeftArrow", "<", {{0.0f, 0.5f}, {32, 0}, {90, 120}}, Palette::kNeutral, 60)
                         .OnClick(page, "OnClick", {Value("BTN_LARROW")});
    page.BTN_RIGHT = &TextButton(panel, "RightArrow", ">", {{1.0f, 0.5f}, {-32, 0}, {90, 120}}, Palette::kNeutral, 60)
                          .OnClick(page, "OnClick", {Value("BTN_RARROW")});
    BuildStats(panel, page);

    page.PlayBtn = &TextButton(panel, "PlayButton", "PLAY", {{1.0f, 1.0f}, {-24, -24}, {400, 80}}, Palette::kPlay, 40)
                        .OnClick(page, "SetCarIndex")
                        .gameObject();
    page.YouTube = &TextButton(panel, "SubscribeButton", "SUBSCRIBE TO UNLOCK", {{1.0f, 1.0f}, {-24, -24}, {400, 80}},
                               Palette::kAlert, 28)
                        .OnClick(page, "UnlockSecondShip")
                        .gameObject();
    return TextButton(panel, "RateButton", "RATE US", {{1.0f, 0.0f}, {-24, 96}, {200, 48}}, Palette::kAction, 22)
        .OnClick(page, "ShowRateUsPopUp");
}

// The rate-us question over the panel, switched in by the panel's rate button;
// either answer switches back to the selection panel.
GameObject& BuildRateQuestion(GameObject& canvas, BoatSelectionPageHandler& page, UIManager& screens) {
    GameObject& question = Modal(canvas, "RateUsQuestion");
    GameObject& box = Panel(question, "RateUsQuestionBox", {{0.5f, 0.5f}, {0, 0}, {600, 280}}, Palette::kDialog);
    Label(box, "RateUsQuestionTitle", "Do you like Silverback?", {{0.5f, 0.0f}, {0, 36}, {540, 50}}, 36,
          Palette::kGold);
    Label(box, "RateUsQuestionPrompt", "A rating helps us a lot.", {{0.5f, 0.0f}, {0, 96}, {540, 36}}, 24,
          Palette::kMutedInk);
    const Value back(page.GorillaSelectionPanel.Get());
    Button& later = TextButton(box, "RateLaterButton", "LATER", {{0.5f, 1.0f}, {-130, -32}, {220, 60}}, Palette::kNeutral)
                        .OnClick(page, "RateUsLater")
                        .OnClick(screens, "OnButtonDown", {back});
    Navigable(question, &later);
    TextButton(box, "RateNowButton", "RATE NOW", {{0.5f, 1.0f}, {130, -32}, {220, 60}}, Palette::kPlay)
        .OnClick(page, "RateUs")
        .OnClick(screens, "OnButtonDown", {back});
    return question;
}

void BuildScreens() {
    GameObject& canvas = Canvas("GorillaSelectionCanvas");
    BoatSelectionPageHandler& page = canvas.AddComponent<BoatSelectionPageHandler>();
    UIManager& screens = canvas.AddComponent<UIManager>();
    Button& rateButton = BuildSelectionPanel(canvas, page);
    GameObject& question = BuildRateQuestion(canvas, page, screens);
    rateButton.OnClick(screens, "OnButtonDown", {Value(&question)});
    screens.MainMenu = page.GorillaSelectionPanel;  // the screen the page opens on
    screens.Store = &question;                      // the rate question leads to the store page
    LinkNoticeBar(canvas);
}

void BuildGorillaSelection(SceneBuild& build) {
    build.Step(BuildWorld);
    build.Step(BuildScreens);
}

}  // namespace

void RegisterGorillaSelectionScene() {
    SceneCatalogue::Register(SceneNames::kGorillaSelection, SceneNames::kGorillaSelectionIndex, BuildGorillaSelection);
}

}  // namespace sb
