// Values as the data files write them, on one line with ", " and ": " between the parts:
// numbers plainly, [x, y, z] vectors, "strings", lists and {records}; an object as "@/Name",
// the top-level object of the file it names.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/Value.h"

namespace sb::editor {

std::string JsonOf(const Value& value);
std::string CompactJson(const nlohmann::ordered_json& json);

}  // namespace sb::editor
