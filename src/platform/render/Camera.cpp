#include "platform/render/Camera.h"

#include <vector>

#include "platform/engine/Engine.h"

namespace sb {

void Camera::Bind(TypeBuilder<Camera>& t) {
    t.SB_FIELD(fieldOfView).Range(1, 179).SB_FIELD(depth);  // degrees, vertical
}

SB_REGISTER(Camera)

Camera* Camera::main() {
    Camera* best = nullptr;
    Engine::Get().ForEachOfType(StaticType(), [&](Behaviour* b) {
        auto* c = static_cast<Camera*>(b);
        if (c->isActiveAndEnabled() && (!best || c->depth > best->depth)) best = c;
    });
    return best;
}

}  // namespace sb
