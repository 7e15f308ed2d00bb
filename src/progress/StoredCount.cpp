/*
 * Reads a stored integer, adds to it with saturation and writes the result back under the same
 * key.
 */
#include "progress/StoredCount.h"

#include "platform/engine/SaturatingCount.h"
#include "platform/services/PlayerPrefs.h"

namespace sb {

int AddToStoredInt(std::string_view key, int amount) {
    const int count = SaturatingAdd(PlayerPrefs::GetInt(key), amount, key);
    PlayerPrefs::SetInt(key, count);
    return count;
}

}  // namespace sb
