/*
 * Gives the screens one route to another scene; a retry is the same route with the active scene's
 * name.
 */
#include "towerdefense/SceneChange.h"

#include "platform/engine/Scenes.h"

namespace sb {

void FadeToScene(const Ref<SceneFader>& fader, const std::string& scene) {
    if (SceneFader* f = fader.Get()) f->FadeTo(scene);
    else SceneManager::LoadScene(scene);
}

void FadeToActiveScene(const Ref<SceneFader>& fader) { FadeToScene(fader, SceneManager::GetActiveScene().name); }

}  // namespace sb
