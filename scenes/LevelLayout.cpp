#include "scenes/LevelLayout.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Templates.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/services/Application.h"
#include "platform/services/DebugLog.h"

namespace sb {
namespace {

using nlohmann::json;

void Complain(const std::string& file, const std::string& where, const std::string& what) {
    Debug::Warn(file + ": " + where + ": " + what);
}

bool ReadVec3(const json& v, glm::vec3& out) {
    if (!v.is_array() || v.size() != 3) return false;
    for (const json& n : v)
        if (!n.is_number()) return false;
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    return true;
}

// A JSON value as the type registry takes it: numbers, flags, names,
// [x, y, z] vectors and lists of those.
bool ReadValue(const json& v, Value& out) {
    if (v.is_boolean()) out = Value(v.get<bool>());
    else if (v.is_number_integer()) out = Value(v.get<int>());
    else if (v.is_number()) out = Value(v.get<float>());
    else if (v.is_string()) out = Value(v.get<std::string>());
    else if (glm::vec3 p; ReadVec3(v, p)) out = Value(p);
    else if (v.is_array()) {
        Value::List items;
        for (const json& item : v) {
            if (!ReadValue(item, items.emplace_back())) return false;
        }
        out = Value(std::move(items));
    } else {
        return false;
    }
    return true;
}

// Returns false (after saying why) when the entry cannot be placed at all;
// optional parts that are wrong are reported and skipped.
bool ReadEntry(const json& j, const std::string& file, LayoutEntry& e) {
    if (!j.is_object()) {
        Complain(file, e.where, "expected an object");
        return false;
    }
    auto templ = j.find("template");
    if (templ == j.end() || !templ->is_string()) {
        Complain(file, e.where, "expected \"template\" as a template name");
        return false;
    }
    e.templateName = templ->get<std::string>();
    auto pos = j.find("position");
    if (pos == j.end() || !ReadVec3(*pos, e.position)) {
        Complain(file, e.where, "expected \"position\" as [x, y, z]");
        return false;
    }
    if (auto yaw = j.find("yaw"); yaw != j.end()) {
        if (yaw->is_number()) e.yaw = yaw->get<float>();
        else Complain(file, e.where, "expected \"yaw\" as degrees");
    }
    if (auto scale = j.find("scale"); scale != j.end() && !ReadVec3(*scale, e.scale))
        Complain(file, e.where, "expected \"scale\" as [x, y, z]");
    if (auto name = j.find("name"); name != j.end()) {
        if (name->is_string()) e.name = name->get<std::string>();
        else Complain(file, e.where, "expected \"name\" as a string");
    }
    if (auto add = j.find("add"); add != j.end()) {
        if (!add->is_array()) Complain(file, e.where, "expected \"add\" as a list of component types");
        else
            for (const json& type : *add) {
                if (type.is_string()) e.add.push_back(type.get<std::string>());
                else Complain(file, e.where, "expected \"add\" to hold component type names");
            }
    }
    if (auto set = j.find("set"); set != j.end()) {
        if (!set->is_object()) Complain(file, e.where, "expected \"set\" as { \"Type.field\": value }");
        else
            for (auto& [path, raw] : set->items()) {
                Value v;
                if (ReadValue(raw, v)) e.set.emplace_back(path, std::move(v));
                else Complain(file, e.where, "expected a number, flag, name or [x, y, z] for \"" + path + "\"");
            }
    }
    return true;
}

void ReadEntries(const json& list, const std::string& file, const std::string& where,
                 std::vector<LayoutEntry>& out) {
    if (!list.is_array()) {
        Complain(file, where, "expected a list of objects");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        LayoutEntry e;
        e.where = where + "[" + std::to_string(i) + "]";
        if (ReadEntry(list[i], file, e)) out.push_back(std::move(e));
    }
}

void ReadLevels(const json& levels, LevelLayout& layout) {
    if (!levels.is_array()) {
        Complain(layout.file, "levels", "expected a list of levels");
        return;
    }
    for (size_t i = 0; i < levels.size(); ++i) {
        const std::string where = "levels[" + std::to_string(i) + "]";
        const json& level = levels[i];
        auto number = level.is_object() ? level.find("level") : level.end();
        if (number == level.end() || !number->is_number_integer() || number->get<int>() < 1 ||
            number->get<int>() > kLevelCount) {
            Complain(layout.file, where, "expected \"level\" as a number from 1 to " + std::to_string(kLevelCount));
            continue;
        }
        auto objects = level.find("objects");
        if (objects == level.end()) {
            Complain(layout.file, where, "expected \"objects\" as a list of objects");
            continue;
        }
        ReadEntries(*objects, layout.file, where + ".objects", layout.levels[number->get<int>() - 1]);
    }
}

// "Type.field" = value on the component of that type on the placed object.
void ApplySetting(const LevelLayout& layout, const LayoutEntry& entry, GameObject& object,
                  const std::string& path, const Value& value) {
    const size_t dot = path.find('.');
    const TypeInfo* type = dot == std::string::npos ? nullptr : TypeRegistry::Find(path.substr(0, dot));
    if (!type) {
        Complain(layout.file, entry.where, "expected \"Type.field\" with a known component type, got \"" + path + "\"");
        return;
    }
    Behaviour* component = object.GetComponent(*type);
    const FieldInfo* field = type->FindField(path.substr(dot + 1));
    if (!component || !field) {
        Complain(layout.file, entry.where, "expected a field of a " + type->name + " on " + entry.templateName +
                                               ", got \"" + path + "\"");
        return;
    }
    if (!field->set(*component, value))
        Complain(layout.file, entry.where, "expected a value that fits \"" + path + "\"");
}

}  // namespace

LevelLayout ParseLevelLayout(const std::string& text, const std::string& file) {
    LevelLayout layout;
    layout.file = file;
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        Complain(file, "file", std::string("expected JSON (") + e.what() + ")");
        return layout;
    }
    if (!root.is_object()) {
        Complain(file, "file", "expected an object with \"city\" and \"levels\"");
        return layout;
    }
    if (auto city = root.find("city"); city != root.end()) ReadEntries(*city, file, "city", layout.city);
    if (auto levels = root.find("levels"); levels != root.end()) ReadLevels(*levels, layout);
    else Complain(file, "file", "expected \"levels\"");
    return layout;
}

LevelLayout LoadLevelLayout(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Application::FailContent(path + ": file: expected a readable level file");
        LevelLayout empty;
        empty.file = path;
        return empty;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseLevelLayout(text.str(), path);
}

void PlaceLayoutEntry(const LevelLayout& layout, const LayoutEntry& entry, Transform* parent) {
    if (!Templates::Exists(entry.templateName)) {
        Complain(layout.file, entry.where, "expected a known template, got \"" + entry.templateName + "\"");
        return;
    }
    GameObject* object = Instantiate(entry.templateName, entry.position, EulerToQuat({0, entry.yaw, 0}));
    if (!object) return;
    if (parent) object->transform().SetParent(parent);
    if (!entry.name.empty()) object->SetName(entry.name);
    object->transform().SetLocalScale(entry.scale);
    for (const std::string& typeName : entry.add) {
        const TypeInfo* type = TypeRegistry::Find(typeName);
        if (!type || !object->AddComponent(*type))
            Complain(layout.file, entry.where, "expected a component type to add, got \"" + typeName + "\"");
    }
    for (const auto& [path, value] : entry.set) ApplySetting(layout, entry, *object, path, value);
}

}  // namespace sb
