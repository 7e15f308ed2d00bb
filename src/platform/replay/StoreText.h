// The store's values as replay text: a snapshot taken when a recording starts,
// restored into a throw-away store when it plays back (a replay never touches
// the player's own file).  Keys and string values are escaped so any byte
// survives a line-based file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/replay/ReplayFile.h"

namespace sb::replay {

std::vector<StoredValue> SnapshotStore();
// Opens an in-memory store holding exactly these values.
void RestoreStore(const std::vector<StoredValue>& values);
// Writes these values into the store that is open.
void WriteStoreValues(const std::vector<StoredValue>& values);

// Spaces, backslashes, quotes and control bytes become \xHH.
std::string Escape(std::string_view text);
// False for a malformed escape.
bool Unescape(std::string_view text, std::string& out);

}  // namespace sb::replay
