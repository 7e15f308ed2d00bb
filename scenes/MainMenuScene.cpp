// The main menu scene: a city skyline with the silverback in front, the title
// panel (coins and a coin video, play, settings, outbound links), the
// settings panel with the sound switch and the banner button, and the rate-us
// dialog over everything, which opens only when the rate-us counter asks.
#include <string>
#include <vector>

#include "ads/CallAds.h"
#include "common/SceneNames.h"
#include "menus/MainMenuHandler.h"
#include "menus/RateUsScript.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"
#include "platform/packages/TweenPath.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/MenuWidgets.h"
#include "scenes/RegisterScenes.h"

namespace sb {
namespace {

using namespace MenuWidgets;

void FlyLoop(GameObject& aircraft, std::vector<glm::vec3> points, float speed) {
    TweenPath& path = aircraft.AddComponent<TweenPath>();
    path.points = std::move(points);
    path.speed = speed;
    path.loop = true;
}

void BuildSkyline() {
    MainCamera({0.0f, 3.5f, -12.0f}, {6.0f, 0.0f, 0.0f});
    Prop("Ground", MeshShape::Box, {0.35f, 0.38f, 0.33f, 1.0f}, {0.0f, -0.5f, 40.0f}, {200.0f, 1.0f, 120.0f});
    const glm::vec4 concrete{0.55f, 0.57f, 0.62f, 1.0f};
    const glm::vec4 glass{0.36f, 0.48f, 0.62f, 1.0f};
    for (int i = 0; i < 9; ++i) {
        const float height = 12.0f + static_cast<float>((i * 5) % 9) * 2.5f;
        Prop("Building" + std::to_string(i + 1), MeshShape::Box, i % 2 ? glass : concrete,
             {-48.0f + static_cast<float>(i) * 12.0f, height / 2.0f, 60.0f}, {8.0f, height, 8.0f});
    }
    // The plane crosses high over the skyline and turns back far behind it; the
    // helicopter circles lower, nearer the towers.
    GameObject& plane =
        Prop("Plane", MeshShape::Capsule, {0.9f, 0.9f, 0.92f, 1.0f}, {-90.0f, 30.0f, 70.0f}, {1.2f, 1.2f, 6.0f});
    FlyLoop(plane, {{-90, 30, 70}, {90, 30, 70}, {110, 34, 150}, {-110, 34, 150}}, 22);
    GameObject& helicopter =
        Prop("Helicopter", MeshShape::Sphere, {0.25f, 0.35f, 0.25f, 1.0f}, {24.0f, 24.0f, 55.0f}, {2.0f, 2.0f, 3.0f});
    FlyLoop(helicopter, {{24, 24, 55}, {-10, 22, 48}, {-40, 26, 62}, {-10, 28, 80}, {30, 26, 74}}, 7);
    GameObject& gorilla = Engine::Get().CreateObject("Silverback");
    gorilla.transform().SetPosition({7.0f, 0.0f, 4.0f});
    gorilla.transform().SetEulerAngles({0.0f, 210.0f, 0.0f});
    auto& figure = gorilla.AddComponent<FigureRenderer>();
    figure.figure = FigureShape::Gorilla;
    figure.tint = {0.35f, 0.33f, 0.32f, 1.0f};
    figure.scale = 1.8f;
}

GameObject& BuildTitlePanel(GameObject& canvas, MainMenuHandler& menu) {
    GameObject& title = Cover(canvas, "TitlePanel", Palette::kClear);
    Panel(title, "TitleBand", {{0.5f, 0.0f}, {0, 40}, {700, 160}}, Palette::kShade).GetComponent<Image>()->raycastTarget =
        false;
    Label(title, "Title", "SILVERBACK", {{0.5f, 0.0f}, {0, 56}, {900, 96}}, 80, Palette::kGold);
    Label(title, "Subtitle", "Smash the city", {{0.5f, 0.0f}, {0, 150}, {600, 40}}, 30, Palette::kMutedInk);

    GameObject& coins = Panel(title, "CoinBox", {{1.0f, 0.0f}, {-24, 24}, {240, 56}}, Palette::kPanel);
    Label(coins, "CoinCaption", "Coins", {{0.0f, 0.5f}, {16, 0}, {90, 40}}, 24, Palette::kGold, TextAlign::Left);
    Text& balance = Label(coins, "TotalCoins", "0", {{1.0f, 0.5f}, {-16, 0}, {130, 40}}, 30, Palette::kInk,
                          TextAlign::Right);
    menu.TotalCoins = &balance;
    Button& freeCoins = TextButton(title, "FreeCoinsButton", "+500 COINS (VIDEO)", {{1.0f, 0.0f}, {-24, 92}, {240, 48}},
                                   Palette::kPlay, 20);
    freeCoins.OnClick(freeCoins.gameObject().AddComponent<CallAds>(), "CallRewardedAds");

    TextButton(title, "StartButton", "PLAY", {{0.5f, 0.5f}, {0, 10}, {340, 76}}, Palette::kPlay, 40)
        .OnClick(menu, "StartGame");
    TextButton(title, "SettingsButton", "SETTINGS", {{0.5f, 0.5f}, {0, 104}, {340, 60}}, Palette::kNeutral, 30)
        .OnClick(menu, "CallSettingPanel");

    TextButton(title, "RateButton", "RATE US", {{0.5f, 1.0f}, {-340, -36}, {300, 56}}, Palette::kAction)
        .OnClick(menu, "RateUs");
    TextButton(title, "MoreGamesButton", "MORE GAMES", {{0.5f, 1.0f}, {0, -36}, {300, 56}}, Palette::kAction)
        .OnClick(menu, "MoreGames");
    TextButton(title, "SubscribeButton", "SUBSCRIBE", {{0.5f, 1.0f}, {340, -36}, {300, 56}}, Palette::kAlert)
        .OnClick(menu, "YoutubeCount");
    return title;
}

GameObject& BuildSettingPanel(GameObject& canvas, MainMenuHandler& menu) {
    GameObject& settings = Panel(canvas, "SettingPanel", {{0.5f, 0.5f}, {0, 0}, {580, 400}}, Palette::kDialog);
    Label(settings, "SettingsTitle", "Settings", {{0.5f, 0.0f}, {0, 24}, {400, 56}}, 44, Palette::kGold);

    Button& sound = TextButton(settings, "SoundButton", "SOUND", {{0.5f, 0.5f}, {-130, -40}, {100, 100}},
                               Palette::kAction, 20);
    sound.OnClick(menu, "SoundOnOff");
    menu.SoundBtn = sound.GetComponent<Image>();
    menu.SoundOn = "SoundOn";
    menu.SoundOff = "SoundOff";
    menu.SoundOnOffText =
        &Label(settings, "SoundOnOffText", "Sound On", {{0.5f, 0.5f}, {70, -40}, {260, 60}}, 34, Palette::kInk,
               TextAlign::Left);

    TextButton(settings, "BannerButton", "SHOW BANNER AD", {{0.5f, 0.5f}, {0, 64}, {320, 52}}, Palette::kNeutral, 24)
        .OnClick(menu, "ShowBannerAds");
    Button& back = TextButton(settings, "SettingsBackButton", "BACK", {{0.5f, 1.0f}, {0, -24}, {220, 56}},
                              Palette::kPlay, 30);
    back.OnClick(menu, "CallTitlePanel");
    Navigable(settings, &back);
    return settings;
}

// A star of the rate-us dialog: a dark button whose lit picture covers it once pressed.
GameObject& StarButton(GameObject& parent, RateUsScript& dialog, int n, const char* operation) {
    const std::string number = std::to_string(n);
    GameObject& button = Panel(parent, "StarButton" + number,
                               {{0.5f, 0.5f}, {static_cast<float>(n - 3) * 100.0f, 6}, {84, 84}}, Palette::kNeutral);
    button.AddComponent<Button>().OnClick(dialog, operation);
    GameObject& lit = Cover(button, "Star" + number, Palette::kGold);
    lit.GetComponent<Image>()->raycastTarget = false;
    Label(button, "StarNumber" + number, number, {{0.5f, 0.5f}, {0, 0}, {84, 84}}, 34);
    return lit;
}

void BuildRateUsDialog(GameObject& canvas) {
    GameObject& holder = Engine::Get().CreateObject("RateUs");
    RateUsScript& dialog = holder.AddComponent<RateUsScript>();

    GameObject& panel = Modal(canvas, "RateUsPanel");
    GameObject& box = Panel(panel, "RateUsBox", {{0.5f, 0.5f}, {0, 0}, {640, 380}}, Palette::kDialog);
    Label(box, "RateUsTitle", "Enjoying Silverback?", {{0.5f, 0.0f}, {0, 28}, {560, 50}}, 38, Palette::kGold);
    Label(box, "RateUsPrompt", "Tap a star to rate the game", {{0.5f, 0.0f}, {0, 84}, {560, 36}}, 24,
          Palette::kMutedInk);
    dialog.Star1 = &StarButton(box, dialog, 1, "RateOneStar");
    dialog.Star2 = &StarButton(box, dialog, 2, "RateTwoStars");
    dialog.Star3 = &StarButton(box, dialog, 3, "RateThreeStars");
    dialog.Star4 = &StarButton(box, dialog, 4, "RateFourStars");
    dialog.Star5 = &StarButton(box, dialog, 5, "RateFiveStars");
    dialog.ThanksText =
        &Label(box, "ThanksText", "Thank you for rating!", {{0.5f, 1.0f}, {0, -96}, {560, 40}}, 28, Palette::kGold)
             .gameObject();
    Button& later = TextButton(box, "RateUsBackButton", "LATER", {{0.5f, 1.0f}, {0, -24}, {200, 52}}, Palette::kNeutral);
    later.OnClick(dialog, "BackButton");
    Navigable(panel, &later);
    dialog.RateUsPanel = &panel;
}

void BuildMenuScreens() {
    GameObject& canvas = Canvas("MainMenuCanvas");
    MainMenuHandler& menu = canvas.AddComponent<MainMenuHandler>();
    menu.TitlePanel = &BuildTitlePanel(canvas, menu);
    Navigable(*menu.TitlePanel);
    menu.SettingPanel = &BuildSettingPanel(canvas, menu);
    BuildRateUsDialog(canvas);  // last, so it draws over both panels
    LinkNoticeBar(canvas);
}

// The coin video pays through the ads manager, which outlives this scene.
void BuildAdsManager() { Instantiate("AdsManager", {}, {}); }

void BuildMainMenu(SceneBuild& build) {
    build.Step(BuildAdsManager);
    build.Step(BuildSkyline);
    build.Step(BuildMenuScreens);
}

}  // namespace

void RegisterMainMenuScene() {
    SceneCatalogue::Register(SceneNames::kMainMenu, SceneNames::kMainMenuIndex, BuildMainMenu);
}

}  // namespace sb
