// SDL events as the game receives them: key names, pointer buttons and positions in pixels,
// touches as the first pointer button, and nothing for events the game does not use.
#include "platform/render/InputEvent.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace sb::render {
namespace {

// Builds SDL events by hand and checks what TranslateEvent makes of them. The helpers fill in only
// the fields a test needs, and each call also passes two sizes: pixels per window unit, which
// scales mouse and resize coordinates, and the framebuffer size, which scales touches. An empty
// result means the event is ignored, so tests check for a value before reading it.
constexpr glm::vec2 kHighDpi{2.0f, 2.0f};
constexpr glm::vec2 kFramebuffer{2560.0f, 1440.0f};

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    // Only the keycode is set and the scancode stays zero, so the key's name has to come from the
    // keycode.
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return event;
}

// The which argument names the source mouse; SDL_TOUCH_MOUSEID there marks a button event that SDL
// made from a touch.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    event.button.which = which;
    return event;
}

SDL_Event Finger(Uint32 type, float x, float y) {
    SDL_Event event{};
    event.type = type;
    // SDL reports a finger's place as a fraction of the window, from 0 to 1.
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

struct KeyCase {
    SDL_Keycode code;
    const char* name;
};

TEST(RenderInput, KeysArriveByTheirNames) {
    const KeyCase keys[] = {{SDLK_w, "W"}, {SDLK_j, "J"}, {SDLK_LEFT, "Left"}, {SDLK_ESCAPE, "Escape"},
                            {SDLK_F11, "F11"}, {SDLK_SPACE, "Space"}};
    for (const KeyCase& key : keys) {
        auto down = TranslateEvent(KeyEvent(SDL_KEYDOWN, key.code), kHighDpi, kFramebuffer);
        auto up = TranslateEvent(KeyEvent(SDL_KEYUP, key.code), kHighDpi, kFramebuffer);
        // Both results must hold a value before the checks below dereference them.
        ASSERT_TRUE(down && up) << key.name;
        EXPECT_EQ(down->kind, InputEvent::KeyDown);
        EXPECT_EQ(up->kind, InputEvent::KeyUp);
        EXPECT_EQ(down->key, key.name);
        EXPECT_EQ(up->key, key.name);
    }
}

TEST(RenderInput, HeldKeyRepeatsAreNotNewPresses) {
    // A held key sends further SDL_KEYDOWN events with a non-zero repeat, and these give no event.
    EXPECT_FALSE(TranslateEvent(KeyEvent(SDL_KEYDOWN, SDLK_w, 1), kHighDpi, kFramebuffer));
}

TEST(RenderInput, MouseButtonsCountFromZeroInPixels) {
    struct ButtonCase {
        Uint8 sdl;
        int game;
    };
    // SDL numbers left, middle and right as 1, 2 and 3, while the game has right before middle, so
    // subtracting one would swap the last two.
    for (ButtonCase b : {ButtonCase{SDL_BUTTON_LEFT, 0}, ButtonCase{SDL_BUTTON_RIGHT, 1}, ButtonCase{SDL_BUTTON_MIDDLE, 2}}) {
        auto down = TranslateEvent(MouseButton(SDL_MOUSEBUTTONDOWN, b.sdl, 100, 50), kHighDpi, kFramebuffer);
        ASSERT_TRUE(down);
        EXPECT_EQ(down->kind, InputEvent::PointerDown);
        EXPECT_EQ(down->button, b.game);
        // Window position (100, 50) times the scale of 2.
        EXPECT_EQ(down->position, glm::vec2(200, 100));
    }
    // With a scale of 1 the position passes through unchanged, which shows that the scale comes
    // from the argument.
    auto up = TranslateEvent(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 2), {1, 1}, kFramebuffer);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->kind, InputEvent::PointerUp);
    EXPECT_EQ(up->position, glm::vec2(1, 2));
}

TEST(RenderInput, TouchesArePointerZeroAcrossTheFramebuffer) {
    const std::pair<Uint32, InputEvent::Kind> kinds[] = {{SDL_FINGERDOWN, InputEvent::PointerDown},
                                                         {SDL_FINGERMOTION, InputEvent::PointerMove},
                                                         {SDL_FINGERUP, InputEvent::PointerUp}};
    for (auto [type, kind] : kinds) {
        auto event = TranslateEvent(Finger(type, 0.25f, 0.5f), kHighDpi, kFramebuffer);
        ASSERT_TRUE(event);
        EXPECT_EQ(event->kind, kind);
        EXPECT_EQ(event->button, 0);
        // 0.25 * 2560 = 640 and 0.5 * 1440 = 720. The pixel scale must not be applied as well, or
        // the point would land at (1280, 1440).
        EXPECT_EQ(event->position, glm::vec2(640, 720));
    }
}

TEST(RenderInput, MouseEventsSdlMakesFromTouchesAreDropped) {
    // The touch itself already arrived; its mouse copy would press the button twice.
    EXPECT_FALSE(TranslateEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5, SDL_TOUCH_MOUSEID), kHighDpi,
                                kFramebuffer));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(TranslateEvent(motion, kHighDpi, kFramebuffer));
    // The same motion event from an ordinary mouse gets through, so the drop depends on the source
    // and not on the type.
    motion.motion.which = 0;
    motion.motion.x = 10;
    motion.motion.y = 20;
    auto move = TranslateEvent(motion, kHighDpi, kFramebuffer);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->kind, InputEvent::PointerMove);
    EXPECT_EQ(move->position, glm::vec2(20, 40));
}

TEST(RenderInput, ResizeGivesTheNewPixelSizeAndQuitIsQuit) {
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    // The new size comes in window units, so 800 by 600 becomes 1600 by 1200 pixels. The
    // framebuffer argument still holds a different size and must not be reported instead.
    resize.window.data1 = 800;
    resize.window.data2 = 600;
    auto resized = TranslateEvent(resize, kHighDpi, kFramebuffer);
    ASSERT_TRUE(resized);
    EXPECT_EQ(resized->kind, InputEvent::Resized);
    EXPECT_EQ(resized->position, glm::vec2(1600, 1200));

    // The size fields are left filled in, so the window event's subtype alone decides that nothing
    // is reported.
    resize.window.event = SDL_WINDOWEVENT_MOVED;
    EXPECT_FALSE(TranslateEvent(resize, kHighDpi, kFramebuffer));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    auto translated = TranslateEvent(quit, kHighDpi, kFramebuffer);
    ASSERT_TRUE(translated);
    EXPECT_EQ(translated->kind, InputEvent::Quit);
}

}  // namespace
}  // namespace sb::render
