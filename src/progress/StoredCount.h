// Adding to a count kept in the player's store ("TotalCoins", "Count"): the
// stored value never wraps past the 32-bit range.
#pragma once

#include <string_view>

namespace sb {

// Writes the new count and returns it.
int AddToStoredInt(std::string_view key, int amount);

}  // namespace sb
