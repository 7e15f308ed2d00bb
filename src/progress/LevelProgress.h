// What the player has achieved on each level, kept in the store: whether the
// level has been won ("LevelWon<n>" = 1) and the most time a win panel ever
// showed left on the clock ("LevelBestTime<n>", seconds).  The level page shows
// both, the time as the win panel wrote it.
#pragma once

#include <optional>

namespace sb::LevelProgress {

// Records a win of `level` (1 to 15), as its last target falls.  A level outside the
// range records nothing (here and below).
void RecordWin(int level);
// Records the time the win panel shows left on the clock; the best time only ever rises.
void RecordTimeLeft(int level, float secondsLeft);

bool HasWon(int level);
std::optional<float> BestTimeLeft(int level);  // none before the first win

}  // namespace sb::LevelProgress
