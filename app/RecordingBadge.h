// While F9 records the session, a small red "REC" with a dot sits in the screen's top-left
// corner, above the level's power bar, so the player knows every move is being kept.
#pragma once

#include <glm/vec2.hpp>

#include "platform/render/DrawList.h"

namespace sb::RecordingBadge {

inline constexpr const char* kText = "REC";

void AppendTo(render::DrawList& list, glm::ivec2 screen, bool recording);

}  // namespace sb::RecordingBadge
