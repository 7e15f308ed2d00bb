#include "app/KeyBindings.h"

#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/packages/Joystick.h"

namespace sb {
namespace {

// Pause and resume go through the level controller's own button operations.
void TogglePause() {
    const TypeInfo* type = TypeRegistry::Find("InGameUIManager");
    if (!type) return;
    Behaviour* level = Engine::Get().FindObjectOfType(*type);
    if (!level) return;
    const FieldInfo* pauseScreen = type->FindField("PauseScreen");
    GameObject* panel = pauseScreen ? pauseScreen->get(*level).AsObject() : nullptr;
    const bool paused = panel && panel->activeInHierarchy();
    if (const OperationInfo* op = type->FindOperation(paused ? "ResumePress" : "PausePress")) op->call(*level, {});
}

}  // namespace

KeyAction OnKeyPressed(const std::string& key) {
    if (key == "F11") return KeyAction::ToggleFullscreen;
    if (key == "J" || key == "Gamepad X") Joystick::PressButton("Attack1");
    else if (key == "K" || key == "Gamepad Y") Joystick::PressButton("Attack2");
    else if (key == "L" || key == "Gamepad A") Joystick::PressButton("SpecialAttack");
    else if (key == "Escape" || key == "P" || key == "Gamepad Start" || key == "Gamepad B") TogglePause();
    return KeyAction::None;
}

}  // namespace sb
