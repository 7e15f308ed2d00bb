// Arithmetic on counts the player sees or keeps (coins, money, charges,
// lives, rounds): a count that would pass the 32-bit range stops at its end
// instead of wrapping to the other sign, and a warning names the count.
#pragma once

#include <string_view>

namespace sb {

int SaturatingAdd(int count, int amount, std::string_view what);
int SaturatingSubtract(int count, int amount, std::string_view what);

}  // namespace sb
