// One value of the preference store as the game holds it in memory, and the index of
// them by key.  A row of the file that cannot be read as what it says it is stays in the
// index as Unreadable: the key is present, reads give their default, and the file keeps
// the row until the game writes that key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "platform/services/PlayerPrefs.h"

namespace sb {

struct Unreadable {
    std::string found;  // what the row held, for the player's message
};

// Alternatives in PrefType order: index() + 1 is the type number kept in the file.
using PrefValue = std::variant<int32_t, float, std::string, Unreadable>;

inline PrefType TypeOfValue(const PrefValue& value) {
    return std::holds_alternative<Unreadable>(value) ? PrefType::None : static_cast<PrefType>(value.index() + 1);
}

struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
using PrefIndex = std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>>;

}  // namespace sb
