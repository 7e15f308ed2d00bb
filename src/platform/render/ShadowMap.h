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

    // `filtered`: the comparison blends the four nearest texels (soft edges, dearer on
    // software rasterisers); otherwise the nearest texel decides.  Creating again replaces
    // the map.
    bool Create(int size, bool filtered);
    int Size() const { return size_; }

    // Binds the map as the render target, with the viewport set and depth cleared.
    void BeginRendering() const;
    void BindTexture(GLenum unit) const;

private:
    void Release();

    GLuint framebuffer_ = 0, depth_ = 0;
    int size_ = 0;
};

// The depth state shadow casters are drawn in, and back to the usual afterwards.
void BeginCasterState();
void EndCasterState();

}  // namespace sb::render
