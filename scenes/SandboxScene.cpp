// A bare level for trying things out: flat ground, the gorilla at the origin
// facing +z with its HUD, a level controller and fifteen empty content roots.
// Console scripts place what they need from the city templates.
#include "common/SceneNames.h"
#include "platform/engine/Scenes.h"
#include "scenes/LevelLayout.h"
#include "scenes/RegisterScenes.h"

namespace sb {
namespace {

void BuildSandbox(SceneBuild& build) { BuildCityLevel(build, nullptr); }

}  // namespace

void RegisterSandboxScene() {
    SceneCatalogue::Register(SceneNames::kSandbox, SceneNames::kSandboxIndex, BuildSandbox);
}

}  // namespace sb
