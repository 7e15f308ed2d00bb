// What the game records for scripts and tests to check (the logged lines, the sound cues)
// keeps its newest entries: at kMaxRecorded the oldest half goes.  Memory stays flat however
// many scenes a session loads, and a check still sees at least the last kMaxRecorded / 2.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace sb {

inline constexpr std::size_t kMaxRecorded = 20000;

template <typename T>
void Record(std::vector<T>& record, T entry) {
    if (record.size() >= kMaxRecorded) record.erase(record.begin(), record.begin() + kMaxRecorded / 2);
    record.push_back(std::move(entry));
}

}  // namespace sb
