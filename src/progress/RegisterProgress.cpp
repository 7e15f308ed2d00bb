/*
 * Registers VideoHandler, the one progress component, with the type registry.
 */
#include "progress/RegisterProgress.h"

#include "platform/engine/TypeRegistry.h"
#include "progress/VideoHandler.h"

namespace sb {

void RegisterProgress() {
    TypeRegistry::Register<VideoHandler>();
}

}  // namespace sb
