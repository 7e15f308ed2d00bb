// Where a camera sees world points, in its normalised view: x and y from 0 at
// the bottom-left to 1 at the top-right of the picture, z the depth in front
// of the camera in world units (negative behind it).  Built once per frame
// from the camera and the screen's shape, then asked for many points.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace sb {

class Camera;

class ViewportProjection {
public:
    ViewportProjection(const Camera& camera, float aspect);

    glm::vec3 ToViewport(const glm::vec3& world) const;
    glm::vec3 CameraPosition() const { return position_; }

private:
    glm::mat4 viewProjection_{1.0f};
    glm::vec3 position_{0.0f};
    glm::vec3 forward_{0, 0, 1};
};

}  // namespace sb
