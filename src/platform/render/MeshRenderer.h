// Draws its object as a primitive mesh (scaled by the object's transform) in
// a material colour, or as a procedurally animated figure that follows the
// animation controller or clip animation found on the object or its parents.
#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/engine/Binding.h"

namespace sb {

enum class MeshShape { Box, Sphere, Capsule, Cylinder, Plane };
// How the renderer shades the mesh: plain, as a figure (outline light), fur, a building's
// facade (floors and windows), ground (takes shadows, casts none), or translucent (seen
// through by its colour's alpha).
enum class MeshSurface { Matte, Figure, Fur, Facade, Ground, Translucent };
enum class FigureShape { Gorilla, Human, Dino };

class MeshRenderer : public Behaviour {
    SB_TYPE(MeshRenderer, Behaviour)
public:
    MeshShape mesh = MeshShape::Box;
    glm::vec4 color{0.8f, 0.8f, 0.8f, 1};
    glm::vec3 offset{0};  // in the object's local space
    glm::vec3 size{1};    // on top of the object's scale
    MeshSurface surface = MeshSurface::Matte;

    MeshRenderer& Set(MeshShape shape, glm::vec4 colour, glm::vec3 meshSize = glm::vec3(1));
    static void Bind(TypeBuilder<MeshRenderer>& t);
};

class FigureRenderer : public Behaviour {
    SB_TYPE(FigureRenderer, Behaviour)
public:
    FigureShape figure = FigureShape::Human;
    glm::vec4 tint{1, 1, 1, 1};
    float scale = 1;
    static void Bind(TypeBuilder<FigureRenderer>& t);

    // Where the drawer last placed the figure: a crowd standing out of view is culled each
    // frame without working its place out again until it (or a parent) moves.
    struct Placement {
        std::uint64_t moveStamp = ~std::uint64_t{0};
        float scale = 0;
        FigureShape figure = FigureShape::Human;
        glm::mat4 root{1};
        glm::vec4 bounds{0};
    };
    Placement placement;
};

}  // namespace sb
