// The view frustum, the sun's box and how far a shadow falls.
#include "platform/render/FrameCulling.h"

#include "platform/render/CameraMatrices.h"

#include <algorithm>

namespace sb::render {
namespace {

// A sun lower than this over the horizon is taken as this high, so shadow lengths stay finite.
constexpr float kLowestSunDescent = 0.05f;

}  // namespace

FrameCulling::FrameCulling(const Camera& camera, const Lighting& lighting, float aspect,
                           const ShadowFrustumSettings& shadows)
    : view_(Frustum::FromViewProjection(ProjectionMatrix(camera, aspect) * ViewMatrix(camera))),
      eye_(camera.position),
      shadows_(lighting.shadows),
      sunTravel_(SunTravelDirection(lighting.sunDirection)),
      shadowReach_(shadows.depth) {
    if (!shadows_) return;
    shadowViewProjection_ = render::ShadowViewProjection(camera, lighting.sunDirection, shadows);
    sunBox_ = Frustum::FromViewProjection(shadowViewProjection_);
}

// Shadows land on the ground (height 0) or on what stands on it, so a caster's shadow ends
// where the sunlight from its top reaches the ground.
bool FrameCulling::CastsIntoView(const glm::vec4& sphere) const {
    if (!sunBox_.Touches(sphere)) return false;
    const float descent = std::max(-sunTravel_.y, kLowestSunDescent);
    const float reach = std::clamp((sphere.y + sphere.w) / descent, 0.0f, shadowReach_);
    return view_.TouchedBySweep(sphere, sunTravel_ * reach);
}

}  // namespace sb::render
