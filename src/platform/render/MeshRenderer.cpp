#include "platform/render/MeshRenderer.h"

#include "platform/render/FigureIndex.h"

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
    t.Property(
         "figure", [](FigureRenderer& f) { return f.figure_; },
         [](FigureRenderer& f, const Value& v) {
             FigureShape shape{};
             if (!FromValue(v, shape)) return false;
             f.SetFigure(shape);
             return true;
         })
        .Property(
            "scale", [](FigureRenderer& f) { return f.scale_; },
            [](FigureRenderer& f, const Value& v) {
                float scale = 0;
                if (!FromValue(v, scale)) return false;
                f.SetScale(scale);
                return true;
            })
        .SB_FIELD(tint);
}

void FigureRenderer::SetFigure(FigureShape shape) {
    if (shape == figure_) return;
    figure_ = shape;
    FigureIndex::Get().Changed(*this);
}

void FigureRenderer::SetScale(float scale) {
    if (scale == scale_) return;
    scale_ = scale;
    FigureIndex::Get().Changed(*this);
}

void FigureRenderer::OnEnable() { FigureIndex::Get().Join(*this); }
void FigureRenderer::OnDisable() { FigureIndex::Get().Leave(*this); }

SB_REGISTER(FigureRenderer)

}  // namespace sb
