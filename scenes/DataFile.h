// A content file as the game reads it: JSON within limits (4 MiB, 32 levels of
// nesting, numbers within +-1e9), with the line where every list and object
// starts kept by its path ("levels[2].objects[4]"), so every problem can be an
// error line "FILE:LINE: ENTRY: what was expected".  Levels, object templates
// and screen layouts are all read through it (assets/README.md).
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "platform/engine/Value.h"

namespace sb {

// The most a content file may hold.
inline constexpr std::size_t kMaxDataFileBytes = 4u << 20;

// Objects keep their keys in the order the file writes them, so settings apply in that order.
using DataJson = nlohmann::ordered_json;

struct DataFile {
    std::string file;
    DataJson root;
    std::unordered_map<std::string, int> lines;  // where each list and object starts
    std::vector<std::string> problems;            // every error line met while reading

    int LineOf(const std::string& where) const;
    // Logs "FILE:LINE: WHERE: WHAT" as an error and keeps it in `problems`.
    void Complain(const std::string& where, const std::string& what);
    void ComplainAt(int line, const std::string& where, const std::string& what);
};

// Never throws: text that is not JSON within the limits leaves `root` null with one problem.
DataFile ParseDataFile(const std::string& text, const std::string& file);
// The same for a file on disk; an unreadable file is one problem ("expected a readable WHAT").
DataFile ReadDataFile(const std::string& path, const std::string& what);

// Values as content files write them.
bool ReadVec3(const DataJson& v, glm::vec3& out);
// A value as the type registry takes it: numbers, flags, names, [x, y, z] vectors, lists of
// those and objects as records {key: value} (in the file's order).  The reader's depth limit
// bounds the recursion.
bool ReadValue(const DataJson& v, Value& out);

}  // namespace sb
