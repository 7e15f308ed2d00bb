/*
 * Turns key and gamepad presses into joystick-kit button presses and calls on the level
 * controller. Install registers one KeyboardControls with the engine, and its BeginFrame polls
 * Input for keys that went down.
 */
#include "app/KeyBindings.h"

#include "platform/engine/Input.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/packages/Joystick.h"
#include "scenes/ContentReload.h"

namespace sb {
namespace {

// Pause and resume go through the level controller's own button operations.
void TogglePause() {
    // The controller is reached by registered names, so a renamed type or operation makes the key
    // do nothing, without an error.
    const TypeInfo* type = TypeRegistry::Find("InGameUIManager");
    if (!type) return;
    Behaviour* level = Engine::Get().FindObjectOfType(*type);
    if (!level) return;
    const FieldInfo* pauseScreen = type->FindField("PauseScreen");
    GameObject* panel = pauseScreen ? pauseScreen->get(*level).AsObject() : nullptr;
    // The panel itself tells the state, so no flag kept here can disagree with it; without a panel
    // the level counts as running.
    const bool paused = panel && panel->activeInHierarchy();
    if (const OperationInfo* op = type->FindOperation(paused ? "ResumePress" : "PausePress")) op->call(*level, {});
}

}  // namespace

void KeyboardControls::Install() {
    // Static because the engine is given its address, which has to outlive this call.
    static KeyboardControls controls;
    Engine::Get().AddSystem(&controls);
}

void KeyboardControls::BeginFrame() {
    if (Input::GetKeyDown("J") || Input::GetKeyDown("Gamepad X")) Joystick::PressButton("Attack1");
    if (Input::GetKeyDown("K") || Input::GetKeyDown("Gamepad Y")) Joystick::PressButton("Attack2");
    if (Input::GetKeyDown("L") || Input::GetKeyDown("Gamepad A")) Joystick::PressButton("SpecialAttack");
    if (Input::GetKeyDown("Escape") || Input::GetKeyDown("P") || Input::GetKeyDown("Gamepad Start") ||
        Input::GetKeyDown("Gamepad B"))
        TogglePause();
    if (Input::GetKeyDown("F5")) ContentReload::ReloadRunningScene();
}

bool IsFullscreenKey(const std::string& key) { return key == "F11"; }

}  // namespace sb
