// The renderers of one kind that can be drawn (enabled, their object active), filed by where
// they reach, so a frame's drawing looks at those near the view, not at every one in the
// level.  A renderer joins when it goes live and leaves when it stops (disabled, deactivated,
// destroyed); it is filed again when told it changed: its transform or a parent's moved, or
// a setter changed what decides its bounds.  `Place` works out a renderer's model and bounds.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/engine/Transform.h"
#include "platform/render/FrameCulling.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpatialGrid.h"

namespace sb {

template <typename Renderer>
class RendererFiling {
public:
    using Place = void (*)(const Renderer& renderer, RendererPlacement& placement);
    static constexpr Transform::MoveChannel kChannel = Transform::MoveChannel::Drawing;

    explicit RendererFiling(Place place) : place_(place) {}

    void Join(Renderer& renderer) {
        RendererPlacement& p = renderer.placement_;
        if (p.slot >= 0) return;
        place_(renderer, p);
        p.slot = grid_.Add(p.bounds);
        if (bySlot_.size() <= static_cast<size_t>(p.slot)) bySlot_.resize(static_cast<size_t>(p.slot) + 1, nullptr);
        bySlot_[static_cast<size_t>(p.slot)] = &renderer;
        renderer.transform().Watch(kChannel);
        // Its transform may have been heard already in this epoch (it moved, left and came
        // back), so a move later in the epoch could go unheard: it is filed again before the
        // next drawing.
        Changed(renderer);
    }

    void Leave(Renderer& renderer) {
        RendererPlacement& p = renderer.placement_;
        if (p.slot < 0) return;
        renderer.transform().Unwatch(kChannel);
        grid_.Remove(p.slot);
        bySlot_[static_cast<size_t>(p.slot)] = nullptr;
        p.slot = -1;
        p.changed = false;
        // With the last one gone (a scene unloaded) the cells go too, so the next scene's
        // frames do not walk the empty cells of the last one.
        if (grid_.Count() == 0) {
            grid_.Clear();
            bySlot_.clear();
            changed_.clear();
        }
    }

    // Its place or bounds need working out again.
    void Changed(Renderer& renderer) {
        RendererPlacement& p = renderer.placement_;
        if (p.slot < 0 || p.changed) return;
        // One that leaves before it is filed again stays listed; with no frame drawn
        // (headless) such slots would pile up, so the list is swept once it holds as many as
        // there are slots.
        if (changed_.size() >= bySlot_.size()) ListOnlyWaiting();
        p.changed = true;
        changed_.push_back(p.slot);
    }

    // A slot listed as changed may have been left, or taken by another renderer since: only
    // one still waiting is filed.
    void FileChanged() {
        for (int slot : changed_) {
            Renderer* renderer = bySlot_[static_cast<size_t>(slot)];
            if (!renderer || !renderer->placement_.changed) continue;
            renderer->placement_.changed = false;
            place_(*renderer, renderer->placement_);
            grid_.Move(slot, renderer->placement_.bounds);
        }
        changed_.clear();
    }

    // Fills `seen` with the renderers that culling keeps (in view, or throwing a shadow into
    // it), oldest first, as filed by the last FileChanged.
    void Gather(const render::FrameCulling& culling, std::vector<Renderer*>& seen) const {
        seen.clear();
        grid_.ForEachInKeptCells([&](const glm::vec4& cell) { return culling.Drawn(cell); },
                                 [&](int slot) {
                                     if (culling.Drawn(grid_.Sphere(slot)))
                                         seen.push_back(bySlot_[static_cast<size_t>(slot)]);
                                 });
        std::sort(seen.begin(), seen.end(), [](const Renderer* a, const Renderer* b) { return a->id() < b->id(); });
    }

private:
    void ListOnlyWaiting() {
        changed_.clear();
        for (size_t slot = 0; slot < bySlot_.size(); ++slot)
            if (bySlot_[slot] && bySlot_[slot]->placement_.changed) changed_.push_back(static_cast<int>(slot));
    }

    Place place_;
    render::SpatialGrid grid_;
    std::vector<Renderer*> bySlot_;
    std::vector<int> changed_;  // slots to file again
};

}  // namespace sb
