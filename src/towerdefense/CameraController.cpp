#include "towerdefense/CameraController.h"

#include "platform/engine/ControlBindings.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "towerdefense/GameManager.h"

namespace sb {

void CameraController::Bind(TypeBuilder<CameraController>& t) {
    t.SB_FIELD(panSpeed)
        .SB_FIELD(panBorderThickness)
        .SB_FIELD(scrollSpeed)
        .SB_FIELD(minY)
        .SB_FIELD(maxY);
}

SB_REGISTER(CameraController)

namespace {

// Lower bound first, as a height limit reads; a misordered pair settles on the lower one.
float ClampHeight(float y, float lowest, float highest) {
    if (y < lowest) return lowest;
    if (y > highest) return highest;
    return y;
}

}  // namespace

void CameraController::Update() {
    if (GameManager::GameIsOver) {
        // Nothing in this class enables it again.
        SetEnabled(false);
        return;
    }
    Pan();
    Zoom();
}

void CameraController::Pan() {
    const glm::vec2 pointer = Input::MousePosition();
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    const float fromBottom = height - pointer.y;  // the pointer is read from the top-left corner
    const float step = panSpeed * Time::deltaTime();
    Transform& rig = transform();
    // The player's walking keys pan (W, S, D, A unless bound to others).
    const auto held = [](const char* action) { return Input::GetKey(ControlBindings::Key(action)); };
    if (held("Forward") || fromBottom >= height - panBorderThickness) rig.Translate({0, 0, step}, Space::World);
    if (held("Back") || fromBottom <= panBorderThickness) rig.Translate({0, 0, -step}, Space::World);
    if (held("TurnRight") || pointer.x >= width - panBorderThickness) rig.Translate({step, 0, 0}, Space::World);
    if (held("TurnLeft") || pointer.x <= panBorderThickness) rig.Translate({-step, 0, 0}, Space::World);
}

void CameraController::Zoom() {
    const float scroll = Input::GetAxis(kScrollAxis);
    glm::vec3 position = transform().Position();
    // Scrolling up lowers the camera: 0.1 at speed 5 over 0.02 s gives 0.1 * 1000 * 5 * 0.02 = 10
    // units.
    position.y = ClampHeight(position.y - scroll * 1000 * scrollSpeed * Time::deltaTime(), minY, maxY);
    transform().SetPosition(position);
}

}  // namespace sb
