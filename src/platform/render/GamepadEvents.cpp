/*
 * Turns SDL controller events into InputEvent values and looks after the controllers' lifetime on
 * the way. StartGamepads() has to succeed before SDL delivers such events; TranslateGamepadEvent()
 * then opens a pad when it is announced, since its buttons and axes are reported only once it is
 * open. Device events are dealt with inside and yield nothing, as do buttons and axes without a
 * name here. No list of pads is kept: SDL finds the open one by its id when it leaves.
 */
#include "platform/render/GamepadEvents.h"

#include <SDL.h>

#include <cmath>
#include <limits>

#include "platform/services/DebugLog.h"

namespace sb::render {
namespace {

constexpr float kDeadZone = 0.25f;  // of the stick's travel

const char* ButtonKey(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "Up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "Down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "Left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "Right";
        case SDL_CONTROLLER_BUTTON_A: return "Gamepad A";
        case SDL_CONTROLLER_BUTTON_B: return "Gamepad B";
        case SDL_CONTROLLER_BUTTON_X: return "Gamepad X";
        case SDL_CONTROLLER_BUTTON_Y: return "Gamepad Y";
        case SDL_CONTROLLER_BUTTON_START: return "Gamepad Start";
        default: return nullptr;
    }
}

std::optional<InputEvent> Axis(const SDL_ControllerAxisEvent& e) {
    const char* axis = e.axis == SDL_CONTROLLER_AXIS_LEFTX ? "Horizontal" : e.axis == SDL_CONTROLLER_AXIS_LEFTY ? "Vertical" : nullptr;
    if (!axis) return std::nullopt;
    float value = static_cast<float>(e.value) / 32767.0f;
    // SDL counts the stick's y axis positive downwards.
    if (e.axis == SDL_CONTROLLER_AXIS_LEFTY) value = -value;  // pushed away reads forward
    InputEvent out;
    out.kind = InputEvent::Axis;
    out.key = axis;
    // Each axis is judged alone and not rescaled: a raw 8000 is 0.244 and becomes NaN, while 16384
    // passes as 0.5, so values set in at about a quarter.
    out.position.x = std::abs(value) < kDeadZone ? std::numeric_limits<float>::quiet_NaN() : std::fmax(-1.0f, value);
    return out;
}

}  // namespace

bool StartGamepads() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) return true;
    Debug::Warn(std::string("Game controllers unavailable (") + SDL_GetError() + "); keyboard and mouse only");
    return false;
}

void StopGamepads() { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

std::optional<InputEvent> TranslateGamepadEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, but in the removal event below it is an instance id,
            // hence the different lookup there.
            if (!SDL_GameControllerOpen(event.cdevice.which))
                Debug::Warn(std::string("Could not open game controller: ") + SDL_GetError());
            return std::nullopt;
        case SDL_CONTROLLERDEVICEREMOVED:
            // The lookup gives null for a pad that was never opened, so there is nothing to close.
            if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(event.cdevice.which)) SDL_GameControllerClose(pad);
            return std::nullopt;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const char* key = ButtonKey(event.cbutton.button);
            if (!key) return std::nullopt;
            InputEvent out;
            out.kind = event.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::KeyDown : InputEvent::KeyUp;
            out.key = key;
            return out;
        }
        case SDL_CONTROLLERAXISMOTION: return Axis(event.caxis);
        default: return std::nullopt;
    }
}

}  // namespace sb::render
