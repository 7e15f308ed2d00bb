// The build-manager kit's link between the screen and the level through the
// main camera: which way a pointer at a screen point looks into the world, and
// where a world point shows on screen.  Screen points are window pixels from
// the top-left corner; the camera looks along its +z with a vertical field of view.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace sb {

class Camera;

namespace BuildCamera {

struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};
};

// False without an active camera.
bool ScreenPointToRay(glm::vec2 screenPoint, Ray& ray);
// False without an active camera or for a point behind it.
bool WorldToScreenPoint(const glm::vec3& world, glm::vec2& screenPoint);

// The same through a given camera, for a screen of the given size.
Ray ScreenPointToRay(const Camera& camera, glm::vec2 screenPoint, glm::vec2 screenSize);
bool WorldToScreenPoint(const Camera& camera, const glm::vec3& world, glm::vec2 screenSize, glm::vec2& screenPoint);

}  // namespace BuildCamera
}  // namespace sb
