/*
 * Rounds the remaining seconds down and splits them into minutes and leftover seconds, so 65.9
 * gives 1:05 and negatives give 0:00.
 */
#include "gameplay/ClockLabel.h"

#include <cmath>
#include <cstdio>

namespace sb {

void FormatClock(float secondsLeft, char* out, std::size_t size) {
    const float t = secondsLeft > 0 ? secondsLeft : 0;
    const int minutes = static_cast<int>(std::floor(t / 60));
    const int seconds = static_cast<int>(std::floor(t - 60.0f * static_cast<float>(minutes)));
    std::snprintf(out, size, "%d:%02d", minutes, seconds);
}

}  // namespace sb
