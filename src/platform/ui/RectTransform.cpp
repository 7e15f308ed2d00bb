#include "platform/ui/RectTransform.h"

#include "platform/engine/Input.h"
#include "platform/ui/CanvasScale.h"
#include "platform/ui/UiSystem.h"

namespace sb {

SB_REGISTER(RectTransform)

void RectTransform::Awake() { UiSystem::Get(); }  // pointer routing starts with the first element

ScreenRect RectTransform::Rect() const {
    ScreenRect parent{{0, 0}, {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}};
    if (Transform* p = transform().Parent())
        if (auto* parentRect = p->gameObject().GetComponent<RectTransform>()) parent = parentRect->Rect();
    const glm::vec2 span = parent.Size();
    const glm::vec2 lo = parent.min + anchorMin * span;
    const glm::vec2 hi = parent.min + anchorMax * span;
    const float scale = CanvasScale::Factor();
    const glm::vec2 size = (hi - lo) + sizeDelta * scale;
    const glm::vec2 anchorPoint = lo + (hi - lo) * pivot;
    const glm::vec2 pivotAt = anchorPoint + anchoredPosition * scale;
    ScreenRect r;
    r.min = pivotAt - size * pivot;
    r.max = r.min + size;
    return r;
}

RectTransform& RectTransform::Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    anchorMin = anchorMax = anchor;
    pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    return *this;
}

RectTransform& RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
    return *this;
}

}  // namespace sb
