// Opening the game's window: a working context where there is a display, a reason where not.
#include "platform/render/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <epoxy/gl.h>
#include <optional>
#include <string>

namespace sb::render {
namespace {

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(RenderWindow, WithoutAnyDisplayOpenFailsWithAReason) {
    ScopedEnvironment noDisplay("SDL_VIDEODRIVER", "dummy");  // SDL's driver that has no OpenGL
    Window window;
    EXPECT_FALSE(window.Open("Silverback", 320, 200, false));
    EXPECT_FALSE(window.IsOpen());
    EXPECT_FALSE(window.LastError().empty());
    EXPECT_EQ(window.Size(), glm::ivec2(0, 0));
    InputEvent event;
    EXPECT_FALSE(window.Poll(event));
}

TEST(RenderWindow, HiddenWindowHasAnOpenGl33Context) {
    Window window;
    if (!window.Open("Silverback", 320, 200, false)) GTEST_SKIP() << window.LastError();
    EXPECT_TRUE(window.IsOpen());
    EXPECT_EQ(window.Size(), glm::ivec2(320, 200));
    EXPECT_GE(epoxy_gl_version(), 33);
    EXPECT_FALSE(window.IsFullscreen());
    window.Swap();
    InputEvent event;
    while (window.Poll(event)) {
    }
    window.Close();
    EXPECT_FALSE(window.IsOpen());
}

TEST(RenderWindow, ReopensAfterClosing) {
    Window window;
    if (!window.Open("Silverback", 200, 100, false)) GTEST_SKIP() << window.LastError();
    window.Close();
    ASSERT_TRUE(window.Open("Silverback", 100, 50, false)) << window.LastError();
    EXPECT_EQ(window.Size(), glm::ivec2(100, 50));
}

}  // namespace
}  // namespace sb::render
