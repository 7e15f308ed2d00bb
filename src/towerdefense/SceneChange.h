// How the tower-defence screens change scene: through the scene fader, or
// straight away when a screen has none.
#pragma once

#include <string>

#include "platform/packages/SceneFader.h"

namespace sb {

void FadeToScene(const Ref<SceneFader>& fader, const std::string& scene);
void FadeToActiveScene(const Ref<SceneFader>& fader);  // a retry

}  // namespace sb
