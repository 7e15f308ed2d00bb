#include "world/SinkIntoGround.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace sb {

SB_REGISTER(SinkIntoGround)

void SinkIntoGround::Bind(TypeBuilder<SinkIntoGround>& t) {
    t.SB_FIELD(depth).SB_FIELD(seconds);
}

void SinkIntoGround::Start() { startY_ = transform().LocalPosition().y; }

void SinkIntoGround::Update() {
    elapsed_ += Time::deltaTime();
    // A zero or negative duration collapses at once rather than dividing by zero.
    const float done = seconds > 0 ? std::min(elapsed_ / seconds, 1.0f) : 1.0f;
    glm::vec3 at = transform().LocalPosition();
    at.y = startY_ - depth * done * done;
    transform().SetLocalPosition(at);
    if (done >= 1.0f) gameObject().SetActive(false);
}

}  // namespace sb
