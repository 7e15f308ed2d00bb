// Draws its object as a primitive mesh (scaled by the object's transform) in
// a material colour, or as a procedurally animated figure that follows the
// animation controller or clip animation found on the object or its parents.
#pragma once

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

template <typename Renderer>
class RendererFiling;

// Where the renderer index last filed a renderer: what stands out of view costs nothing a
// frame until it (or a parent) moves.
struct RendererPlacement {
    int slot = -1;         // in the index; -1 while not drawn
    bool changed = false;  // waiting to be filed again
    glm::mat4 model{1};    // a mesh's model matrix; a figure's root
    glm::vec4 bounds{0};
};

class MeshRenderer : public Behaviour {
    SB_TYPE(MeshRenderer, Behaviour)
public:
    glm::vec4 color{0.8f, 0.8f, 0.8f, 1};
    MeshSurface surface = MeshSurface::Matte;
    bool seeThrough = false;  // drawn as a see-through screen with its outline (it hides what the camera follows)

    // Shape, size and offset decide where the mesh reaches, so they change through these and
    // the drawing hears of it.
    MeshShape mesh() const { return mesh_; }
    void SetMesh(MeshShape shape);
    const glm::vec3& size() const { return size_; }  // on top of the object's scale
    void SetSize(const glm::vec3& size);
    const glm::vec3& offset() const { return offset_; }  // in the object's local space
    void SetOffset(const glm::vec3& offset);

    MeshRenderer& Set(MeshShape shape, glm::vec4 colour, glm::vec3 meshSize = glm::vec3(1));
    static void Bind(TypeBuilder<MeshRenderer>& t);

    void OnEnable() override;
    void OnDisable() override;

    const RendererPlacement& placement() const { return placement_; }

private:
    friend class RendererFiling<MeshRenderer>;
    RendererPlacement placement_;
    MeshShape mesh_ = MeshShape::Box;
    glm::vec3 offset_{0};
    glm::vec3 size_{1};
};

class FigureRenderer : public Behaviour {
    SB_TYPE(FigureRenderer, Behaviour)
public:
    glm::vec4 tint{1, 1, 1, 1};  // the coat or clothes
    glm::vec4 bareTint{0.2f, 0.17f, 0.16f, 1};  // a sculpted figure's bare face, chest, hands and feet
    static void Bind(TypeBuilder<FigureRenderer>& t);

    // Shape and scale decide where the figure reaches, so they change through these and the
    // drawing hears of it.
    FigureShape figure() const { return figure_; }
    void SetFigure(FigureShape shape);
    float scale() const { return scale_; }
    void SetScale(float scale);

    void OnEnable() override;
    void OnDisable() override;

    const RendererPlacement& placement() const { return placement_; }

private:
    friend class RendererFiling<FigureRenderer>;
    RendererPlacement placement_;
    FigureShape figure_ = FigureShape::Human;
    float scale_ = 1;
};

}  // namespace sb
