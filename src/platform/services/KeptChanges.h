// What a copy of the game changed while another copy held the store, to be laid on top
// of the file once it is free.  Amounts added to a count (coins, the rate-us counter)
// are kept as amounts, so what both copies earned adds up; any other change is the last
// one made.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/PrefValue.h"

namespace sb {

class KeptChanges {
public:
    void Set(std::string_view key, PrefValue value);
    void Add(std::string_view key, int32_t amount);
    void Remove(std::string_view key);
    void RemoveAll();
    bool Empty() const { return !removeAll_ && changes_.empty(); }
    void Clear();

    // Lays the changes on `values` (the file's); returns the keys that changed, for the
    // file to be written.  Whether every key was removed first is RemovesAll().
    std::vector<std::string> ApplyTo(PrefIndex& values) const;
    bool RemovesAll() const { return removeAll_; }
    // One phrase per change, for a message: "TotalCoins" +500 (12000 here), "Count" = 10.
    std::vector<std::string> Describe(const PrefIndex& shown) const;

private:
    struct Change {
        enum class Kind { Set, Add, Remove } kind;
        PrefValue value;     // Set
        int64_t added = 0;   // Add
    };
    bool removeAll_ = false;
    std::map<std::string, Change, std::less<>> changes_;
};

// A value as the player would read it in a message.
std::string ValueText(const PrefValue& value);

}  // namespace sb
