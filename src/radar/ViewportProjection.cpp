#include "radar/ViewportProjection.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "platform/render/Camera.h"
#include "platform/render/CameraMatrices.h"

namespace sb {
namespace {

// A point in the camera's own plane has no place in the picture; it is taken
// as lying just in front, so it lands far out to the side it is on.
constexpr float kMinProjectedDepth = 1e-6f;

}  // namespace

// The same view and projection the renderer draws with, so a marker sits
// exactly over what is on screen.
ViewportProjection::ViewportProjection(const Camera& camera, float aspect) {
    render::Camera view;
    view.position = camera.transform().Position();
    view.rotation = camera.transform().Rotation();
    view.fieldOfView = camera.VerticalFieldOfView(aspect);
    view.nearPlane = camera.nearClipPlane;
    view.farPlane = camera.farClipPlane;
    viewProjection_ = render::ProjectionMatrix(view, aspect) * render::ViewMatrix(view);
    position_ = view.position;
    forward_ = render::CameraForward(view);
}

// Behind the camera the division by a negative depth mirrors the point
// through the centre of the view, as a perspective camera reports it.
glm::vec3 ViewportProjection::ToViewport(const glm::vec3& world) const {
    const glm::vec4 clip = viewProjection_ * glm::vec4(world, 1.0f);
    const float depth = glm::dot(world - position_, forward_);
    const float w = std::fabs(clip.w) < kMinProjectedDepth ? kMinProjectedDepth : clip.w;
    return {0.5f + 0.5f * clip.x / w, 0.5f + 0.5f * clip.y / w, depth};
}

}  // namespace sb
