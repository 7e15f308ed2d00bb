// What the scene drawer hands the renderer: only active things, in drawing
// order, with the fill the game set.
#include <variant>

#include "platform/drawing/SceneDrawer.h"
#include "platform/engine/Scenes.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Material.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/CaseNames.h"
#include "support/EngineFixture.h"

namespace sb {
namespace {

class SceneDrawing : public testing::EngineTest {
protected:
    render::DrawList Draw() {
        render::DrawList list;
        drawer.Build(list, {}, 1.0f / 60.0f);
        return list;
    }
    SceneDrawer drawer;
};

TEST_F(SceneDrawing, TheActiveCameraWithTheHighestDepthIsUsed) {
    GameObject& low = Make("Low");
    low.transform().SetPosition({0, 1, 0});
    low.AddComponent<Camera>();
    GameObject& high = Make("High");
    high.transform().SetPosition({0, 9, 0});
    high.AddComponent<Camera>().depth = 1;
    EXPECT_EQ(Draw().camera.position, glm::vec3(0, 9, 0));
    high.SetActive(false);
    EXPECT_EQ(Draw().camera.position, glm::vec3(0, 1, 0));
}

TEST_F(SceneDrawing, HiddenObjectsAndPanelsAreNotDrawn) {
    GameObject& box = Make("Box");
    box.AddComponent<MeshRenderer>().Set(MeshShape::Box, {1, 0, 0, 1});
    GameObject& canvas = Make("Canvas");
    canvas.AddComponent<RectTransform>().Stretch();
    GameObject& panel = Engine::Get().CreateObject("Panel", &canvas.transform());
    panel.AddComponent<RectTransform>().Place({0, 0}, {0, 0}, {100, 100});
    panel.AddComponent<Image>();
    GameObject& label = Engine::Get().CreateObject("Label", &panel.transform());
    label.AddComponent<RectTransform>();
    label.AddComponent<Text>().text = "hello";
    render::DrawList shown = Draw();
    EXPECT_EQ(shown.meshes.size(), 1u);
    EXPECT_EQ(shown.ui.size(), 2u);
    panel.SetActive(false);
    box.SetActive(false);
    render::DrawList hidden = Draw();
    EXPECT_TRUE(hidden.meshes.empty());
    EXPECT_TRUE(hidden.ui.empty());
}

// The drawer keeps where a figure stands between frames; whatever moves it, it is drawn
// where it stands now, as if its place were worked out afresh.
struct FigureChange {
    const char* name;
    void (*apply)(GameObject& figure, GameObject& parent);
};
[[maybe_unused]] void PrintTo(const FigureChange& c, std::ostream* os) { *os << c.name; }

class FigurePlacement : public SceneDrawing, public ::testing::WithParamInterface<FigureChange> {};

TEST_P(FigurePlacement, FollowsWhatChangedSinceTheLastFrame) {
    Make("Eye").AddComponent<Camera>().transform().SetPosition({0, 2, -12});
    GameObject& parent = Make("Parent");
    GameObject& figure = Engine::Get().CreateObject("Walker", &parent.transform());
    FigureRenderer& renderer = figure.AddComponent<FigureRenderer>();
    const std::vector<render::MeshInstance> before = Draw().meshes;
    GetParam().apply(figure, parent);
    const std::vector<render::MeshInstance> after = Draw().meshes;
    renderer.placement = {};
    const std::vector<render::MeshInstance> afresh = Draw().meshes;
    ASSERT_FALSE(after.empty());
    ASSERT_EQ(after.size(), afresh.size());
    EXPECT_NE(after.front().model, before.front().model);
    for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].model, afresh[i].model) << "part " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FigurePlacement,
    ::testing::Values(
        FigureChange{"ItStepped", [](GameObject& f, GameObject&) { f.transform().SetLocalPosition({1.5f, 0, 2}); }},
        FigureChange{"ItsParentMoved", [](GameObject&, GameObject& p) { p.transform().SetPosition({0, 0, 4}); }},
        FigureChange{"ItsParentTurned", [](GameObject&, GameObject& p) { p.transform().SetEulerAngles({0, 90, 0}); }},
        FigureChange{"ItGrew", [](GameObject& f, GameObject&) { f.GetComponent<FigureRenderer>()->scale = 2; }},
        FigureChange{"ItBecameADino",
                     [](GameObject& f, GameObject&) { f.GetComponent<FigureRenderer>()->figure = FigureShape::Dino; }}),
    ::sb::testing::CaseName{});

TEST_F(SceneDrawing, BarsDrawTheirFillAmountOrTheMaterialsProgress) {
    GameObject& canvas = Make("Canvas");
    canvas.AddComponent<RectTransform>().Stretch();
    GameObject& health = Engine::Get().CreateObject("Health", &canvas.transform());
    health.AddComponent<RectTransform>();
    health.AddComponent<Image>().fillAmount = 0.5f;
    GameObject& loading = Engine::Get().CreateObject("Loading", &canvas.transform());
    loading.AddComponent<RectTransform>();
    loading.AddComponent<Image>();
    loading.AddComponent<Material>().SetFloat("_Progress", 0.25f);
    render::DrawList list = Draw();
    ASSERT_EQ(list.ui.size(), 2u);
    EXPECT_FLOAT_EQ(std::get<render::UiRect>(list.ui[0]).fillAmount, 0.5f);
    EXPECT_FLOAT_EQ(std::get<render::UiRect>(list.ui[1]).fillAmount, 0.25f);
}

}  // namespace
}  // namespace sb

namespace sb {
namespace {

class SceneEffects : public testing::GameTest {
protected:
    size_t Drawn() {
        render::DrawList list;
        drawer.Build(list, {}, 1.0f / 60.0f);
        return list.meshes.size();
    }
    SceneDrawer drawer;
};

// Debris thrown in a level does not fly on over the main menu.
TEST_F(SceneEffects, GoWithTheSceneThatThrewThem) {
    SceneManager::LoadScene("Sandbox");
    Frames(2);
    const size_t calm = Drawn();
    ASSERT_NE(Instantiate("basicHitExp", {0, 1, 3}, glm::quat(1, 0, 0, 0)), nullptr);
    Frames(1);
    ASSERT_GT(Drawn(), calm + 5) << "the burst flies";
    SceneManager::LoadScene("MainMenu");
    Frames(2);
    SceneDrawer fresh;
    render::DrawList list;
    fresh.Build(list, {}, 1.0f / 60.0f);
    EXPECT_EQ(Drawn(), list.meshes.size());
}

}  // namespace
}  // namespace sb
