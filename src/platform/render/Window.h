// The game's window: SDL2 with an OpenGL 3.3 core context, resizable, vsynced, with desktop
// fullscreen and input translated to plain events.  The screen saver stays off while it is open.
#pragma once

#include "platform/render/InputEvent.h"

#include <glm/vec2.hpp>
#include <functional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace sb::render {

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False with LastError() saying why, e.g. when there is no display to open a window on or
    // the driver offers no OpenGL 3.3.  A hidden window still has a working context.
    bool Open(const std::string& title, int width = 1280, int height = 720, bool visible = true);
    void Close();
    bool IsOpen() const { return window_ != nullptr; }
    const std::string& LastError() const { return error_; }

    glm::ivec2 Size() const;  // framebuffer pixels
    void Swap();
    void ToggleFullscreen();
    void Resize(int width, int height);  // in points; leaves fullscreen first
    bool IsFullscreen() const;

    // The next event the game uses; false once the queue is empty.
    bool Poll(InputEvent& event);

    // An overlay drawn with its own kit over the game (the editor) sees every raw SDL event
    // first; one it takes (true) never reaches the game.
    using RawEventFilter = std::function<bool(const SDL_Event& event)>;
    void SetRawEventFilter(RawEventFilter filter) { rawFilter_ = std::move(filter); }
    SDL_Window* Native() const { return window_; }
    void* GlContext() const { return context_; }

private:
    glm::vec2 PixelsPerPoint() const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    bool videoStarted_ = false;  // SDL's video subsystem counts its users; this is our share
    bool gamepadsStarted_ = false;
    std::string error_;
    RawEventFilter rawFilter_;
};

}  // namespace sb::render
