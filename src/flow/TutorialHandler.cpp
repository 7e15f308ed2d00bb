/*
 * Schedules a single scene load when the tutorial starts; the name given to Invoke must match the
 * method CallLevel3.
 */
#include "flow/TutorialHandler.h"

#include "common/SceneNames.h"
#include "platform/engine/Scenes.h"

namespace sb {

void TutorialHandler::Bind(TypeBuilder<TutorialHandler>& t) { t.SB_OP(CallLevel3); }

SB_REGISTER(TutorialHandler)

void TutorialHandler::Start() { Invoke("CallLevel3", 18.5f); }

void TutorialHandler::CallLevel3() { SceneManager::LoadScene(SceneNames::kLevel3); }

}  // namespace sb
