// View and projection matrices for the game's camera.
#include "platform/render/CameraMatrices.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace sb::render {
namespace {

constexpr float kMinNearPlane = 0.01f;

// How steeply the ray through a point of the screen climbs.  For a perspective camera it is
// linear across the screen: the ray's direction is a linear function of the point.
float Climb(const glm::mat4& inverseViewProjection, glm::vec2 ndc) {
    const glm::vec4 far = inverseViewProjection * glm::vec4(ndc, 1.0f, 1.0f);
    const glm::vec4 near = inverseViewProjection * glm::vec4(ndc, -1.0f, 1.0f);
    return far.y / far.w - near.y / near.w;
}

glm::quat NormalisedRotation(const Camera& camera) {
    float length = glm::length(camera.rotation);
    if (!(length > 1e-6f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return camera.rotation / length;
}

}  // namespace

glm::vec3 CameraForward(const Camera& camera) {
    return NormalisedRotation(camera) * glm::vec3(0.0f, 0.0f, 1.0f);
}

glm::mat4 ViewMatrix(const Camera& camera) {
    glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), camera.position) *
                              glm::mat4_cast(NormalisedRotation(camera));
    glm::mat4 flipZ = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
    return flipZ * glm::inverse(cameraToWorld);
}

glm::mat4 ProjectionMatrix(const Camera& camera, float aspect) {
    float nearPlane = std::max(camera.nearPlane, kMinNearPlane);
    float farPlane = std::max(camera.farPlane, nearPlane * 2.0f);
    float fov = std::clamp(camera.fieldOfView, 1.0f, 179.0f);
    if (!(aspect > 0.0f)) aspect = 1.0f;
    return glm::perspective(glm::radians(fov), aspect, nearPlane, farPlane);
}

float LowestSkyOnScreen(const glm::mat4& inverseViewProjection) {
    const float centre = Climb(inverseViewProjection, {0.0f, 0.0f});
    const float acrossRate = Climb(inverseViewProjection, {1.0f, 0.0f}) - centre;
    const float upRate = Climb(inverseViewProjection, {0.0f, 1.0f}) - centre;
    if (!(upRate > 1e-6f * (std::abs(centre) + std::abs(acrossRate) + 1.0f))) return -1.0f;
    // The horizon is where the climb is zero; at the screen's left and right edges:
    const float left = -(centre - acrossRate) / upRate, right = -(centre + acrossRate) / upRate;
    return std::clamp(std::min(left, right), -1.0f, 1.0f);
}

}  // namespace sb::render
