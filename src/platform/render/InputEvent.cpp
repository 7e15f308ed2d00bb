// Translating SDL events into the game's input events.
#include "platform/render/InputEvent.h"

#include <SDL.h>

namespace sb::render {
namespace {

// SDL numbers the buttons left 1, middle 2, right 3, so the last two trade places. Further buttons
// move down by one: 4 becomes 3, clear of the three named ones.
int GameButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return sdlButton - 1;
    }
}

InputEvent Pointer(InputEvent::Kind kind, glm::vec2 position, int button) {
    InputEvent event;
    event.kind = kind;
    event.position = position;
    event.button = button;
    return event;
}

// Names the keycode, not the scancode, so the name follows the user's keyboard layout. Press and
// release both come through here and so carry matching names.
InputEvent Key(InputEvent::Kind kind, SDL_Keycode code) {
    InputEvent event;
    event.kind = kind;
    event.key = SDL_GetKeyName(code);
    return event;
}

}  // namespace

std::optional<InputEvent> TranslateEvent(const SDL_Event& event, glm::vec2 pixelsPerPoint, glm::vec2 pixelSize) {
    switch (event.type) {
        // A default InputEvent has kind Quit, so the empty braces are the quit event.
        case SDL_QUIT: return InputEvent{};
        case SDL_KEYDOWN:
            // A held key thus gives a single KeyDown until its KeyUp.
            if (event.key.repeat != 0) return std::nullopt;
            return Key(InputEvent::KeyDown, event.key.keysym.sym);
        case SDL_KEYUP: return Key(InputEvent::KeyUp, event.key.keysym.sym);
        case SDL_MOUSEWHEEL: {  // notches scrolled, away from the user positive, in position.y
            InputEvent wheel;
            wheel.kind = InputEvent::Wheel;
            // With flipped ("natural") scrolling SDL reports the opposite sign; multiplying by -1
            // undoes that, so a y of -1 becomes 1.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            wheel.position = {static_cast<float>(event.wheel.x) * flip, static_cast<float>(event.wheel.y) * flip};
            return wheel;
        }
        case SDL_TEXTINPUT: {  // typed characters, as UTF-8 in `key`
            InputEvent text;
            text.kind = InputEvent::Text;
            text.key = event.text.text;
            return text;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Without this check a tap would press twice, once as a mouse button and once through
            // the finger events below.
            if (event.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            auto kind = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::PointerDown : InputEvent::PointerUp;
            return Pointer(kind, glm::vec2(event.button.x, event.button.y) * pixelsPerPoint,
                           GameButton(event.button.button));
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            // The 0 is only a filler here and does not mean that the left button is held.
            return Pointer(InputEvent::PointerMove, glm::vec2(event.motion.x, event.motion.y) * pixelsPerPoint, 0);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            auto kind = event.type == SDL_FINGERDOWN ? InputEvent::PointerDown
                        : event.type == SDL_FINGERUP ? InputEvent::PointerUp
                                                     : InputEvent::PointerMove;
            // Touch positions are fractions of the window, so they scale by the whole framebuffer
            // size and not by pixelsPerPoint: 0.5 across 1920 pixels is 960.
            return Pointer(kind, glm::vec2(event.tfinger.x, event.tfinger.y) * pixelSize, 0);
        }
        case SDL_WINDOWEVENT:
            // SDL sends this one for size changes made by the program as well as by the user,
            // unlike SDL_WINDOWEVENT_RESIZED. The size comes in window coordinates, hence the
            // scaling.
            if (event.window.event != SDL_WINDOWEVENT_SIZE_CHANGED) return std::nullopt;
            return Pointer(InputEvent::Resized, glm::vec2(event.window.data1, event.window.data2) * pixelsPerPoint, 0);
        default: return std::nullopt;
    }
}

}  // namespace sb::render
