// SDL2 window and OpenGL context set-up, presentation and event polling.
#include "platform/render/Window.h"

#include "platform/render/GamepadEvents.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace sb::render {
namespace {

constexpr int kRequiredGlVersion = 33;  // as epoxy counts it: 3.3

// SDL reads these attributes when it creates the window and the context, so Open() calls this
// before it creates either.
void RequestCoreContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

Window::~Window() { Close(); }

// Opening again first closes what was open. Each failure stores its text in error_ before calling
// Close(), because the SDL calls in Close() may replace what SDL_GetError() reports; Close()
// itself leaves error_ alone.
bool Window::Open(const std::string& title, int width, int height, bool visible) {
    Close();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("no display for a window: ") + SDL_GetError();
        return false;
    }
    videoStarted_ = true;
    // The result only tells Close() whether there is something to stop; the window opens without
    // gamepads too.
    gamepadsStarted_ = StartGamepads();
    RequestCoreContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                   (visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (window_ == nullptr) {
        error_ = std::string("cannot create a window: ") + SDL_GetError();
        Close();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        error_ = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        Close();
        return false;
    }
    // Epoxy asks the current context for its version, and SDL_GL_CreateContext has just made this
    // one current. A 4.6 driver counts as 46 and passes, a 3.2 one as 32 and is refused.
    if (!epoxy_is_desktop_gl() || epoxy_gl_version() < kRequiredGlVersion) {
        error_ = "the OpenGL driver is older than 3.3";
        Close();
        return false;
    }
    // Vsync where the driver allows it; without it the game still runs, only faster.
    SDL_GL_SetSwapInterval(1);
    SDL_DisableScreenSaver();
    error_.clear();
    return true;
}

// Undoes whatever Open() got done, from any stage, and does nothing on a second call. The context
// goes before its window, and the video subsystem last, since the others were set up after it.
void Window::Close() {
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    bool wasOpen = window_ != nullptr;
    context_ = nullptr;
    window_ = nullptr;
    if (wasOpen) SDL_EnableScreenSaver();
    if (gamepadsStarted_) StopGamepads();
    gamepadsStarted_ = false;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
}

glm::ivec2 Window::Size() const {
    if (window_ == nullptr) return {0, 0};
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

// Drawable pixels per window point on each axis: a 1280x720 window with a 2560x1440 framebuffer
// gives 2, 2. A window without a size gives 1, 1 and so avoids a division by zero.
glm::vec2 Window::PixelsPerPoint() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    glm::ivec2 pixels = Size();
    if (width <= 0 || height <= 0) return {1.0f, 1.0f};
    return glm::vec2(pixels) / glm::vec2(width, height);
}

void Window::Swap() {
    if (window_ != nullptr) SDL_GL_SwapWindow(window_);
}

bool Window::IsFullscreen() const {
    return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::ToggleFullscreen() {
    if (window_ == nullptr) return;
    SDL_SetWindowFullscreen(window_, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::Resize(int width, int height) {
    if (window_ == nullptr) return;
    if (IsFullscreen()) SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, width, height);
}

// The raw filter comes first, and events that neither translator knows are dropped without ending
// the loop. False therefore means an empty queue or no window, and `event` is then unchanged.
bool Window::Poll(InputEvent& event) {
    if (window_ == nullptr) return false;
    SDL_Event sdlEvent;
    while (SDL_PollEvent(&sdlEvent) != 0) {
        if (rawFilter_ && rawFilter_(sdlEvent)) continue;
        auto translated = TranslateEvent(sdlEvent, PixelsPerPoint(), glm::vec2(Size()));
        if (!translated) translated = TranslateGamepadEvent(sdlEvent);
        if (translated) {
            event = std::move(*translated);
            return true;
        }
    }
    return false;
}

}  // namespace sb::render
