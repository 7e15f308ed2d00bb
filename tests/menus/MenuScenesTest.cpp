// The three front-end scenes: where they sit in the build, and the camera and
// creature stand-ins each one holds.
#include <glm/geometric.hpp>

#include "menus/MenuFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "support/CaseNames.h"

namespace sb {
namespace {

// Checks that each front-end scene is listed under its name and build index and loads with a main
// camera, then that the five camera stands of the gorilla page each face a different figure. The
// first suite runs once for each scene, while the second measures distances and directions between
// objects in the loaded page.
struct SceneCase {
    const char* name;
    int buildIndex;
};
SB_PRINTABLE_CASE(SceneCase)

class MenuScene : public testing::MenuTest, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(MenuScene, IsInTheBuildWithItsIndexAndAMainCamera) {
    const SceneInfo* info = SceneCatalogue::Find(GetParam().name);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->buildIndex, GetParam().buildIndex);
    // Loads by index and then compares the name, so a catalogue entry and a loader that disagree
    // are caught.
    SceneManager::LoadScene(GetParam().buildIndex);
    Frames(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, GetParam().name);
    GameObject* camera = Engine::Get().Find("Main Camera");
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->GetComponent<Camera>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Front, MenuScene,
                         ::testing::Values(SceneCase{"MainMenu", 2}, SceneCase{"GorillaSelection", 3},
                                           SceneCase{"LevelSelection", 4}), ::sb::testing::CaseName{});

using CreatureStage = testing::MenuTest;

TEST_F(CreatureStage, EachCameraStandLooksAtAGorillaOfItsOwn) {
    Open("GorillaSelection");
    std::vector<const FigureRenderer*> framed;
    for (int i = 0; i < 5; ++i) {
        GameObject& stand = Object("CamStand" + std::to_string(i));
        std::vector<FigureRenderer*> figures;
        FindObjectsOfType(figures);
        const FigureRenderer* nearest = nullptr;
        // Starts far beyond any expected distance, so the first figure replaces it. With no
        // figures at all, nearest stays null and the assertion after the loop ends the test.
        float best = 1e9f;
        for (FigureRenderer* f : figures) {
            const float d = glm::distance(f->transform().Position(), stand.transform().Position());
            if (d < best) best = d, nearest = f;
        }
        ASSERT_NE(nearest, nullptr);
        // The stand looks at the gorilla nearest to it.
        const glm::vec3 toGorilla = glm::normalize(nearest->transform().Position() - stand.transform().Position());
        // For unit vectors the dot product is the cosine of the angle between them, so more than
        // 0.9 means the stand points within about 26 degrees of the gorilla.
        EXPECT_GT(glm::dot(stand.transform().Forward(), toGorilla), 0.9f) << "stand " << i;
        // Fails if an earlier stand already claimed this figure.
        EXPECT_EQ(std::count(framed.begin(), framed.end(), nearest), 0) << "stand " << i;
        framed.push_back(nearest);
    }
}

}  // namespace
}  // namespace sb
