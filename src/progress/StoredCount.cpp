#include "progress/StoredCount.h"

#include "platform/engine/SaturatingCount.h"
#include "platform/services/PlayerPrefs.h"

namespace sb {

int AddToStoredInt(std::string_view key, int amount) {
    const int before = PlayerPrefs::GetInt(key);
    // Saturates with a warning naming the count; the store then adds what is left of it.
    return PlayerPrefs::AddInt(key, SaturatingAdd(before, amount, key) - before);
}

}  // namespace sb
