// Routes the pointer to screen elements each frame: the topmost element that
// takes presses under the pointer gets pointer down / enter / exit, and a
// press released over the same button clicks it.  Also tells the game whether
// the pointer is over the interface, and lists elements in drawing order.
#pragma once

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"

namespace sb {

class UiSystem : public FrameSystem {
public:
    static UiSystem& Get();  // registers itself with the engine on first use

    void PointerPhase() override;
    void EngineReset() override;

    bool IsPointerOverUi() const { return overUi_; }
    // Active elements, lower layers first, then parents before children, later ones on top.
    void CollectInDrawOrder(std::vector<RectTransform*>& out) const;
    GameObject* HitTest(glm::vec2 screenPoint) const;

private:
    Ref<GameObject> hovered_;
    Ref<GameObject> pressed_;
    bool overUi_ = false;
    mutable std::vector<RectTransform*> scratch_;
    mutable std::vector<RectTransform*> roots_;
    mutable std::vector<std::pair<RectTransform*, int>> deferred_;  // raised subtrees, with their layer
};

}  // namespace sb
