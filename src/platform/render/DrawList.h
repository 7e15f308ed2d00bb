// One frame of drawing as plain data: the camera, the light, every mesh instance and the
// screen-space UI.  The scene fills it each frame and the renderer draws exactly what it holds,
// so nothing here knows about game objects.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <variant>
#include <vector>

namespace sb::render {

// Unit primitives: box 1x1x1 centred; sphere of diameter 1; capsule and cylinder of height 2
// and diameter 1 along y; plane 10x10 on xz facing +y, like a piece of ground.
enum class Mesh { Box, Sphere, Capsule, Cylinder, Plane };
inline constexpr int kMeshCount = 5;

struct MeshInstance {
    Mesh mesh = Mesh::Box;
    glm::mat4 model{1.0f};
    glm::vec4 colour{1.0f};  // drawn opaque; alpha is ignored by the 3D pass
};

// The game's camera convention: it looks along its local +z with +y up and +x to the right of
// the screen, so forward = rotation * (0,0,1).  Field of view is vertical, in degrees.
struct Camera {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60;
    float nearPlane = 0.3f;
    float farPlane = 1000;
};

// sunDirection is the way the sunlight travels (from the sun towards the ground).
// Fog blends linearly from fogStart to fogEnd metres from the camera; fogEnd <= fogStart
// means no fog.
struct Lighting {
    glm::vec3 sunDirection{0.3f, -1.0f, 0.4f};
    glm::vec3 sunColour{1.0f, 0.95f, 0.85f};
    float ambient = 0.35f;
    glm::vec3 skyColour{0.55f, 0.72f, 0.92f};
    glm::vec3 fogColour{0.65f, 0.75f, 0.85f};
    float fogStart = 80;
    float fogEnd = 400;
    bool shadows = true;
};

// UI is in window pixels with the origin at the top left, drawn in list order after the scene.
struct UiRect {
    glm::vec2 min{0.0f}, max{0.0f};
    glm::vec4 colour{1.0f};
    float fillAmount = 1;  // horizontal, from the left: 0.5 covers the left half
    float rotation = 0;    // radians about the rect's centre, clockwise on screen
    bool ring = false;     // a ring inscribed in the rect, filled clockwise from the top (cooldowns)
};

struct UiText {
    enum Align { Left, Centre, Right };
    glm::vec2 min{0.0f}, max{0.0f};  // laid out inside, centred vertically
    std::string text;
    float size = 24;  // line height in pixels
    glm::vec4 colour{1.0f};
    Align align = Left;
};

using UiItem = std::variant<UiRect, UiText>;

// A full-screen tint between the scene and the UI (the blood screen); alpha 0 draws nothing.
struct Overlay {
    glm::vec4 colour{0.0f};
};

struct DrawList {
    Camera camera;
    Lighting lighting;
    std::vector<MeshInstance> meshes;
    Overlay overlay;
    std::vector<UiItem> ui;

    // Empties the lists for the next frame but keeps their memory, so a steady frame allocates
    // nothing.  Camera and lighting stay as they were.
    void Clear();
};

}  // namespace sb::render
