// What each pass of a frame has to draw: the lit pass what the camera sees; the shadow pass
// what lies inside the sun's box and can throw a shadow into the camera's view.  Built once a
// frame from the draw list's camera and light; every test is a few plane distances, so a
// frame's culling costs what its instance count costs and allocates nothing.
#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Frustum.h"
#include "platform/render/ShadowFrustum.h"

namespace sb::render {

enum class CullPass { Lit, Shadow };

class FrameCulling {
public:
    // Keeps everything in both passes.
    FrameCulling() = default;
    FrameCulling(const Camera& camera, const Lighting& lighting, float aspect, const ShadowFrustumSettings& shadows);

    bool InView(const glm::vec4& sphere) const { return view_.Touches(sphere); }
    bool CastsIntoView(const glm::vec4& sphere) const;
    bool Keeps(CullPass pass, const glm::vec4& sphere) const {
        return pass == CullPass::Lit ? InView(sphere) : CastsIntoView(sphere);
    }
    // Worth putting into the draw list at all: seen, or its shadow is.
    bool Drawn(const glm::vec4& sphere) const { return InView(sphere) || (shadows_ && CastsIntoView(sphere)); }

    const glm::mat4& ShadowViewProjection() const { return shadowViewProjection_; }
    // Where the camera stands, so passes can draw what is near first.
    const glm::vec3& Eye() const { return eye_; }

private:
    Frustum view_, sunBox_;
    glm::vec3 eye_{0.0f};
    bool shadows_ = true;
    glm::mat4 shadowViewProjection_{1.0f};
    glm::vec3 sunTravel_{0, -1, 0};
    float shadowReach_ = 0;  // the longest shadow the sun's box can hold
};

}  // namespace sb::render
