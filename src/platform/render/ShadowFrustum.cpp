// Fitting the sun's orthographic shadow box around the camera's neighbourhood.
#include "platform/render/ShadowFrustum.h"

#include "platform/render/CameraMatrices.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace sb::render {

glm::vec3 SunTravelDirection(glm::vec3 sunDirection) {
    float length = glm::length(sunDirection);
    if (!(length > 1e-6f)) return {0.0f, -1.0f, 0.0f};
    return sunDirection / length;
}

glm::mat4 ShadowViewProjection(const Camera& camera, glm::vec3 sunDirection,
                               const ShadowFrustumSettings& settings) {
    glm::vec3 travel = SunTravelDirection(sunDirection);
    // Most of the shadowed area lies in front of the camera; a little is kept behind it for
    // casters just out of view whose shadows fall into it.
    glm::vec3 centre = camera.position + CameraForward(camera) * (settings.radius * 0.6f);

    glm::vec3 up = std::abs(travel.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    glm::mat4 lightView = glm::lookAt(glm::vec3(0.0f), travel, up);

    float texel = 2.0f * settings.radius / static_cast<float>(settings.mapSize > 0 ? settings.mapSize : 1);
    glm::vec3 centreInLight = glm::vec3(lightView * glm::vec4(centre, 1.0f));
    centreInLight.x = std::floor(centreInLight.x / texel) * texel;
    centreInLight.y = std::floor(centreInLight.y / texel) * texel;

    float r = settings.radius;
    // Eye space looks down -z: the box spans from `depth` up-sun of the centre to r past it.
    glm::mat4 projection = glm::ortho(centreInLight.x - r, centreInLight.x + r,
                                      centreInLight.y - r, centreInLight.y + r,
                                      -centreInLight.z - settings.depth, -centreInLight.z + r);
    return projection * lightView;
}

}  // namespace sb::render
