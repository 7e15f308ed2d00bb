// The on-screen joystick kit: a stick that moves the creature forward and
// turns it (speed and turn rate are scene settings), with movement start and
// end hooks, and named buttons ("SpecialAttack", "Attack1", "Attack2") that
// read as pressed in the frame of their press.  The game's two changes: drags
// are ignored while the creature's controls are locked (a predicate the scene
// supplies), and lifting the finger first calls the release hook (the
// creature's "isIdle"), then the kit's normal release handling.  Without a
// finger on the stick, the "Horizontal" / "Vertical" axes (keys, console)
// drive it.
#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>

#include "platform/engine/Binding.h"
#include "platform/ui/RectTransform.h"

namespace sb {

class Joystick : public Behaviour {
    SB_TYPE(Joystick, Behaviour)
public:
    Ref<GameObject> moved;        // the object the stick drives
    Ref<RectTransform> knob;      // optional: the handle drawn where the finger holds the stick
    float moveSpeed = 6;          // world units per second at full stick
    float turnSpeed = 120;        // degrees per second at full stick
    float radius = 80;            // stick travel, in layout units
    // Scene wiring.
    std::function<bool()> isLocked;       // e.g. PlayerManager.isAttack
    std::function<void()> onMoveStart;    // e.g. PlayerManager.MoveStart
    std::function<void()> onMoveEnd;      // e.g. PlayerManager.MoveStop
    std::function<void()> onRelease;      // before the normal release handling: "isIdle"

    glm::vec2 axis{0};  // x turn, y forward, each -1..1
    bool dragging = false;
    bool moving = false;  // between the movement start and end hooks

    void OnPointerDown(const PointerEventData& e) override;
    void Update() override;

    // The kit's axis as the game reads it: the stick while a finger holds it,
    // otherwise Input's axis of that name.
    static float Axis(std::string_view name);
    // Console and keyboard: an axis value that holds until set again.
    static void SetAxisOverride(std::string_view name, float value);  // "Horizontal" / "Vertical"
    // Named buttons of the kit.
    static bool GetButtonDown(std::string_view name);  // pressed in this frame
    static void PressButton(std::string_view name);   // reads as pressed in the next frame
    static void ResetAll();
    // Presses move on a frame at the start of every frame; all clear with the world
    // (RegisterPackages).
    static void RegisterFrameHooks();

    static void Bind(TypeBuilder<Joystick>& t);

private:
    bool Locked() const { return isLocked && isLocked(); }
    glm::vec2 Centre() const;
    void FollowFinger();
    void Release();
    void ShowKnob();
    void FireMovementHooks();
    void Drive();

    glm::vec2 centre_{0};
};

// A named kit button on screen ("Attack1"): a press reads as pressed for that frame.
class JoystickButton : public Behaviour {
    SB_TYPE(JoystickButton, Behaviour)
public:
    std::string buttonName;
    void OnPointerDown(const PointerEventData& e) override;
    static void Bind(TypeBuilder<JoystickButton>& t);
};

}  // namespace sb
