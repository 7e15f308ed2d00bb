/*
 * Writes engine values and parsed JSON as one-line JSON text, both by recursion: JsonOf tries a
 * Value's types in turn and ends in null, while CompactJson walks a JSON tree. Strings and keys go
 * through nlohmann's dump, which quotes and escapes them.
 */
#include "editor/model/ValueText.h"

#include <cmath>

#include "platform/engine/GameObject.h"

namespace sb::editor {
namespace {

// A whole number as the files write it ("2", not "2.0"); otherwise the shortest text that
// reads back as the same float.
std::string Number(float f) {
    // The bound keeps the cast to long long in range. Larger numbers, infinities and NaN go on to
    // dump, which writes the non-finite ones as null.
    if (std::trunc(f) == f && std::fabs(f) < 1e9f) return std::to_string(static_cast<long long>(f));
    return nlohmann::json(f).dump();
}

}  // namespace

std::string JsonOf(const Value& value) {
    if (value.Is<bool>()) return value.AsBool() ? "true" : "false";
    if (value.Is<int>()) return std::to_string(value.AsInt());
    if (value.Is<float>()) return Number(value.AsFloat());
    if (value.Is<std::string>()) return nlohmann::json(value.AsString()).dump();
    if (value.Is<glm::vec3>()) {
        const glm::vec3 v = value.AsVec3();
        return "[" + Number(v.x) + ", " + Number(v.y) + ", " + Number(v.z) + "]";
    }
    if (const Value::List* list = value.AsList()) {
        std::string out = "[";
        for (size_t i = 0; i < list->size(); ++i) out += (i ? ", " : "") + JsonOf((*list)[i]);
        return out + "]";
    }
    if (const Value::Record* record = value.AsRecord()) {
        std::string out = "{";
        // Stops at the shorter of the two lists, so a name without a value is left out.
        for (size_t i = 0; i < record->names.size() && i < record->values.size(); ++i)
            out += (i ? ", " : "") + nlohmann::json(record->names[i]).dump() + ": " + JsonOf(record->values[i]);
        return out + "}";
    }
    if (GameObject* object = value.AsObject()) return nlohmann::json("@/" + object->name()).dump();
    return "null";
}

std::string CompactJson(const nlohmann::ordered_json& json) {
    if (json.is_object()) {
        std::string out = "{";
        bool first = true;
        // An ordered_json gives its keys in insertion order, so the text keeps the order the entry
        // had.
        for (auto& [key, item] : json.items()) {
            out += (first ? "" : ", ") + nlohmann::json(key).dump() + ": " + CompactJson(item);
            first = false;
        }
        return out + "}";
    }
    if (json.is_array()) {
        std::string out = "[";
        for (size_t i = 0; i < json.size(); ++i) out += (i ? ", " : "") + CompactJson(json[i]);
        return out + "]";
    }
    return json.dump();
}

}  // namespace sb::editor
