/*
 * Hands the intro, loading and tutorial components to the type registry in a single call to
 * RegisterFlow.
 */
#include "flow/RegisterFlow.h"

#include "flow/IntroHandler.h"
#include "flow/LoadGameScript.h"
#include "flow/TutorialHandler.h"
#include "flow/TutorialPrompt.h"
#include "platform/engine/TypeRegistry.h"

namespace sb {

void RegisterFlow() {
    TypeRegistry::Register<IntroHandler, LoadGameScript, TutorialHandler, TutorialPrompt>();
}

}  // namespace sb
