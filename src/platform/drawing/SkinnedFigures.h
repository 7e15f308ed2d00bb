// Poses the sculpted figures for the frame: a figure with an animator shows the clips its
// states name, cross-faded; one without (a figure on a menu) its idle clip by the clock.  The
// bones' matrices go into the draw list's palette and the figure's mesh is drawn skinned.
#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/render/DrawList.h"

#include <vector>

namespace sb {

class FigureRenderer;

class SkinnedFigures {
public:
    // False when the figure has no sculpted form (or its files are wrong): it is then drawn
    // from primitives.
    bool Append(render::DrawList& list, const FigureRenderer& figure);

private:
    animation::Pose pose_;
    std::vector<glm::mat4> world_, skin_;
};

}  // namespace sb
