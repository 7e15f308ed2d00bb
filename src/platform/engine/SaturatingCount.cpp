/*
 * Works out the exact result of a count change in 64 bits, then cuts it back to the nearest end of
 * the int range and logs a warning if it did not fit.
 */
#include "platform/engine/SaturatingCount.h"

#include <cstdint>
#include <limits>
#include <string>

#include "platform/services/DebugLog.h"

namespace sb {
namespace {

int Saturate(std::int64_t exact, int count, std::string_view sign, int amount, std::string_view what) {
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    if (exact >= kMin && exact <= kMax) return static_cast<int>(exact);
    const int kept = static_cast<int>(exact > kMax ? kMax : kMin);
    Debug::Warn(std::string(what) + ": " + std::to_string(count) + std::string(sign) + std::to_string(amount) +
                " would leave the 32-bit range; kept at " + std::to_string(kept));
    return kept;
}

}  // namespace

int SaturatingAdd(int count, int amount, std::string_view what) {
    // Widening one operand makes the whole sum 64-bit: 2147483647 + 1 is seen as 2147483648 and
    // kept at 2147483647.
    return Saturate(std::int64_t{count} + amount, count, " + ", amount, what);
}

int SaturatingSubtract(int count, int amount, std::string_view what) {
    return Saturate(std::int64_t{count} - amount, count, " - ", amount, what);
}

}  // namespace sb
