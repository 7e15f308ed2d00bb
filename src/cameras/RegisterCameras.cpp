/*
 * Registers the four camera behaviours in one call, which is why each of their headers is
 * included.
 */
#include "cameras/RegisterCameras.h"

#include "cameras/AimCamera.h"
#include "cameras/CameraLerp.h"
#include "cameras/KeepInSight.h"
#include "cameras/SmooothCamera.h"
#include "platform/engine/TypeRegistry.h"

namespace sb {

void RegisterCameras() {
    TypeRegistry::Register<AimCamera, CameraLerp, KeepInSight, SmooothCamera>();
}

}  // namespace sb
