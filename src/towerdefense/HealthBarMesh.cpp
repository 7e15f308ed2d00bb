#include "towerdefense/HealthBarMesh.h"

#include <algorithm>

namespace sb {

void HealthBarMesh::Bind(TypeBuilder<HealthBarMesh>& t) {
    t.SB_FIELD(bar)
        .SB_FIELD(mesh)
        .SB_FIELD(fullWidth);
}

SB_REGISTER(HealthBarMesh)

void HealthBarMesh::LateUpdate() {
    const Image* image = bar.Get();
    MeshRenderer* renderer = mesh.Get();
    if (!image || !renderer) return;
    const float width = fullWidth * std::clamp(image->fillAmount, 0.0f, 1.0f);
    renderer->SetSize({width, renderer->size().y, renderer->size().z});
    // Shifted by half what it lost, so its left end stays in place.
    renderer->SetOffset({(width - fullWidth) * 0.5f, renderer->offset().y, renderer->offset().z});
}

}  // namespace sb
