// The five gorillas as the creature page draws them: black, grey, brown, snow white and red
// must tell apart at a glance.  Each is drawn where the page shows it; its pixels are those
// that change when it is taken away, and their mean colour is what the player sees.
#include <array>
#include <string>

#include "platform/drawing/SceneDrawer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderFixture.h"
#include "platform/services/PlayerPrefs.h"
#include "scenes/CreatureSkins.h"

namespace sb {
namespace {

using render::testing::Image;

constexpr glm::ivec2 kShot{320, 180};
constexpr int kCreatures = static_cast<int>(CreatureSkins::kSkins.size());

class CreatureSkinColours : public render::testing::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        if (IsSkipped()) return;
        Engine::Reset();
        PlayerPrefs::Open(":memory:");
    }
    void TearDown() override { Engine::Reset(); }

    static Image Shot() {
        SceneDrawer drawer;
        render::DrawList list;
        drawer.Build(list, {}, 0);
        list.ui.clear();  // the page's panels are not the creature
        return Draw(list, kShot);
    }

    // The mean colour of the creature the page opens on, and how many pixels it covers.
    static glm::vec3 MeanColourOfShownCreature(int index, int& pixels) {
        PlayerPrefs::SetInt("CarIndex", index);
        SceneManager::LoadScene("GorillaSelection");
        for (int frame = 0; frame < 300; ++frame) Engine::Get().RunFrame(1.0f / 60.0f);  // the camera glides there
        const Image with = Shot();
        std::vector<FigureRenderer*> figures;
        FindObjectsOfType(figures);
        for (FigureRenderer* f : figures) f->SetEnabled(false);
        const Image without = Shot();

        glm::vec3 sum{0};
        pixels = 0;
        for (int y = 0; y < kShot.y; ++y)
            for (int x = 0; x < kShot.x; ++x) {
                const glm::vec4 a = with.At(x, y), b = without.At(x, y);
                if (glm::length(glm::vec3(a - b)) < 0.02f) continue;
                sum += glm::vec3(a);
                ++pixels;
            }
        return pixels > 0 ? sum / static_cast<float>(pixels) : sum;
    }
};

TEST_F(CreatureSkinColours, EveryPairDiffersClearlyAndSnowIsBright) {
    const std::array<const char*, kCreatures> names = {"black", "grey", "brown", "snow", "red"};
    std::array<glm::vec3, kCreatures> mean{};
    for (int i = 0; i < kCreatures; ++i) {
        int pixels = 0;
        mean[i] = MeanColourOfShownCreature(i, pixels);
        ASSERT_GT(pixels, kShot.x * kShot.y / 100) << names[i] << " is hardly in the picture";
        RecordProperty(names[i], std::to_string(mean[i].r) + " " + std::to_string(mean[i].g) + " " + std::to_string(mean[i].b));
    }
    for (int a = 0; a < kCreatures; ++a)
        for (int b = a + 1; b < kCreatures; ++b)
            EXPECT_GT(glm::length(mean[a] - mean[b]), 40.0f / 255.0f) << names[a] << " and " << names[b] << " look alike";
    const glm::vec3 snow = mean[3];
    EXPECT_GT((snow.r + snow.g + snow.b) / 3, 0.6f) << "snow is not bright";
    EXPECT_LT(glm::max(snow.r, glm::max(snow.g, snow.b)) - glm::min(snow.r, glm::min(snow.g, snow.b)), 0.12f)
        << "snow is not white";
    const glm::vec3 black = mean[0];
    EXPECT_LT((black.r + black.g + black.b) / 3, 0.35f) << "black is not dark";
    EXPECT_GT(mean[4].r, mean[4].g + 0.2f) << "red is not red";
}

}  // namespace
}  // namespace sb
