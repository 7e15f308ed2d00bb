// The sculpted figures, ready to draw: for a figure NAME, its skeleton and clips
// (animations/NAME.json) and its shape (figures/NAME.json) meshed once, on first use, and kept
// for the run: animators hold on to the clips.
#pragma once

#include "platform/animation/FigureAnimations.h"
#include "platform/render/SkinnedMesh.h"

#include <string_view>

namespace sb::figures {

struct FigureModel {
    const animation::FigureAnimations* animations = nullptr;
    render::SkinnedMesh mesh;
};

// Null (after one error in the log) when a file is missing or wrong: the figure is then
// drawn in its primitive form.
const FigureModel* FigureModelFor(std::string_view name);

}  // namespace sb::figures
