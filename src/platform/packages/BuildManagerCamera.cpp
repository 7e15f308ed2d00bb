/*
 * Converts between window pixels and world space by way of camera space, where the view is a
 * rectangle one unit ahead. Both directions share the same half extents and y flip, so they mirror
 * each other and must change together. The shorter overloads fill in the main camera and the
 * window size.
 */
#include "platform/packages/BuildManagerCamera.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

namespace sb::BuildCamera {
namespace {

glm::vec2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

// Half extents of the view at one unit in front of the camera.
glm::vec2 HalfView(const Camera& camera, glm::vec2 screenSize) {
    // A zero height would divide by zero, so the view then counts as square.
    const float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f;
    const float halfHeight = std::tan(glm::radians(camera.VerticalFieldOfView(aspect)) * 0.5f);
    return {halfHeight * aspect, halfHeight};
}

}  // namespace

Ray ScreenPointToRay(const Camera& camera, glm::vec2 screenPoint, glm::vec2 screenSize) {
    const Transform& view = camera.transform();
    const glm::vec2 half = HalfView(camera, screenSize);
    // Pixels become -1..1 with y flipped: on an 800 by 600 screen, (600, 150) gives nx 0.5 and ny
    // 0.5.
    const float nx = screenSize.x > 0 ? screenPoint.x / screenSize.x * 2.0f - 1.0f : 0.0f;
    const float ny = screenSize.y > 0 ? 1.0f - screenPoint.y / screenSize.y * 2.0f : 0.0f;
    const glm::vec3 local{nx * half.x, ny * half.y, 1.0f};
    return Ray{view.Position(), glm::normalize(view.TransformDirection(local))};
}

bool WorldToScreenPoint(const Camera& camera, const glm::vec3& world, glm::vec2 screenSize, glm::vec2& screenPoint) {
    const Transform& view = camera.transform();
    const glm::vec3 local = glm::inverse(view.Rotation()) * (world - view.Position());
    // Must come before the divisions by depth. screenPoint stays untouched here, while a point
    // outside the view still succeeds with coordinates beyond the window.
    if (local.z <= 0) return false;
    const glm::vec2 half = HalfView(camera, screenSize);
    const float nx = local.x / (local.z * half.x);
    const float ny = local.y / (local.z * half.y);
    screenPoint = {(nx + 1.0f) * 0.5f * screenSize.x, (1.0f - ny) * 0.5f * screenSize.y};
    return true;
}

bool ScreenPointToRay(glm::vec2 screenPoint, Ray& ray) {
    const Camera* camera = Camera::main();
    if (!camera) return false;
    ray = ScreenPointToRay(*camera, screenPoint, ScreenSize());
    return true;
}

bool WorldToScreenPoint(const glm::vec3& world, glm::vec2& screenPoint) {
    const Camera* camera = Camera::main();
    return camera && WorldToScreenPoint(*camera, world, ScreenSize(), screenPoint);
}

}  // namespace sb::BuildCamera
