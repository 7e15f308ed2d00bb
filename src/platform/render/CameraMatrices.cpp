// View and projection matrices for the game's camera.
#include "platform/render/CameraMatrices.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace sb::render {
namespace {

constexpr float kMinNearPlane = 0.01f;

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

}  // namespace sb::render
