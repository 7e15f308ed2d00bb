// What a rewarded video pays when it completes; AdsManager pays each kind.
#pragma once

#include <cstdint>

namespace sb {

enum class RewardType : std::int32_t {
    None = 0,
    Coins = 1,
    Unlock = 2,
    WatchForTime = 3,
    WatchForHealth = 4,
    WatchForSpecialPower = 5
};

const char* RewardTypeName(RewardType type);
// Lets the console and level data write a kind by its name (RegisterAds).
void RegisterRewardTypeNames();  // "Coins"; "None" for an unknown value

}  // namespace sb
