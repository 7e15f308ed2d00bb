// One frame of drawing as plain data: the camera, the light, every mesh instance and the
// screen-space UI.  The scene fills it each frame and the renderer draws exactly what it holds,
// so nothing here knows about game objects.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace sb::render {

// Unit primitives: box 1x1x1 centred; sphere of diameter 1; capsule and cylinder of height 2
// and diameter 1 along y; plane 10x10 on xz facing +y, like a piece of ground.
enum class Mesh { Box, Sphere, Capsule, Cylinder, Plane };
inline constexpr int kMeshCount = 5;

// How a mesh's surface is shaded.  Matte: sun, sky and ground light.  Figure: a rim light
// besides, so characters stand out from the street.  Fur: a figure with a sheen that follows
// the view.  Facade: a building's walls get floors, a window grid (a few windows lit) and a
// cornice, varying per building, in metres of the box's own size.  Ground: matte, taking
// shadows but casting none (the ground, roads, pavements: nothing lies beneath them).
// SeeThrough: something standing between the camera and what it follows, drawn as a screen
// of dots with its box's edges solid, so what is behind shows through (it still casts its
// shadow).  Translucent: unlit, blended by the colour's alpha, casting no shadow (shock
// rings, dust).
enum class Surface { Matte, Figure, Fur, Facade, SeeThrough, Ground, Translucent };
inline constexpr int kSurfaceCount = 7;

struct MeshInstance {
    Mesh mesh = Mesh::Box;
    glm::mat4 model{1.0f};
    glm::vec4 colour{1.0f};  // alpha counts only for Translucent surfaces
    Surface surface = Surface::Matte;
    // World centre and radius of a sphere around the placed mesh, for culling; the default
    // (an endless radius) is never culled.
    glm::vec4 bounds{0.0f, 0.0f, 0.0f, std::numeric_limits<float>::infinity()};
};

// The sphere around a unit primitive placed by `model` (rotation and scale, no shear).
glm::vec4 BoundingSphere(Mesh mesh, const glm::mat4& model);

// An instance with its bounds filled in.
inline MeshInstance PlacedInstance(Mesh mesh, const glm::mat4& model, const glm::vec4& colour,
                                   Surface surface = Surface::Matte) {
    return {mesh, model, colour, surface, BoundingSphere(mesh, model)};
}

struct SkinnedMesh;

// A skinned figure: its mesh, bent by `boneCount` matrices of the list's palette from
// `firstBone` (each carrying the bind pose to this frame's pose, in world space).  The mesh
// must outlive the frame (meshes are made once and kept).
struct SkinnedInstance {
    const SkinnedMesh* mesh = nullptr;
    int firstBone = 0;
    int boneCount = 0;
    glm::vec3 coat{1.0f};  // the colour of the coat or clothes
    glm::vec3 bare{1.0f};  // of the bare parts (face, chest, hands)
    Surface surface = Surface::Fur;  // Fur or Figure
    glm::vec4 bounds{0.0f, 0.0f, 0.0f, std::numeric_limits<float>::infinity()};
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

// sunDirection is the way the sunlight travels (from the sun towards the ground).  Light is
// added up in linear terms and tone-mapped to the screen; colours (meshes, sky, fog) are
// given as they appear on screen.  The ambient light comes from the sky above and from the
// ground below (groundLight), both scaled by `ambient`.  The sky shades from horizonColour
// up to skyColour, with the sun's disc.  Fog blends linearly from fogStart to fogEnd metres
// ahead of the camera (along its view) towards fogColour; fogEnd <= fogStart means no fog.
struct Lighting {
    glm::vec3 sunDirection{0.45f, -0.8f, 0.55f};
    glm::vec3 sunColour{1.75f, 1.62f, 1.4f};
    float ambient = 1.0f;
    glm::vec3 skyLight{0.36f, 0.42f, 0.52f};
    glm::vec3 groundLight{0.2f, 0.18f, 0.16f};
    glm::vec3 rimColour{0.9f, 0.9f, 0.85f};  // on figures, strongest at their outline
    glm::vec3 skyColour{0.36f, 0.56f, 0.86f};
    glm::vec3 horizonColour{0.78f, 0.84f, 0.9f};
    glm::vec3 fogColour{0.78f, 0.84f, 0.9f};
    float fogStart = 60;
    float fogEnd = 260;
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

// A tint between the scene and the UI (the blood screen), drawn as a vignette: `colour` at the
// window's edges, fading to nothing before the middle; alpha 0 draws nothing.
struct Overlay {
    glm::vec4 colour{0.0f};
};

struct DrawList {
    Camera camera;
    Lighting lighting;
    std::vector<MeshInstance> meshes;
    std::vector<SkinnedInstance> skinned;
    std::vector<glm::mat4> bonePalette;  // the skinned instances' bones
    Overlay overlay;
    std::vector<UiItem> ui;

    // Empties the lists for the next frame but keeps their memory, so a steady frame allocates
    // nothing.  Camera and lighting stay as they were.
    void Clear();
};

}  // namespace sb::render
