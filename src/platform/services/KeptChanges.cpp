/*
 * Folds changes into one entry per key as they arrive, plus a flag for the removal of every key,
 * so the record grows with the keys touched and not with the number of calls. ApplyTo and Describe
 * only read the record; it stays until Clear, which the caller runs once the changes are dealt
 * with.
 */
#include "platform/services/KeptChanges.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace sb {
namespace {

// Stops at the int32_t limits instead of wrapping: 2147483647 + 1 stays 2147483647.
int32_t HeldAsCount(int64_t sum) {
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// What the game reads as a count: anything but an int reads as 0.
int32_t CountIn(const PrefValue* value) {
    const auto* count = value ? std::get_if<int32_t>(value) : nullptr;
    return count ? *count : 0;
}

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

}  // namespace

std::string ValueText(const PrefValue& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) return std::to_string(*i);
    if (const auto* f = std::get_if<float>(&value)) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(*f));
        return text;
    }
    if (const auto* s = std::get_if<std::string>(&value)) return Quoted(*s);
    return std::get<Unreadable>(value).found;
}

void KeptChanges::Set(std::string_view key, PrefValue value) {
    changes_.insert_or_assign(std::string(key), Change{Change::Kind::Set, std::move(value)});
}

// Folds the amount into what is already kept for the key. Two calls with 5 and 3 on a new key
// leave an amount of 8, which still depends on the file's count.
void KeptChanges::Add(std::string_view key, int32_t amount) {
    auto it = changes_.find(key);
    if (it == changes_.end()) {
        // After every key was removed, an amount counts from nothing.
        if (removeAll_) Set(key, amount);
        else changes_.emplace(std::string(key), Change{Change::Kind::Add, 0, amount});
        return;
    }
    Change& change = it->second;
    switch (change.kind) {
        // The sum is 64-bit and limited only in ApplyTo, so a passing excess over int32_t is not
        // lost.
        case Change::Kind::Add: change.added += amount; break;
        // The value is already known here, so the entry stays a Set: 10 and then +5 gives 15,
        // whatever the file holds.
        case Change::Kind::Set: change.value = HeldAsCount(int64_t{CountIn(&change.value)} + amount); break;
        // A removed key counts from 0, so this must become a Set; an Add would bring back the
        // file's old count.
        case Change::Kind::Remove: change = Change{Change::Kind::Set, amount}; break;
    }
}

void KeptChanges::Remove(std::string_view key) {
    changes_.insert_or_assign(std::string(key), Change{Change::Kind::Remove, 0});
}

void KeptChanges::RemoveAll() {
    // Earlier changes no longer matter. Later ones are kept as usual and laid on the emptied
    // index.
    changes_.clear();
    removeAll_ = true;
}

void KeptChanges::Clear() {
    changes_.clear();
    removeAll_ = false;
}

// With 100 in the file, an amount of 50 gives 150. A removed key is returned even when the file
// lacked it, but keys dropped by the full removal are not listed, so the caller must also ask
// RemovesAll().
std::vector<std::string> KeptChanges::ApplyTo(PrefIndex& values) const {
    if (removeAll_) values.clear();
    std::vector<std::string> changed;
    for (const auto& [key, change] : changes_) {
        auto it = values.find(key);
        switch (change.kind) {
            case Change::Kind::Set:
                values.insert_or_assign(key, change.value);
                break;
            case Change::Kind::Add:
                values.insert_or_assign(key, HeldAsCount(CountIn(it == values.end() ? nullptr : &it->second) + change.added));
                break;
            case Change::Kind::Remove:
                if (it != values.end()) values.erase(it);
                break;
        }
        changed.push_back(key);
    }
    return changed;
}

std::vector<std::string> KeptChanges::Describe(const PrefIndex& shown) const {
    std::vector<std::string> phrases;
    if (removeAll_) phrases.push_back("the removal of every key");
    for (const auto& [key, change] : changes_) {
        auto it = shown.find(key);
        switch (change.kind) {
            case Change::Kind::Set: phrases.push_back(Quoted(key) + " = " + ValueText(change.value)); break;
            case Change::Kind::Add:
                // A negative amount brings its own minus sign: 500 reads "+500" and -20 reads
                // "-20".
                phrases.push_back(Quoted(key) + (change.added < 0 ? " " : " +") + std::to_string(change.added) +
                                  (it == shown.end() ? "" : " (" + ValueText(it->second) + " in this copy)"));
                break;
            case Change::Kind::Remove: phrases.push_back("the removal of " + Quoted(key)); break;
        }
    }
    return phrases;
}

}  // namespace sb
