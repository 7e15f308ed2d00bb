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

// One drawer serves all the Draw calls of a test, as it would over successive frames, while each
// call fills a new list.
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
    // With the deeper camera inactive the choice must fall back to the other one, not stay with
    // the camera of the previous frame.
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
    // The two entries are the panel's image and the label's text; the canvas has only a
    // RectTransform and adds nothing.
    EXPECT_EQ(shown.ui.size(), 2u);
    // Only the panel is switched off. The label stays active itself but must vanish with its
    // parent.
    panel.SetActive(false);
    box.SetActive(false);
    render::DrawList hidden = Draw();
    EXPECT_TRUE(hidden.meshes.empty());
    EXPECT_TRUE(hidden.ui.empty());
}

// The drawer keeps meshes and figures filed by where they reach and looks only near the view.
// Whatever happens to them between two frames, the second frame draws exactly what a fresh
// look at every renderer would: those in view, where they stand now, in their shape and size.
// Each of the crowd wears a mesh (a ball above its head) as well as its figure.
struct Crowd {
    // Wears no renderers of its own, so it affects the picture only through the children it
    // carries.
    GameObject& parent;    // in view, at the origin
    GameObject& walker;    // its child, in view
    GameObject& stranger;  // far off to the side, out of view
};

// Figures and meshes are listed apart because either renderer of an object can be disabled, or
// leave the view, without the other.
struct RendererChange {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; whatever they need
    // comes through the Crowd.
    void (*apply)(Crowd& crowd);
    // The order matters, since the test compares the drawn parts one by one by position.
    std::vector<const char*> figures;  // the objects whose figures are drawn afterwards, oldest first
    std::vector<const char*> meshes;   // and whose meshes are
};
// GoogleTest finds this through argument-dependent lookup and prints the case's name in place of
// the raw bytes of the struct.
[[maybe_unused]] void PrintTo(const RendererChange& c, std::ostream* os) { *os << c.name; }

// A change after which each object draws both its renderers or neither.
RendererChange Both(const char* name, void (*apply)(Crowd&), std::vector<const char*> seen) {
    return {name, apply, seen, seen};
}

// The crowd's look: a figure with a small ball a little above its head.
GameObject& Dressed(GameObject& o) {
    o.AddComponent<FigureRenderer>();
    o.AddComponent<MeshRenderer>().Set(MeshShape::Sphere, {0.9f, 0.2f, 0.1f, 1}, glm::vec3(0.4f)).SetOffset({0, 2.4f, 0});
    return o;
}

// This and the next helper dereference the lookup unchecked, so the object must have been through
// Dressed.
FigureRenderer& FigureOf(GameObject& o) { return *o.GetComponent<FigureRenderer>(); }
MeshRenderer& BallOf(GameObject& o) { return *o.GetComponent<MeshRenderer>(); }
// Looks past inactive objects and dereferences the result, so the name must belong to an object
// that still exists.
GameObject& Named(const char* name) { return *Engine::Get().FindIncludingInactive(name); }

class RendererIndexing : public SceneDrawing, public ::testing::WithParamInterface<RendererChange> {
protected:
    // Every named mesh, then every named figure, drawn whole where it stands (a figure in the
    // pose it holds without an animator).
    static std::vector<render::MeshInstance> FreshLook(const RendererChange& change) {
        render::DrawList list;
        for (const char* name : change.meshes) {
            const MeshRenderer& m = BallOf(Named(name));
            // The size applies first, then the offset, then the object's own transform, so the
            // offset is not shrunk by the size. With size 0.4 and offset 2.4, a mesh point at
            // height 0.5 goes to 0.2 and then to 2.6 above the object.
            const glm::mat4 model = glm::scale(glm::translate(m.transform().LocalToWorld(), m.offset()), m.size());
            list.meshes.push_back(render::PlacedInstance(MeshOf(m.mesh()), model, m.color));
        }
        for (const char* name : change.figures) {
            const FigureRenderer& f = FigureOf(Named(name));
            const glm::mat4 root = glm::scale(f.transform().LocalToWorld(), glm::vec3(f.scale()));
            // The pose depends on the time, so no frame may run between the Draw under test and
            // this call. The figure's parts are appended to the same mesh list, after the balls.
            render::AppendFigure(list, FigureKindOf(f.figure()), root, "Idle", Time::time(), f.tint);
        }
        return list.meshes;
    }
};

TEST_P(RendererIndexing, DrawsWhatAFreshLookAtEveryRendererWould) {
    // The view looks towards positive z: cases place things near the origin to be seen, and at z
    // -300, behind the camera, to be out of sight.
    Make("Eye").AddComponent<Camera>().transform().SetPosition({0, 2, -12});
    GameObject& parent = Make("Parent");
    GameObject& walker = Dressed(Engine::Get().CreateObject("Walker", &parent.transform()));
    GameObject& stranger = Dressed(Make("Stranger"));
    stranger.transform().SetPosition({400, 0, -12});
    // This draw takes place before the change, so the second one has something outdated to get
    // wrong. It also proves the starting point: the walker is in view and the stranger is not.
    ASSERT_EQ(Draw().meshes.size(), FreshLook(Both("", nullptr, {"Walker"})).size());
    Crowd crowd{parent, walker, stranger};
    GetParam().apply(crowd);
    const std::vector<render::MeshInstance> drawn = Draw().meshes;
    const std::vector<render::MeshInstance> expected = FreshLook(GetParam());
    // Stops here on a mismatch, because the loop indexes both lists with one counter.
    ASSERT_EQ(drawn.size(), expected.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        // The comparisons are exact, with no tolerance: filing a renderer must not alter the
        // matrix, colour or bounds it is drawn with.
        EXPECT_EQ(drawn[i].mesh, expected[i].mesh) << "part " << i;
        EXPECT_EQ(drawn[i].model, expected[i].model) << "part " << i;
        EXPECT_EQ(drawn[i].colour, expected[i].colour) << "part " << i;
        EXPECT_EQ(drawn[i].bounds, expected[i].bounds) << "part " << i;
    }
}

// Brings a newcomer into view from inside a frame, as a spawner in a level does.
class RendererSpawner : public Behaviour {
    SB_TYPE(RendererSpawner, Behaviour)
public:
    void Update() override {
        // exchange hands back the old flag and sets it, so the first Update goes on and later ones
        // return. Without it a newcomer would appear in each frame.
        if (std::exchange(spawned_, true)) return;
        Dressed(Engine::Get().CreateObject("Newcomer")).transform().SetPosition({-2, 0, 2});
    }

private:
    bool spawned_ = false;
};
SB_REGISTER(RendererSpawner)

// Draws a frame between two changes, so the index has filed the first one.
void Redraw() {
    // A drawer of its own, not the fixture's, and its list is thrown away; only the act of drawing
    // matters.
    SceneDrawer drawer;
    render::DrawList list;
    drawer.Build(list, {}, 1.0f / 60.0f);
}

// Writes a field by its name, as a content file or the console does.
void SetByName(Behaviour& renderer, const char* field, const Value& value) {
    // A failed ASSERT leaves only this helper, not the calling test. It is there to keep a
    // misspelt field name from being dereferenced as null.
    FieldInfo const* info = renderer.Type().FindField(field);
    ASSERT_NE(info, nullptr) << field;
    EXPECT_TRUE(info->set(renderer, value)) << field;
}

// Each entry runs the test once, and its names say what must be seen after the change. Where only
// one renderer is affected the two lists differ: the stranger at (400, 0, -12) with a ball offset
// of (-400, 2, 12) shows the ball at (0, 2, 0), while its figure stays out of view.
INSTANTIATE_TEST_SUITE_P(
    Changes, RendererIndexing,
    ::testing::Values(
        Both("Moved", [](Crowd& c) { c.walker.transform().SetLocalPosition({1.5f, 0, 2}); }, {"Walker"}),
        Both("MovedOutOfView", [](Crowd& c) { c.walker.transform().SetPosition({0, 0, -300}); }, {}),
        Both("ParentMoved", [](Crowd& c) { c.parent.transform().SetPosition({0, 0, 4}); }, {"Walker"}),
        Both("ParentTurned", [](Crowd& c) { c.parent.transform().SetEulerAngles({0, 90, 0}); }, {"Walker"}),
        Both("ParentCarriedItAway", [](Crowd& c) { c.parent.transform().SetPosition({0, 0, -300}); }, {}),
        Both("Deactivated", [](Crowd& c) { c.walker.SetActive(false); }, {}),
        Both("ParentDeactivated", [](Crowd& c) { c.parent.SetActive(false); }, {}),
        Both("Reactivated",
             [](Crowd& c) {
                 c.walker.SetActive(false);
                 // A frame is drawn while the walker is hidden, so its return must bring the new
                 // position and not the one last drawn.
                 Redraw();
                 c.walker.transform().SetLocalPosition({-1, 0, 3});  // moved while hidden
                 c.walker.SetActive(true);
             },
             {"Walker"}),
        Both("MovedHiddenShownAndMovedInOneFrame",
             [](Crowd& c) {
                 // Nothing is drawn between these four steps, so only the end state counts:
                 // active, at (-1, 0, 3).
                 c.walker.transform().SetLocalPosition({1, 0, 1});
                 c.walker.SetActive(false);
                 c.walker.SetActive(true);
                 c.walker.transform().SetLocalPosition({-1, 0, 3});
             },
             {"Walker"}),
        RendererChange{"FigureDisabled", [](Crowd& c) { FigureOf(c.walker).SetEnabled(false); }, {}, {"Walker"}},
        RendererChange{"MeshDisabled", [](Crowd& c) { BallOf(c.walker).SetEnabled(false); }, {"Walker"}, {}},
        Both("Reenabled",
             [](Crowd& c) {
                 // Switches off the components and leaves the object active, unlike the
                 // Reactivated case.
                 FigureOf(c.walker).SetEnabled(false);
                 BallOf(c.walker).SetEnabled(false);
                 Redraw();
                 c.walker.transform().SetLocalPosition({1, 0, 2});  // moved while not drawn
                 FigureOf(c.walker).SetEnabled(true);
                 BallOf(c.walker).SetEnabled(true);
             },
             {"Walker"}),
        Both("Destroyed",
             [](Crowd& c) {
                 Destroy(&c.walker);
                 // The frame lets the destruction take effect before the next draw. The expected
                 // lists are empty, so the destroyed walker is not looked up by name.
                 Engine::Get().RunFrame(1.0f / 60.0f);
             },
             {}),
        Both("ScaleChanged", [](Crowd& c) { FigureOf(c.walker).SetScale(2); }, {"Walker"}),
        Both("FigureChanged", [](Crowd& c) { FigureOf(c.walker).SetFigure(FigureShape::Dino); }, {"Walker"}),
        Both("SizeChanged", [](Crowd& c) { BallOf(c.walker).SetSize({3, 0.5f, 1}); }, {"Walker"}),
        Both("OffsetChanged", [](Crowd& c) { BallOf(c.walker).SetOffset({1, 3, -1}); }, {"Walker"}),
        Both("MeshChanged", [](Crowd& c) { BallOf(c.walker).SetMesh(MeshShape::Cylinder); }, {"Walker"}),
        RendererChange{"OffsetCarriedTheMeshOutOfView",
                       [](Crowd& c) { BallOf(c.walker).SetOffset({0, 0, -300}); }, {"Walker"}, {}},
        RendererChange{"OffsetBroughtAFarMeshIntoView",
                       [](Crowd& c) { BallOf(c.stranger).SetOffset({-400, 2, 12}); }, {"Walker"},
                       {"Walker", "Stranger"}},
        Both("FarAwayThenNear", [](Crowd& c) { c.stranger.transform().SetPosition({1, 0, 2}); },
             {"Walker", "Stranger"}),
        Both("FarAwayAndGrewIntoView",
             [](Crowd& c) {
                 // Beside the camera and still out of view. The redraw files it at its small size,
                 // and then it must come into view by growing alone, without a move.
                 c.stranger.transform().SetPosition({30, 0, -12});
                 Redraw();
                 FigureOf(c.stranger).SetScale(40);
                 BallOf(c.stranger).SetSize(glm::vec3(60));
             },
             {"Walker", "Stranger"}),
        Both("CarriedInByANewParent",
             [](Crowd& c) {
                 // The parent stands at the origin, so the stranger stays at (400, 0, -12) when it
                 // is attached. Moving the parent by (-398, 0, 12) then puts it at (2, 0, 0), in
                 // view, without touching its own transform.
                 c.stranger.transform().SetParent(&c.parent.transform());
                 Redraw();
                 c.parent.transform().SetPosition({-398, 0, 12});  // the walker goes, the stranger comes
             },
             {"Stranger"}),
        Both("JoinedBetweenFrames",
             [](Crowd&) {
                 GameObject& newcomer = Dressed(Engine::Get().CreateObject("Newcomer"));
                 // A first position that is never drawn; the look, the size and the place all
                 // change again before the next draw.
                 newcomer.transform().SetPosition({-2, 0, 1});
                 FigureOf(newcomer).SetFigure(FigureShape::Dino);  // set after it joined
                 BallOf(newcomer).SetSize({1, 2, 1});
                 newcomer.transform().SetPosition({-2, 0, 2});
             },
             {"Walker", "Newcomer"}),
        Both("JoinedMidFrame",
             [](Crowd& c) {
                 // The newcomer is created by an Update inside RunFrame, so it joins while the
                 // engine is in the middle of a frame.
                 c.parent.AddComponent<RendererSpawner>();
                 Engine::Get().RunFrame(1.0f / 60.0f);
             },
             {"Walker", "Newcomer"}),
        Both("ManyCameAndWentBetweenFrames",
             [](Crowd& c) {
                 std::vector<GameObject*> extras;
                 for (int i = 0; i < 4; ++i) {
                     extras.push_back(&Dressed(Engine::Get().CreateObject("Extra")));
                     extras.back()->transform().SetPosition({static_cast<float>(i), 0, -300});
                 }
                 c.walker.transform().SetPosition({1, 0, 1});
                 c.stranger.transform().SetPosition({-1, 0, 2});
                 // Each extra is shown, moved and hidden twice without a draw in between. All four
                 // end inactive at z -302, so none may appear, and the walker and stranger moved
                 // alongside them must not be lost in the churn.
                 for (int round = 0; round < 2; ++round)
                     for (GameObject* extra : extras) {
                         extra->SetActive(true);
                         extra->transform().Translate({0, 0, -1});
                         extra->SetActive(false);
                     }
             },
             {"Walker", "Stranger"}),
        Both("ScaleSetByName", [](Crowd& c) { SetByName(FigureOf(c.walker), "scale", Value(3.0f)); }, {"Walker"}),
        Both("SizeSetByName", [](Crowd& c) { SetByName(BallOf(c.walker), "size", Value(glm::vec3(2, 1, 2))); },
             {"Walker"}),
        Both("OffsetSetByName", [](Crowd& c) { SetByName(BallOf(c.walker), "offset", Value(glm::vec3(0, 4, 0))); },
             {"Walker"}),
        Both("MeshSetByName", [](Crowd& c) { SetByName(BallOf(c.walker), "mesh", Value(std::string("Capsule"))); },
             {"Walker"})),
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
    // This image's own fillAmount is left alone, so the 0.25 checked below can only come from the
    // material.
    loading.AddComponent<Material>().SetFloat("_Progress", 0.25f);
    render::DrawList list = Draw();
    // The bars are expected in the order they were created, health first. std::get throws if an
    // entry is not a UiRect.
    ASSERT_EQ(list.ui.size(), 2u);
    EXPECT_FLOAT_EQ(std::get<render::UiRect>(list.ui[0]).fillAmount, 0.5f);
    EXPECT_FLOAT_EQ(std::get<render::UiRect>(list.ui[1]).fillAmount, 0.25f);
}

}  // namespace
}  // namespace sb

namespace sb {
namespace {

// Built on GameTest, as the test needs the game's own scenes and templates, not just an empty
// engine.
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
    // The level's own meshes, taken before the burst as the baseline for judging it.
    const size_t calm = Drawn();
    ASSERT_NE(Instantiate("basicHitExp", {0, 1, 3}, glm::quat(1, 0, 0, 0)), nullptr);
    Frames(1);
    // At least six more meshes must be in the air. Without this check the comparison at the end
    // would also pass if nothing had ever been thrown.
    ASSERT_GT(Drawn(), calm + 5) << "the burst flies";
    SceneManager::LoadScene("MainMenu");
    Frames(2);
    // A new drawer has seen nothing of the level, so its count is what the menu alone needs. The
    // old drawer must match it, with no debris left over.
    SceneDrawer fresh;
    render::DrawList list;
    fresh.Build(list, {}, 1.0f / 60.0f);
    EXPECT_EQ(Drawn(), list.meshes.size());
}

}  // namespace
}  // namespace sb
