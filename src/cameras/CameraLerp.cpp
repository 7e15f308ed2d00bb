#include "cameras/CameraLerp.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "platform/engine/Time.h"
#include "platform/services/DebugLog.h"

namespace sb {

void CameraLerp::Bind(TypeBuilder<CameraLerp>& t) {
    t.SB_FIELD(Boat_CamPos)
        .SB_FIELD(camPos)
        .SB_OP(At_FirstTruck)
        .SB_OP(HandCamera);
}

SB_REGISTER(CameraLerp)

namespace {

// Normalised linear blend along the shorter arc, so a glide never swings the
// long way round.
glm::quat Nlerp(const glm::quat& from, glm::quat to, float t) {
    if (glm::dot(from, to) < 0.0f) to = -to;
    return glm::normalize(from * (1.0f - t) + to * t);
}

}  // namespace

// The first stand is only the opening choice: a stand the creature page picked
// before this start (it may start first) is kept, so the camera heads for the
// creature the page shows.
void CameraLerp::Start() {
    if (!camPos && !Boat_CamPos.empty()) camPos = Boat_CamPos.front();
}

void CameraLerp::Update() { HandCamera(); }

void CameraLerp::At_FirstTruck(int pos) {
    if (Boat_CamPos.empty()) {
        Debug::Log("CameraLerp has no camera stands");
        return;
    }
    const int last = static_cast<int>(Boat_CamPos.size()) - 1;
    const int stand = std::clamp(pos, 0, last);
    if (stand != pos)
        Debug::Log("CameraLerp has no stand " + std::to_string(pos) + "; using stand " + std::to_string(stand));
    camPos = Boat_CamPos[static_cast<size_t>(stand)];
}

void CameraLerp::HandCamera() {
    GameObject* stand = camPos.Get();
    if (!stand) return;
    const float t = std::clamp(2.0f * Time::deltaTime(), 0.0f, 1.0f);
    Transform& self = transform();
    const Transform& goal = stand->transform();
    self.SetPositionAndRotation(glm::mix(self.Position(), goal.Position(), t), Nlerp(self.Rotation(), goal.Rotation(), t));
}

}  // namespace sb
