// How the 3D pass sees the frame: the camera's matrices and the sun's shadow.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace sb::render {

struct SceneView {
    glm::mat4 viewProjection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    glm::vec3 cameraForward{0.0f, 0.0f, 1.0f};  // fog grows with the distance along it
    glm::mat4 shadowViewProjection{1.0f};
    bool shadows = false;
    bool shadowsOnBuildings = false;  // facades take shadows too, not only the street and figures
    float shadowNormalOffset = 0;  // world metres, pushes lookups off the surface against acne
};

}  // namespace sb::render
