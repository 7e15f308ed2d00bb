// The depth texture the sun renders into, sampled with hardware comparison for filtered shadows.
#pragma once

#include <epoxy/gl.h>

namespace sb::render {

class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    bool Create(int size);
    int Size() const { return size_; }

    // Binds the map as the render target, with the viewport set and depth cleared.
    void BeginRendering() const;
    void BindTexture(GLenum unit) const;

private:
    GLuint framebuffer_ = 0, depth_ = 0;
    int size_ = 0;
};

}  // namespace sb::render
