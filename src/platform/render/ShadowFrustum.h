// The sun's view for the shadow map: an orthographic box fitted around the part of the world
// just ahead of the camera, so shadows stay sharp where the player looks.
#pragma once

#include "platform/render/DrawList.h"

namespace sb::render {

struct ShadowFrustumSettings {
    float radius = 45;     // half the width of the shadowed area, in metres
    float depth = 400;     // how far up-sun casters are still caught (tall buildings)
    int mapSize = 2048;    // texels along one side of the shadow map
};

// Light-space view-projection; its centre is snapped to whole shadow-map texels so shadows do
// not shimmer while the camera moves.
glm::mat4 ShadowViewProjection(const Camera& camera, glm::vec3 sunDirection,
                               const ShadowFrustumSettings& settings = {});

// The direction sunlight travels, normalised; straight down if the given one is zero.
glm::vec3 SunTravelDirection(glm::vec3 sunDirection);

}  // namespace sb::render
