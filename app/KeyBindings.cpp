/*
 * Polls the input state once per frame and turns key and button presses into game actions: attacks
 * go to the joystick kit's buttons, pausing to the level controller, and F5 to the content reload.
 * The controls hold no state of their own; whether a level is paused is read from its panel each
 * time.
 */
#include "app/KeyBindings.h"

#include "platform/engine/ControlBindings.h"
#include "platform/engine/Input.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/packages/Joystick.h"
#include "scenes/ContentReload.h"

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
    // The panel's visibility decides which operation runs; without a panel the level counts as not
    // paused.
    const bool paused = panel && panel->activeInHierarchy();
    if (const OperationInfo* op = type->FindOperation(paused ? "ResumePress" : "PausePress")) op->call(*level, {});
}

// The player's key or gamepad button for the action went down (ControlBindings.h).
bool BoundKeyDown(const char* action) {
    return Input::GetKeyDown(ControlBindings::Key(action)) || Input::GetKeyDown(ControlBindings::Button(action));
}

}  // namespace

void KeyboardControls::Install() {
    // Static, because the engine is handed its address.
    static KeyboardControls controls;
    Engine::Get().AddSystem(&controls);
}

void KeyboardControls::BeginFrame() {
    for (const char* attack : {"Attack1", "Attack2", "SpecialAttack"})
        if (BoundKeyDown(attack)) Joystick::PressButton(attack);
    // Joined in one condition, so Escape and a bound pause key pressed in the same frame toggle
    // once, not twice.
    if (Input::GetKeyDown("Escape") || BoundKeyDown("Pause") || Input::GetKeyDown("Gamepad B")) TogglePause();
    if (Input::GetKeyDown("F5")) ContentReload::ReloadRunningScene();
}

bool IsFullscreenKey(const std::string& key) { return key == "F11"; }

}  // namespace sb
