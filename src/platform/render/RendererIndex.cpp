// Filing meshes and figures as they go live, move and change, and picking those a frame can see.
#include "platform/render/RendererIndex.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/GameObject.h"
#include "platform/render/Figure.h"

namespace sb {
namespace {

// Gives each filed renderer a model matrix and a world bounding sphere, and refreshes them lazily.
// A move only marks the renderer as changed, and Gather files the marked ones again before it
// culls. Meshes and figures sit in separate filings but share one move listener and one epoch.
void PlaceMesh(const MeshRenderer& m, RendererPlacement& p) {
    // The mesh is scaled first, then shifted, then taken to the world, so size does not stretch
    // the offset: size 4 with offset 1 shifts it by 1, not 4.
    p.model = glm::scale(glm::translate(m.transform().LocalToWorld(), m.offset()), m.size());
    p.bounds = render::BoundingSphere(MeshOf(m.mesh()), p.model);
}

void PlaceFigure(const FigureRenderer& f, RendererPlacement& p) {
    p.model = glm::scale(f.transform().LocalToWorld(), glm::vec3(f.scale()));
    p.bounds = render::FigureBounds(FigureKindOf(f.figure()), p.model);
}

}  // namespace

// Converts by number, so both enums must keep the same values in step.
render::Mesh MeshOf(MeshShape shape) { return static_cast<render::Mesh>(static_cast<int>(shape)); }
render::FigureKind FigureKindOf(FigureShape shape) { return static_cast<render::FigureKind>(static_cast<int>(shape)); }

RendererIndex& RendererIndex::Get() {
    // Never torn down at exit: renderers may leave while the engine's objects go.
    static RendererIndex* index = new RendererIndex();
    return *index;
}

RendererIndex::RendererIndex() : meshes_(&PlaceMesh), figures_(&PlaceFigure) {
    Transform::SetMoveListener(&RendererIndex::HeardMove, Transform::MoveChannel::Drawing);
}

void RendererIndex::HeardMove(Transform& moved) {
    RendererIndex& index = Get();
    for (const auto& component : moved.gameObject().Components()) {
        if (component->Type().IsA(MeshRenderer::StaticType()))
            index.Changed(static_cast<MeshRenderer&>(*component));
        else if (component->Type().IsA(FigureRenderer::StaticType()))
            index.Changed(static_cast<FigureRenderer&>(*component));
    }
}

void RendererIndex::Gather(const render::FrameCulling& culling, std::vector<MeshRenderer*>& meshes,
                           std::vector<FigureRenderer*>& figures) {
    meshes_.FileChanged();
    figures_.FileChanged();
    // A transform already heard may stay silent for the rest of its epoch; a new one starts once
    // both kinds are filed.
    Transform::NextMoveEpoch(Transform::MoveChannel::Drawing);
    meshes_.Gather(culling, meshes);
    figures_.Gather(culling, figures);
}

}  // namespace sb
