// The camera never loses the gorilla: a building put between them is drawn see-through
// while it hides the gorilla, and its own self again once it no longer does; one beside the
// view is left alone.  Drawn, the gorilla's pixels show through the building.
#include "cameras/KeepInSight.h"

#include <gtest/gtest.h>

#include <cmath>

#include "gameplay/LevelFixture.h"
#include "platform/drawing/SceneDrawer.h"
#include "platform/engine/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderFixture.h"
#include "radar/ViewportProjection.h"

namespace sb {
namespace {

// A building standing across the line from the camera to the gorilla's middle.
GameObject& BuildingInTheWay() {
    const glm::vec3 eye = Camera::main()->transform().Position();
    const glm::vec3 gorilla = PlayerManager::Instance()->transform().Position();
    const glm::vec3 between = glm::mix(eye, gorilla, 0.6f);
    return *Instantiate("Building", {between.x, 0, between.z}, {});
}

class KeepInSightInALevel : public testing::SandboxTest {};

TEST_F(KeepInSightInALevel, WhatHidesTheGorillaIsSeeThroughUntilItNoLongerDoes) {
    OpenSandbox();
    Frames(30);
    GameObject& wall = BuildingInTheWay();
    GameObject& aside = Spawn("Building", {60, 0, 0});
    Frames(3);
    EXPECT_TRUE(wall.GetComponent<MeshRenderer>()->seeThrough);
    EXPECT_FALSE(aside.GetComponent<MeshRenderer>()->seeThrough);

    wall.transform().SetPosition({-60, 0, 0});
    Frames(3);
    EXPECT_TRUE(wall.GetComponent<MeshRenderer>()->seeThrough) << "a moment's grace against flicker";
    Frames(30);
    EXPECT_FALSE(wall.GetComponent<MeshRenderer>()->seeThrough);
}

// Drawn for real: with the gorilla behind a building, hiding the gorilla changes the picture
// where it stands only while the building is see-through.
class KeepInSightDrawn : public render::testing::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        if (IsSkipped()) return;
        Engine::Reset();
        Time::SetTimeScale(1);
        PlayerPrefs::Open(":memory:");
        PlayerPrefs::SetInt("CurrentLevel", 1);
        PlayerPrefs::SetInt("TargetValue", 3);
        Screen::SetSize(kSize.x, kSize.y);
    }
    void TearDown() override {
        Screen::SetSize(1280, 720);
        Engine::Reset();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Get().RunFrame(1.0f / 60);
    }
    render::testing::Image Shot() {
        drawer_.Build(list_, {}, 0);
        return Draw(list_, kSize);
    }
    // How much two pictures differ in a square around a point (mean of the colour distance).
    static float DifferenceAround(const render::testing::Image& a, const render::testing::Image& b, glm::ivec2 at) {
        float sum = 0;
        int count = 0;
        for (int y = at.y - kAround; y <= at.y + kAround; ++y)
            for (int x = at.x - kAround; x <= at.x + kAround; ++x) {
                if (x < 0 || y < 0 || x >= kSize.x || y >= kSize.y) continue;
                sum += glm::length(glm::vec3(a.At(x, y)) - glm::vec3(b.At(x, y)));
                ++count;
            }
        return count ? sum / static_cast<float>(count) : 0;
    }

    static constexpr glm::ivec2 kSize{320, 180};
    static constexpr int kAround = 10;
    SceneDrawer drawer_;
    render::DrawList list_;
};

TEST_F(KeepInSightDrawn, TheGorillasPixelsShowThroughTheBuilding) {
    SceneManager::LoadScene("Sandbox");
    Frames(30);
    GameObject& wall = BuildingInTheWay();
    Frames(3);
    ASSERT_TRUE(wall.GetComponent<MeshRenderer>()->seeThrough);
    const Camera& camera = *Camera::main();
    const glm::vec3 middle = ViewportProjection(camera, 16.0f / 9).ToViewport(PlayerManager::Instance()->transform().Position() + glm::vec3(0, 2, 0));
    const glm::ivec2 at{static_cast<int>(middle.x * kSize.x), static_cast<int>((1 - middle.y) * kSize.y)};
    auto* fur = PlayerManager::Instance()->gameObject().GetComponentInChildren<FigureRenderer>();
    ASSERT_NE(fur, nullptr);

    const render::testing::Image through = Shot();
    fur->SetEnabled(false);
    const render::testing::Image throughWithout = Shot();
    fur->SetEnabled(true);

    camera.gameObject().GetComponent<KeepInSight>()->SetEnabled(false);  // as before: the wall hides it
    const render::testing::Image hidden = Shot();
    fur->SetEnabled(false);
    const render::testing::Image hiddenWithout = Shot();

    EXPECT_GT(DifferenceAround(through, throughWithout, at), 0.08f) << "the gorilla shows through";
    EXPECT_LT(DifferenceAround(hidden, hiddenWithout, at), 0.01f) << "an opaque wall hides it";
}

}  // namespace
}  // namespace sb
