// Turns the game's camera (looking along +z, a left-handed, Unity-like frame) into the
// right-handed view and projection matrices OpenGL expects.
#pragma once

#include "platform/render/DrawList.h"

namespace sb::render {

glm::vec3 CameraForward(const Camera& camera);

// World to OpenGL eye space: the camera's +z becomes eye -z, so what is straight ahead of the
// camera lands in the middle of the screen and its +x stays on the right.  The z flip mirrors
// the winding of every triangle, which is why the scene pass treats clockwise as front-facing.
glm::mat4 ViewMatrix(const Camera& camera);

// Perspective for a viewport of the given aspect (width / height).  Near and far planes are
// kept sane (near > 0, far > near) so a careless camera still draws.
glm::mat4 ProjectionMatrix(const Camera& camera, float aspect);

// The lowest height on screen (normalised, -1 bottom to 1 top) at which a ray from the camera
// still points above the horizon, taken over the screen's width; nothing below it can show
// sky.  -1 when the horizon does not cross the screen as a line from left to right (the
// camera looking straight down or rolled over), 1 when no sky is in view.
float LowestSkyOnScreen(const glm::mat4& inverseViewProjection);

}  // namespace sb::render
