// The simulated ad banner, drawn while it is shown: a strip across the top (or the foot)
// of the window, as tall as a phone's standard or large banner, that says it stands in
// for an ad.  It covers what lies under it, as a real banner would.
#pragma once

#include <glm/vec2.hpp>

#include "platform/render/DrawList.h"

namespace sb::AdBanner {

inline constexpr const char* kText = "AD \u2014 simulated banner";

void AppendTo(render::DrawList& list, glm::ivec2 screen);

}  // namespace sb::AdBanner
