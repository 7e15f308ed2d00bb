// On a phone held upright (720x1280) and on the other shapes the layout tries, what the
// player must see stays in the picture: the main menu's gorilla, and the arrow at the
// gorilla's feet whichever way it points.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

#include "gameplay/LevelFixture.h"
#include "platform/engine/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Figure.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RendererIndex.h"
#include "radar/ViewportProjection.h"
#include "support/CaseNames.h"

namespace sb {
namespace {

// One window shape to run both tests in; `name` goes through `CaseName` into the test's name, so
// it must differ from case to case.
struct ScreenCase {
    const char* name;
    // Width first, then height, the order in which `SetUp` hands them to `Screen::SetSize`.
    glm::ivec2 window;
};
SB_PRINTABLE_CASE(ScreenCase)

class SmallScreenViews : public testing::SandboxTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override {
        SandboxTest::SetUp();
        // Each test loads its scene after this, so the scene starts in the case's window.
        Screen::SetSize(GetParam().window.x, GetParam().window.y);
    }
    void TearDown() override {
        // The screen size is shared by the whole process, so a case's shape would carry over into
        // later tests if it were not put back.
        Screen::SetSize(1280, 720);
        SandboxTest::TearDown();
    }
    // The casts come before the division because in whole numbers 720 / 1280 is 0 rather than
    // 0.5625.
    static float Aspect() { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

    // The sphere round a part, seen from the main camera: its left and right edges lie on the
    // screen and it is in front of the camera.
    static void ExpectAcrossTheScreen(const glm::vec4& sphere, const std::string& what) {
        const Camera* camera = Camera::main();
        // A failed ASSERT returns from this helper only; the calling test carries on with its next
        // part.
        ASSERT_NE(camera, nullptr);
        const ViewportProjection view(*camera, Aspect());
        const glm::vec3 right = camera->transform().Right();
        const float reach = sphere.w;
        // `xyz` of the sphere is its centre and `w` its radius. Stepping along the camera's right
        // puts both points at the same depth, so the check of `left.z` holds for the right one
        // too.
        const glm::vec3 left = view.ToViewport(glm::vec3(sphere) - right * reach);
        const glm::vec3 rightEdge = view.ToViewport(glm::vec3(sphere) + right * reach);
        EXPECT_GT(left.z, 0) << what << " is behind the camera";
        // Viewport coordinates run from 0 to 1 across the picture. Both points sit at the height
        // of the centre, so the y checks speak for that height, not for the sphere's top and
        // bottom.
        EXPECT_GE(std::min(left.x, rightEdge.x), 0.0f) << what << " is cut off at the left";
        EXPECT_LE(std::max(left.x, rightEdge.x), 1.0f) << what << " is cut off at the right";
        EXPECT_GE(std::min(left.y, rightEdge.y), 0.0f) << what << " is cut off below";
        EXPECT_LE(std::max(left.y, rightEdge.y), 1.0f) << what << " is cut off above";
    }
};

TEST_P(SmallScreenViews, TheMainMenuShowsTheWholeGorilla) {
    SceneManager::LoadScene("MainMenu");
    Frames(2);
    std::vector<FigureRenderer*> figures;
    FindObjectsOfType(figures);
    ASSERT_EQ(figures.size(), 1u);
    const FigureRenderer& gorilla = *figures.front();
    // The figure's own scale is multiplied in on the right, so it acts on the figure before its
    // place in the world does.
    const glm::mat4 root = glm::scale(gorilla.transform().LocalToWorld(), glm::vec3(gorilla.scale()));
    render::DrawList parts;
    render::AppendFigure(parts, FigureKindOf(gorilla.figure()), root, "Idle", 0, gorilla.tint);
    // An empty list would let the loop below pass without having checked anything.
    ASSERT_FALSE(parts.meshes.empty());
    for (const render::MeshInstance& part : parts.meshes) ExpectAcrossTheScreen(part.bounds, "a part of the gorilla");
}

TEST_P(SmallScreenViews, TheArrowAtTheGorillasFeetStaysInViewWhicheverWayItPoints) {
    SceneManager::LoadScene("Level3");
    Frames(30);
    GameObject* pointer = Engine::Get().Find("TargetPointer");
    ASSERT_NE(pointer, nullptr);
    // Angles are relative to the creature's heading: a heading of 30 and a yaw of -45 turn the
    // arrow to 15. No frame runs between turning and checking, so no update can move it in
    // between.
    for (float yaw : {-90.0f, -45.0f, 0.0f, 45.0f, 90.0f}) {
        pointer->transform().SetRotation(EulerToQuat({0, Creature().transform().EulerAngles().y + yaw, 0}));
        std::vector<MeshRenderer*> parts;
        pointer->GetComponentsInChildren(parts, true);
        ASSERT_EQ(parts.size(), 3u);
        for (const MeshRenderer* part : parts) {
            // Read from the right: the mesh is sized, then shifted by its offset, then placed by
            // its transform, so the offset is not stretched by the size.
            const glm::mat4 model = glm::scale(glm::translate(part->transform().LocalToWorld(), part->offset()), part->size());
            ExpectAcrossTheScreen(render::BoundingSphere(MeshOf(part->mesh()), model),
                                  part->gameObject().name() + " turned " + std::to_string(static_cast<int>(yaw)));
        }
    }
}

// Width over height is 0.5625, about 1.33 and about 1.78.
INSTANTIATE_TEST_SUITE_P(Windows, SmallScreenViews,
                         ::testing::Values(ScreenCase{"Portrait720x1280", {720, 1280}}, ScreenCase{"Small800x600", {800, 600}},
                                           ScreenCase{"Wide1280x720", {1280, 720}}),
                         testing::CaseName{});

}  // namespace
}  // namespace sb
