// What the player has achieved on each level, kept in the store: whether the
// level has been won ("LevelWon<n>" = 1) and the most time ever left on the
// clock at a win ("LevelBestTime<n>", seconds).  The level page shows both.
#pragma once

#include <optional>

namespace sb::LevelProgress {

// Records a win of `level` (1 to 15) with `secondsLeft` on the clock; the best
// time only ever rises.  A level outside the range records nothing.
void RecordWin(int level, float secondsLeft);

bool HasWon(int level);
std::optional<float> BestTimeLeft(int level);  // none before the first win

}  // namespace sb::LevelProgress
