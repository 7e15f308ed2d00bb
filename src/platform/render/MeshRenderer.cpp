#include "platform/render/MeshRenderer.h"

namespace sb {

void MeshRenderer::Bind(TypeBuilder<MeshRenderer>& t) { t.Field("mesh", &MeshRenderer::mesh).Field("size", &MeshRenderer::size).Field("surface", &MeshRenderer::surface); }

SB_REGISTER(MeshRenderer)

MeshRenderer& MeshRenderer::Set(MeshShape shape, glm::vec4 colour, glm::vec3 meshSize) {
    mesh = shape;
    color = colour;
    size = meshSize;
    return *this;
}

void FigureRenderer::Bind(TypeBuilder<FigureRenderer>& t) {
    t.Field("figure", &FigureRenderer::figure).Field("scale", &FigureRenderer::scale);
}

SB_REGISTER(FigureRenderer)

}  // namespace sb
