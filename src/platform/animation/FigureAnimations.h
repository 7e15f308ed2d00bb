// A figure's skeleton and clips, read from its file in assets/animations/ (the format is in
// assets/README.md).  Each file is read once and kept for the run: drawing asks for it every
// frame and animators hold on to its clips.
#pragma once

#include "platform/animation/AnimationClip.h"

#include <string>
#include <string_view>
#include <vector>

namespace sb::animation {

struct FigureAnimations {
    Skeleton skeleton;
    std::vector<AnimationClip> clips;
    const AnimationClip* Find(std::string_view name) const;  // null when there is none
};

// Reads a figure's file from its text; `source` names it in errors.  On failure returns
// false with `error` saying what is wrong and where, and leaves `out` as it was.
bool ParseFigureAnimations(std::string_view text, std::string_view source, FigureAnimations& out,
                           std::string& error);

// The figure NAME's animations from animations/NAME.json in the data folder, read on first
// use; null (after one error in the log) when the file is missing or wrong.
const FigureAnimations* FigureAnimationsFor(std::string_view name);

}  // namespace sb::animation
