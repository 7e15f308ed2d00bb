// The body language of the procedural characters: for each animation state and time into it,
// how far the body lifts, leans and topples and how the limbs swing.  Angles are in degrees.
#pragma once

#include <string_view>

namespace sb::render {

enum class FigureState { Idle, Walk, Run, Attack, Attack2, Jump, Death, Win, Hit };

// The animator's state names, plus the clip names "WalkNew", "RunNew" and "DieNew" (walk,
// run, death); anything else stands idle.
FigureState ParseFigureState(std::string_view name);

struct FigurePose {
    float lift = 0;     // metres the whole body rises (negative crouches)
    float lean = 0;     // torso tipping forward
    float twist = 0;    // torso turning about the vertical, positive to the right
    float topple = 0;   // whole body falling over about the feet; 90 lies flat
    float straighten = 0;  // 0..1: how much of a natural hunch the body gives up (lying flat)
    float headPitch = 0;  // nodding down
    float legSwingLeft = 0, legSwingRight = 0;  // forwards
    float armSwingLeft = 0, armSwingRight = 0;  // forwards; 180 is straight up
    float armSpreadLeft = 0, armSpreadRight = 0;  // out to the side
    float tailSway = 0;
};

FigurePose PoseFor(FigureState state, float time);

}  // namespace sb::render
