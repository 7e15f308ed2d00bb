// What each kind of reward pays when its video completes.  A kind whose
// screen is not running pays nothing.
#pragma once

#include "ads/RewardType.h"

namespace sb::RewardPayout {

inline constexpr int kCoinsPerVideo = 500;
inline constexpr float kTimeAfterVideo = 60;
inline constexpr float kHealthAfterVideo = 100;
inline constexpr int kChargesPerVideo = 2;

void Pay(RewardType type);

}  // namespace sb::RewardPayout
