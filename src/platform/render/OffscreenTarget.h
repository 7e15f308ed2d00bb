// A framebuffer of a chosen size that is not on screen, for tests, screenshots of any size and
// benchmarks: colour (RGBA8) and depth.  Needs a current OpenGL context.
#pragma once

#include <epoxy/gl.h>
#include <glm/vec2.hpp>

namespace sb::render {

class OffscreenTarget {
public:
    OffscreenTarget() = default;
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // False when the size is not positive or the driver refuses the framebuffer.
    bool Create(glm::ivec2 size);
    glm::ivec2 Size() const { return size_; }

    // Makes this the target of drawing and of reading pixels.
    void Bind() const;
    // Back to the window's own framebuffer.
    static void BindWindow();

private:
    void Release();

    GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
    glm::ivec2 size_{0, 0};
};

}  // namespace sb::render
