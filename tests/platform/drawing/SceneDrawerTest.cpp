// What the scene drawer hands the renderer: only active things, in drawing
// order, with the fill the game set.
#include <glm/gtc/matrix_transform.hpp>
#include <utility>
#include <variant>

#include "platform/drawing/SceneDrawer.h"
#include "platform/engine/Scenes.h"
#include "platform/render/Camera.h"
#include "platform/render/Figure.h"
#include "platform/render/RendererIndex.h"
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

// The drawer keeps figures filed by where they stand and looks only near the view.  Whatever
// happens to a figure between two frames, the second frame draws exactly the figures a fresh
// look at every one would: those in view, where they stand now, in their shape and scale.
struct Crowd {
    GameObject& parent;    // in view, at the origin
    GameObject& walker;    // its child, in view
    GameObject& stranger;  // far off to the side, out of view
};

struct FigureChange {
    const char* name;
    void (*apply)(Crowd& crowd);
    std::vector<const char*> seen;  // the figures drawn afterwards, oldest first
};
[[maybe_unused]] void PrintTo(const FigureChange& c, std::ostream* os) { *os << c.name; }

class FigureIndexing : public SceneDrawing, public ::testing::WithParamInterface<FigureChange> {
protected:
    // Every named figure drawn whole where it stands, in the pose it holds without an animator.
    static std::vector<render::MeshInstance> FreshLook(const std::vector<const char*>& names) {
        render::DrawList list;
        for (const char* name : names) {
            const FigureRenderer* f = Engine::Get().FindIncludingInactive(name)->GetComponent<FigureRenderer>();
            const glm::mat4 root = glm::scale(f->transform().LocalToWorld(), glm::vec3(f->scale()));
            render::AppendFigure(list, FigureKindOf(f->figure()), root, "Idle", Time::time(), f->tint);
        }
        return list.meshes;
    }
};

TEST_P(FigureIndexing, DrawsWhatAFreshLookAtEveryFigureWould) {
    Make("Eye").AddComponent<Camera>().transform().SetPosition({0, 2, -12});
    GameObject& parent = Make("Parent");
    GameObject& walker = Engine::Get().CreateObject("Walker", &parent.transform());
    walker.AddComponent<FigureRenderer>();
    GameObject& stranger = Make("Stranger");
    stranger.transform().SetPosition({400, 0, -12});
    stranger.AddComponent<FigureRenderer>();
    ASSERT_EQ(Draw().meshes.size(), FreshLook({"Walker"}).size());
    Crowd crowd{parent, walker, stranger};
    GetParam().apply(crowd);
    const std::vector<render::MeshInstance> drawn = Draw().meshes;
    const std::vector<render::MeshInstance> expected = FreshLook(GetParam().seen);
    ASSERT_EQ(drawn.size(), expected.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].model, expected[i].model) << "part " << i;
        EXPECT_EQ(drawn[i].colour, expected[i].colour) << "part " << i;
    }
}

FigureRenderer& RendererOf(GameObject& o) { return *o.GetComponent<FigureRenderer>(); }

// Brings a newcomer into view from inside a frame, as a spawner in a level does.
class FigureSpawner : public Behaviour {
    SB_TYPE(FigureSpawner, Behaviour)
public:
    void Update() override {
        if (std::exchange(spawned_, true)) return;
        GameObject& newcomer = Engine::Get().CreateObject("Newcomer");
        newcomer.AddComponent<FigureRenderer>();
        newcomer.transform().SetPosition({-2, 0, 2});
    }

private:
    bool spawned_ = false;
};
SB_REGISTER(FigureSpawner)

// Draws a frame between two changes, so the index has filed the first one.
void Redraw() {
    SceneDrawer drawer;
    render::DrawList list;
    drawer.Build(list, {}, 1.0f / 60.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FigureIndexing,
    ::testing::Values(
        FigureChange{"Moved", [](Crowd& c) { c.walker.transform().SetLocalPosition({1.5f, 0, 2}); }, {"Walker"}},
        FigureChange{"MovedOutOfView", [](Crowd& c) { c.walker.transform().SetPosition({0, 0, -300}); }, {}},
        FigureChange{"ParentMoved", [](Crowd& c) { c.parent.transform().SetPosition({0, 0, 4}); }, {"Walker"}},
        FigureChange{"ParentTurned", [](Crowd& c) { c.parent.transform().SetEulerAngles({0, 90, 0}); }, {"Walker"}},
        FigureChange{"ParentCarriedItAway", [](Crowd& c) { c.parent.transform().SetPosition({0, 0, -300}); }, {}},
        FigureChange{"Deactivated", [](Crowd& c) { c.walker.SetActive(false); }, {}},
        FigureChange{"ParentDeactivated", [](Crowd& c) { c.parent.SetActive(false); }, {}},
        FigureChange{"Reactivated",
                     [](Crowd& c) {
                         c.walker.SetActive(false);
                         Redraw();
                         c.walker.transform().SetLocalPosition({-1, 0, 3});  // moved while hidden
                         c.walker.SetActive(true);
                     },
                     {"Walker"}},
        FigureChange{"MovedHiddenShownAndMovedInOneFrame",
                     [](Crowd& c) {
                         c.walker.transform().SetLocalPosition({1, 0, 1});
                         c.walker.SetActive(false);
                         c.walker.SetActive(true);
                         c.walker.transform().SetLocalPosition({-1, 0, 3});
                     },
                     {"Walker"}},
        FigureChange{"Disabled", [](Crowd& c) { RendererOf(c.walker).SetEnabled(false); }, {}},
        FigureChange{"Reenabled",
                     [](Crowd& c) {
                         RendererOf(c.walker).SetEnabled(false);
                         Redraw();
                         RendererOf(c.walker).SetEnabled(true);
                     },
                     {"Walker"}},
        FigureChange{"Destroyed",
                     [](Crowd& c) {
                         Destroy(&c.walker);
                         Engine::Get().RunFrame(1.0f / 60.0f);
                     },
                     {}},
        FigureChange{"ScaleChanged", [](Crowd& c) { RendererOf(c.walker).SetScale(2); }, {"Walker"}},
        FigureChange{"FigureChanged", [](Crowd& c) { RendererOf(c.walker).SetFigure(FigureShape::Dino); }, {"Walker"}},
        FigureChange{"FarAwayThenNear", [](Crowd& c) { c.stranger.transform().SetPosition({1, 0, 2}); },
                     {"Walker", "Stranger"}},
        FigureChange{"FarAwayAndGrewIntoView",
                     [](Crowd& c) {
                         c.stranger.transform().SetPosition({30, 0, -12});
                         Redraw();
                         RendererOf(c.stranger).SetScale(40);
                     },
                     {"Walker", "Stranger"}},
        FigureChange{"CarriedInByANewParent",
                     [](Crowd& c) {
                         c.stranger.transform().SetParent(&c.parent.transform());
                         Redraw();
                         c.parent.transform().SetPosition({-398, 0, 12});  // the walker goes, the stranger comes
                     },
                     {"Stranger"}},
        FigureChange{"JoinedBetweenFrames",
                     [](Crowd&) {
                         GameObject& newcomer = Engine::Get().CreateObject("Newcomer");
                         newcomer.transform().SetPosition({-2, 0, 1});
                         newcomer.AddComponent<FigureRenderer>().SetFigure(FigureShape::Dino);  // set after it joined
                         newcomer.transform().SetPosition({-2, 0, 2});
                     },
                     {"Walker", "Newcomer"}},
        FigureChange{"JoinedMidFrame",
                     [](Crowd& c) {
                         c.parent.AddComponent<FigureSpawner>();
                         Engine::Get().RunFrame(1.0f / 60.0f);
                     },
                     {"Walker", "Newcomer"}},
        FigureChange{"ManyCameAndWentBetweenFrames",
                     [](Crowd& c) {
                         std::vector<GameObject*> extras;
                         for (int i = 0; i < 4; ++i) {
                             extras.push_back(&Engine::Get().CreateObject("Extra"));
                             extras.back()->transform().SetPosition({static_cast<float>(i), 0, -300});
                             extras.back()->AddComponent<FigureRenderer>();
                         }
                         c.walker.transform().SetPosition({1, 0, 1});
                         c.stranger.transform().SetPosition({-1, 0, 2});
                         for (int round = 0; round < 2; ++round)
                             for (GameObject* extra : extras) {
                                 extra->SetActive(true);
                                 extra->transform().Translate({0, 0, -1});
                                 extra->SetActive(false);
                             }
                     },
                     {"Walker", "Stranger"}},
        FigureChange{"ShapeSetByName",
                     [](Crowd& c) {
                         FieldInfo const* field = FigureRenderer::StaticType().FindField("scale");
                         ASSERT_NE(field, nullptr);
                         field->set(RendererOf(c.walker), Value(3.0f));
                     },
                     {"Walker"}}),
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
