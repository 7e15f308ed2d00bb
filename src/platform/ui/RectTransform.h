// Where a screen-space element sits: anchors and pivot in its parent's rect
// (the whole screen for a top element), a position and a size in layout
// units (CanvasScale turns them into window pixels).  Screen rects are window
// pixels with their origin at the top-left corner.
#pragma once

#include <glm/vec2.hpp>

#include "platform/engine/Binding.h"

namespace sb {

struct ScreenRect {
    glm::vec2 min{0};
    glm::vec2 max{0};
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    glm::vec2 Size() const { return max - min; }
};

class RectTransform : public Behaviour {
    SB_TYPE(RectTransform, Behaviour)
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0};  // pivot's offset from the anchor point, +y down
    glm::vec2 sizeDelta{100, 30};   // size beyond the anchors' span
    // Screens that take over (pause, results, dialogs) sit on a higher layer:
    // they draw over, and take presses before, every element of a lower
    // layer wherever they were built.  Children share their parent's layer
    // unless they name a higher one.
    int layer = 0;

    void Awake() override;
    ScreenRect Rect() const;  // on screen now

    // Places the element in one call, as scene builders do.
    RectTransform& Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
    RectTransform& Stretch();  // fills the parent

    // Content files lay an element out as screens are built: "place" [anchorX, anchorY, x, y,
    // width, height] (the anchor is also the pivot; layout units of the 1280x720 reference
    // screen), "pivot" [x, y], "stretch" true, and "layer".
    static void Bind(TypeBuilder<RectTransform>& t);
};

}  // namespace sb
