// Per-frame reset of the draw list, and the bounds of its instances.
#include "platform/render/DrawList.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace sb::render {
namespace {

// Half the extent of each unit primitive along its own axes (see Mesh).
glm::vec3 HalfExtent(Mesh mesh) {
    switch (mesh) {
        case Mesh::Box:
        case Mesh::Sphere: return glm::vec3(0.5f);
        case Mesh::Capsule:
        case Mesh::Cylinder: return {0.5f, 1.0f, 0.5f};
        case Mesh::Plane: return {5.0f, 0.0f, 5.0f};
    }
    return glm::vec3(0.5f);
}

}  // namespace

glm::vec4 BoundingSphere(Mesh mesh, const glm::mat4& model) {
    const glm::vec3 half = HalfExtent(mesh);
    const glm::vec3 x = glm::vec3(model[0]) * half.x, y = glm::vec3(model[1]) * half.y, z = glm::vec3(model[2]) * half.z;
    return {glm::vec3(model[3]), std::sqrt(glm::dot(x, x) + glm::dot(y, y) + glm::dot(z, z))};
}

void DrawList::Clear() {
    meshes.clear();
    skinned.clear();
    bonePalette.clear();
    ui.clear();
    overlay = Overlay{};
}

}  // namespace sb::render
