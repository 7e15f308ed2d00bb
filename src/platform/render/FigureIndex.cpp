// Filing figures as they go live, move and change, and picking those a frame can see.
#include "platform/render/FigureIndex.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Figure.h"
#include "platform/render/MeshRenderer.h"

namespace sb {
namespace {

constexpr Transform::MoveChannel kChannel = Transform::MoveChannel::Drawing;

void Place(const FigureRenderer& f, FigureRenderer::Placement& p) {
    p.root = glm::scale(f.transform().LocalToWorld(), glm::vec3(f.scale()));
    p.bounds = render::FigureBounds(FigureKindOf(f.figure()), p.root);
}

}  // namespace

render::FigureKind FigureKindOf(FigureShape shape) { return static_cast<render::FigureKind>(static_cast<int>(shape)); }

FigureIndex& FigureIndex::Get() {
    // Never torn down at exit: renderers may leave while the engine's objects go.
    static FigureIndex* index = new FigureIndex();
    return *index;
}

FigureIndex::FigureIndex() { Transform::SetMoveListener(&FigureIndex::HeardMove, kChannel); }

void FigureIndex::Join(FigureRenderer& figure) {
    FigureRenderer::Placement& p = figure.placement_;
    if (p.slot >= 0) return;
    Place(figure, p);
    p.slot = grid_.Add(p.bounds);
    if (bySlot_.size() <= static_cast<size_t>(p.slot)) bySlot_.resize(static_cast<size_t>(p.slot) + 1, nullptr);
    bySlot_[static_cast<size_t>(p.slot)] = &figure;
    figure.transform().Watch(kChannel);
    // Its transform may have been heard already in this epoch (it moved, left and came back),
    // so a move later in the epoch could go unheard: it is filed again before the next drawing.
    Changed(figure);
}

void FigureIndex::Leave(FigureRenderer& figure) {
    FigureRenderer::Placement& p = figure.placement_;
    if (p.slot < 0) return;
    figure.transform().Unwatch(kChannel);
    grid_.Remove(p.slot);
    bySlot_[static_cast<size_t>(p.slot)] = nullptr;
    p.slot = -1;
    p.changed = false;
    // With the last figure gone (a scene unloaded) the cells go too, so the next scene's
    // frames do not walk the empty cells of the last one.
    if (grid_.Count() == 0) {
        grid_.Clear();
        bySlot_.clear();
        changed_.clear();
    }
}

void FigureIndex::Changed(FigureRenderer& figure) {
    FigureRenderer::Placement& p = figure.placement_;
    if (p.slot < 0 || p.changed) return;
    // A figure that leaves before it is filed again stays listed; with no frame drawn (headless)
    // such slots would pile up, so the list is swept once it holds as many as there are slots.
    if (changed_.size() >= bySlot_.size()) ListOnlyWaiting();
    p.changed = true;
    changed_.push_back(p.slot);
}

void FigureIndex::ListOnlyWaiting() {
    changed_.clear();
    for (size_t slot = 0; slot < bySlot_.size(); ++slot)
        if (bySlot_[slot] && bySlot_[slot]->placement_.changed) changed_.push_back(static_cast<int>(slot));
}

void FigureIndex::HeardMove(Transform& moved) {
    for (const auto& component : moved.gameObject().Components())
        if (component->Type().IsA(FigureRenderer::StaticType()))
            Get().Changed(static_cast<FigureRenderer&>(*component));
}

// A slot listed as changed may have been left, or taken by another figure since: only a
// figure still waiting is filed.
void FigureIndex::FileChanged() {
    for (int slot : changed_) {
        FigureRenderer* figure = bySlot_[static_cast<size_t>(slot)];
        if (!figure || !figure->placement_.changed) continue;
        figure->placement_.changed = false;
        Place(*figure, figure->placement_);
        grid_.Move(slot, figure->placement_.bounds);
    }
    changed_.clear();
    Transform::NextMoveEpoch(kChannel);
}

void FigureIndex::Gather(const render::FrameCulling& culling, std::vector<FigureRenderer*>& seen) {
    FileChanged();
    seen.clear();
    grid_.ForEachInKeptCells([&](const glm::vec4& cell) { return culling.Drawn(cell); },
                             [&](int slot) {
                                 if (culling.Drawn(grid_.Sphere(slot))) seen.push_back(bySlot_[static_cast<size_t>(slot)]);
                             });
    std::sort(seen.begin(), seen.end(), [](const FigureRenderer* a, const FigureRenderer* b) { return a->id() < b->id(); });
}

}  // namespace sb
