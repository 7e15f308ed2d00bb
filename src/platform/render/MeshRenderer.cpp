/*
 * Exposes the two renderers' properties by name and tells RendererIndex when one starts, stops or
 * changes its reach. Setters for shape, size, offset and scale store the new value, then report
 * it. Colours, tints and surface flags are plain fields and report nothing, as they do not move
 * the bounds.
 */
#include "platform/render/MeshRenderer.h"

#include <type_traits>

#include "platform/render/RendererIndex.h"

namespace sb {
namespace {

// A field written by name (content files, the console) goes through the renderer's setter, so
// the drawing hears of the change as it does of one made in code.
template <typename Renderer, typename Arg>
auto ThroughSetter(void (Renderer::*setter)(Arg)) {
    return [setter](Renderer& r, const Value& v) {
        // Decay turns a setter's `const glm::vec3&` into a plain glm::vec3 that can be filled
        // here.
        std::decay_t<Arg> value{};
        // A value that does not convert leaves the renderer as it was, since the setter is not
        // reached.
        if (!FromValue(v, value)) return false;
        (r.*setter)(value);
        return true;
    };
}

}  // namespace

void MeshRenderer::Bind(TypeBuilder<MeshRenderer>& t) {
    t.Property("mesh", [](MeshRenderer& m) { return m.mesh_; }, ThroughSetter(&MeshRenderer::SetMesh))
        .Property("size", [](MeshRenderer& m) { return m.size_; }, ThroughSetter(&MeshRenderer::SetSize))
        .SB_FIELD(surface)
        .SB_FIELD(seeThrough)
        .SB_FIELD(color)
        .Property("offset", [](MeshRenderer& m) { return m.offset_; }, ThroughSetter(&MeshRenderer::SetOffset));
}

SB_REGISTER(MeshRenderer)

MeshRenderer& MeshRenderer::Set(MeshShape shape, glm::vec4 colour, glm::vec3 meshSize) {
    // Changing both shape and size reports twice, but RendererFiling lists a waiting renderer
    // once, so it is placed once.
    SetMesh(shape);
    color = colour;
    SetSize(meshSize);
    return *this;
}

void MeshRenderer::SetMesh(MeshShape shape) {
    if (shape == mesh_) return;
    mesh_ = shape;
    // The report follows the store because placing reads the renderer's current values.
    RendererIndex::Get().Changed(*this);
}

void MeshRenderer::SetSize(const glm::vec3& size) {
    if (size == size_) return;
    size_ = size;
    RendererIndex::Get().Changed(*this);
}

void MeshRenderer::SetOffset(const glm::vec3& offset) {
    if (offset == offset_) return;
    offset_ = offset;
    RendererIndex::Get().Changed(*this);
}

void MeshRenderer::OnEnable() { RendererIndex::Get().Join(*this); }
// Leaving clears the filed pointer, so a stopped renderer is not gathered for drawing.
void MeshRenderer::OnDisable() { RendererIndex::Get().Leave(*this); }

void FigureRenderer::Bind(TypeBuilder<FigureRenderer>& t) {
    t.Property("figure", [](FigureRenderer& f) { return f.figure_; }, ThroughSetter(&FigureRenderer::SetFigure))
        .Property("scale", [](FigureRenderer& f) { return f.scale_; }, ThroughSetter(&FigureRenderer::SetScale))
        .SB_FIELD(tint)
        .SB_FIELD(bareTint);
}

void FigureRenderer::SetFigure(FigureShape shape) {
    if (shape == figure_) return;
    figure_ = shape;
    RendererIndex::Get().Changed(*this);
}

void FigureRenderer::SetScale(float scale) {
    // The comparison is exact: going from 1 to 1.001 still reports a change.
    if (scale == scale_) return;
    scale_ = scale;
    RendererIndex::Get().Changed(*this);
}

void FigureRenderer::OnEnable() { RendererIndex::Get().Join(*this); }
void FigureRenderer::OnDisable() { RendererIndex::Get().Leave(*this); }

SB_REGISTER(FigureRenderer)

}  // namespace sb
