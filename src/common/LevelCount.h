// How many city levels there are: the level page's buttons, the level file's content roots
// and the stored progress per level all count to this.
#pragma once

namespace sb {
inline constexpr int kLevelCount = 15;
}  // namespace sb
