// The level clock as the HUD shows it: minutes and two-digit seconds, "1:05".
#pragma once

#include <cstddef>

namespace sb {

// Writes the label into `out` (at least 16 chars); time already spent shows 0:00.
void FormatClock(float secondsLeft, char* out, std::size_t size);

}  // namespace sb
