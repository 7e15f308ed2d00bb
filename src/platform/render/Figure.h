// Procedural characters built from primitives, posed by animation state: the gorilla (big,
// dark, long-armed), the city's people and the roaming dinosaurs.
#pragma once

#include "platform/render/DrawList.h"

#include <string_view>

namespace sb::render {

enum class FigureKind { Gorilla, Human, Dino };

// A far figure is drawn in a few blocks (body, head, legs) that keep its size, colours and
// pose but not its limbs: a fraction of the instances, for figures a few pixels tall.
enum class FigureDetail { Full, Far };

// A sphere that holds the figure in every pose, in the world space of `root`.
glm::vec4 FigureBounds(FigureKind kind, const glm::mat4& root);

// Appends the figure's body parts.  `root` places its feet (origin on the ground, facing +z,
// up +y); `state` is an animator state ("Idle", "Walk", "Run", "Attack", "Attack2", "Jump",
// "Death", "Win", "Hit") or clip name ("WalkNew", "RunNew", "DieNew"), `stateTime` the seconds
// spent in it.  The coat or clothes are multiplied by `tint` (the gorilla's skins); the
// gorilla's bare face, chest, hands and feet are not.
void AppendFigure(DrawList& list, FigureKind kind, const glm::mat4& root, std::string_view state, float stateTime,
                  glm::vec4 tint, FigureDetail detail = FigureDetail::Full);

}  // namespace sb::render
