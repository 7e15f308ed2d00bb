// The on-screen joystick kit and its named buttons.
#include "platform/packages/Joystick.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/packages/PackageFrames.h"
#include "platform/ui/CanvasScale.h"

namespace sb {

SB_REGISTER(Joystick)
SB_REGISTER(JoystickButton)

namespace {

// Presses of this frame and presses queued for the next one.  A handful of
// names at most, so plain vectors whose capacity is kept frame to frame.
struct ButtonPresses {
    std::vector<std::string> now;
    std::vector<std::string> next;
};

ButtonPresses& Presses() {
    static ButtonPresses presses;
    return presses;
}

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

void MarkPressed(std::vector<std::string>& names, std::string_view name) {
    if (!Contains(names, name)) names.emplace_back(name);
}

void BeginButtonFrame() {
    ButtonPresses& p = Presses();
    p.now.swap(p.next);
    p.next.clear();
}

glm::vec2 ClampToUnit(glm::vec2 v) {
    const float length = glm::length(v);
    return length > 1 ? v / length : v;
}

}  // namespace

void Joystick::Bind(TypeBuilder<Joystick>& t) {
    t.SB_FIELD(moved)
        .SB_FIELD(knob)
        .SB_FIELD(moveSpeed)
        .SB_FIELD(turnSpeed)
        .SB_FIELD(radius)
        .SB_FIELD(dragging)
        .SB_FIELD(moving);
}

// The finger is held even while the creature is busy: the stick only starts
// to follow it once the lock ends, and lifting it always counts as a release.
void Joystick::OnPointerDown(const PointerEventData&) {
    dragging = true;
    centre_ = Centre();
}

glm::vec2 Joystick::Centre() const {
    if (auto* rect = gameObject().GetComponent<RectTransform>()) {
        const ScreenRect r = rect->Rect();
        return (r.min + r.max) * 0.5f;
    }
    return Input::MousePosition();
}

void Joystick::Update() {
    if (dragging) {
        FollowFinger();
    } else if (!Locked()) {
        axis = ClampToUnit({Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")});
    }
    FireMovementHooks();
    if (!Locked()) Drive();
}

void Joystick::FollowFinger() {
    if (!Input::GetMouseButton(0)) {
        Release();
        return;
    }
    if (Locked()) return;  // no new direction while locked
    const glm::vec2 offset = Input::MousePosition() - centre_;
    // Screen y grows downwards; pushing the stick up is forward.
    const float travel = radius * CanvasScale::Factor();
    axis = travel > 0 ? ClampToUnit(glm::vec2(offset.x, -offset.y) / travel) : glm::vec2(0);
    ShowKnob();
}

void Joystick::Release() {
    if (onRelease) onRelease();
    dragging = false;
    axis = glm::vec2(0);
    ShowKnob();
}

void Joystick::ShowKnob() {
    if (knob) knob->anchoredPosition = glm::vec2(axis.x, -axis.y) * radius;
}

void Joystick::FireMovementHooks() {
    const bool wantsToMove = axis != glm::vec2(0);
    if (wantsToMove == moving) return;
    moving = wantsToMove;
    if (moving && onMoveStart) onMoveStart();
    if (!moving && onMoveEnd) onMoveEnd();
}

void Joystick::Drive() {
    GameObject* body = moved.Get();
    if (!body || !moving) return;
    const float dt = Time::deltaTime();
    body->transform().Rotate({0, turnSpeed * axis.x * dt, 0}, Space::World);
    body->transform().Translate({0, 0, moveSpeed * axis.y * dt}, Space::Self);
}

float Joystick::Axis(std::string_view name) {
    Joystick* stick = FindObjectOfType<Joystick>();
    if (stick && stick->dragging) {
        if (name == "Horizontal") return stick->axis.x;
        if (name == "Vertical") return stick->axis.y;
    }
    return Input::GetAxis(name);
}

void Joystick::SetAxisOverride(std::string_view name, float value) { Input::SetAxis(name, value); }

bool Joystick::GetButtonDown(std::string_view name) { return Contains(Presses().now, name); }

void Joystick::PressButton(std::string_view name) { MarkPressed(Presses().next, name); }

void Joystick::RegisterFrameHooks() { PackageFrames::Register({BeginButtonFrame, ResetAll}); }

void Joystick::ResetAll() {
    Presses().now.clear();
    Presses().next.clear();
    Input::SetAxis("Horizontal", NAN);
    Input::SetAxis("Vertical", NAN);
}

void JoystickButton::Bind(TypeBuilder<JoystickButton>& t) { t.SB_FIELD(buttonName); }

void JoystickButton::OnPointerDown(const PointerEventData&) { MarkPressed(Presses().now, buttonName); }

}  // namespace sb
