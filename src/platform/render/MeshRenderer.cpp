#include "platform/render/MeshRenderer.h"

namespace sb {

void MeshRenderer::Bind(TypeBuilder<MeshRenderer>& t) {
    t.SB_FIELD(mesh).SB_FIELD(size).SB_FIELD(surface).SB_FIELD(color).SB_FIELD(offset);
}

SB_REGISTER(MeshRenderer)

MeshRenderer& MeshRenderer::Set(MeshShape shape, glm::vec4 colour, glm::vec3 meshSize) {
    mesh = shape;
    color = colour;
    size = meshSize;
    return *this;
}

void FigureRenderer::Bind(TypeBuilder<FigureRenderer>& t) {
    t.SB_FIELD(figure).SB_FIELD(scale).SB_FIELD(tint);
}

SB_REGISTER(FigureRenderer)

}  // namespace sb
