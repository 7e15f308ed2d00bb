#include "progress/LevelTargets.h"

#include <array>
#include <cstddef>

namespace sb {
namespace {

// Played in order the counts rise 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4.
constexpr std::array<int, kLevelCount> kTargets = {1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4};

}  // namespace

int TargetsForLevel(int level) {
    if (level < 1 || level > kLevelCount) return 1;
    return kTargets[static_cast<std::size_t>(level - 1)];
}

}  // namespace sb
