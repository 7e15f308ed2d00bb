// Names of the reward kinds, for the log and for the console (`Coins`).
#include "ads/RewardType.h"

#include "platform/engine/TypeRegistry.h"

namespace sb {
namespace {

struct NamedReward {
    const char* name;
    RewardType type;
};

// The one table behind both the registered names and RewardTypeName. A new kind needs a row here,
// or it is logged as "None" and cannot be written by name.
constexpr NamedReward kRewards[] = {
    {"None", RewardType::None},
    {"Coins", RewardType::Coins},
    {"Unlock", RewardType::Unlock},
    {"WatchForTime", RewardType::WatchForTime},
    {"WatchForHealth", RewardType::WatchForHealth},
    {"WatchForSpecialPower", RewardType::WatchForSpecialPower},
};

}  // namespace

void RegisterRewardTypeNames() {
    std::vector<std::pair<std::string, int>> names;
    for (const NamedReward& r : kRewards) names.emplace_back(r.name, static_cast<int>(r.type));
    EnumNames::Add<RewardType>("RewardType", std::move(names));
}

// Returns a string literal, so the pointer stays valid for the whole run and nobody frees it.
const char* RewardTypeName(RewardType type) {
    for (const NamedReward& r : kRewards)
        if (r.type == type) return r.name;
    return "None";
}

}  // namespace sb
