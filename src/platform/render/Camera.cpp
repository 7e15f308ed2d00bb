#include "platform/render/Camera.h"

#include <vector>

#include "platform/engine/Engine.h"

namespace sb {

void Camera::Bind(TypeBuilder<Camera>& t) {
    t.Field("fieldOfView", &Camera::fieldOfView).Field("depth", &Camera::depth);
}

SB_REGISTER(Camera)

Camera* Camera::main() {
    static std::vector<Camera*> cameras;
    FindObjectsOfType(cameras);
    Camera* best = nullptr;
    for (Camera* c : cameras)
        if (c->isActiveAndEnabled() && (!best || c->depth > best->depth)) best = c;
    return best;
}

}  // namespace sb
