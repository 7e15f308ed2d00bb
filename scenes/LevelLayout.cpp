#include "scenes/LevelLayout.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Templates.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/services/Application.h"
#include "platform/services/DebugLog.h"

namespace sb {
namespace {

using nlohmann::json;

// Limits a level file is read within: a city is a few hundred entries, positions are
// metres, and nothing in the format nests more than a handful of levels.
constexpr size_t kMaxFileBytes = 4u << 20;
constexpr size_t kMaxDepth = 32;
constexpr double kMaxMagnitude = 1e9;

void Complain(const std::string& file, int line, const std::string& where, const std::string& what,
              std::vector<std::string>* problems = nullptr) {
    const std::string message = file + ":" + std::to_string(line) + ": " + where + ": " + what;
    Debug::Error(message);
    if (problems) problems->push_back(message);
}

// Walks the text for the JSON parser and counts the line breaks it has passed, so the
// reader knows the line of each object as it starts.
struct LineCountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* begin;
    const char* at;
    int* line;

    reference operator*() const { return *at; }
    // The line is that of the last character read but one: the parser reads one past a
    // number before it hands the number over.
    LineCountingIterator& operator++() {
        if (at != begin && at[-1] == '\n') ++*line;
        ++at;
        return *this;
    }
    LineCountingIterator operator++(int) {
        LineCountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const LineCountingIterator& other) const { return at == other.at; }
};

// Builds the document like the library's own reader, but within the limits above, with
// the line of every container kept by its path ("levels[2].objects[4]") and the first
// error kept with its line instead of thrown.
class BoundedReader : public nlohmann::detail::json_sax_dom_parser<json> {
public:
    BoundedReader(json& root, const std::string& text, const int& line)
        : json_sax_dom_parser(root, false), text_(text), line_(line) {}

    bool number_integer(number_integer_t v) { return InRange(static_cast<double>(v)) && Value() && json_sax_dom_parser::number_integer(v); }
    bool number_unsigned(number_unsigned_t v) { return InRange(static_cast<double>(v)) && Value() && json_sax_dom_parser::number_unsigned(v); }
    bool number_float(number_float_t v, const string_t& s) { return InRange(v) && Value() && json_sax_dom_parser::number_float(v, s); }
    bool null() { return Value() && json_sax_dom_parser::null(); }
    bool boolean(bool v) { return Value() && json_sax_dom_parser::boolean(v); }
    bool string(string_t& v) { return Value() && json_sax_dom_parser::string(v); }
    bool binary(binary_t& v) { return Value() && json_sax_dom_parser::binary(v); }
    bool key(string_t& k) {
        if (!frames_.empty()) frames_.back().key = k;
        return json_sax_dom_parser::key(k);
    }
    bool start_object(std::size_t n) { return Open(false) && json_sax_dom_parser::start_object(n); }
    bool start_array(std::size_t n) { return Open(true) && json_sax_dom_parser::start_array(n); }
    bool end_object() {
        frames_.pop_back();
        return json_sax_dom_parser::end_object();
    }
    bool end_array() {
        frames_.pop_back();
        return json_sax_dom_parser::end_array();
    }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string&, const Exception& ex) {
        if (error_.empty()) {
            Fail(ex.what());
            const auto end = text_.begin() + static_cast<std::ptrdiff_t>(std::min(position, text_.size()));
            errorLine_ = 1 + static_cast<int>(std::count(text_.begin(), end, '\n'));
        }
        return false;
    }

    const std::string& error() const { return error_; }
    int errorLine() const { return errorLine_; }
    const std::unordered_map<std::string, int>& lines() const { return lines_; }

private:
    struct Frame {
        std::string path;
        bool array;
        size_t count = 0;
        std::string key;
    };

    bool Fail(std::string why) {
        error_ = std::move(why);
        errorLine_ = line_;
        return false;
    }
    bool InRange(double v) {
        if (std::isfinite(v) && std::fabs(v) <= kMaxMagnitude) return true;
        return Fail("a number outside -1e9 to 1e9");
    }
    // The path of the value that starts now, counting it in its list.
    std::string ChildPath() {
        if (frames_.empty()) return "";
        Frame& parent = frames_.back();
        if (parent.array) return parent.path + "[" + std::to_string(parent.count++) + "]";
        return parent.path.empty() ? parent.key : parent.path + "." + parent.key;
    }
    bool Value() {
        if (!frames_.empty() && frames_.back().array) ++frames_.back().count;
        return true;
    }
    bool Open(bool array) {
        if (frames_.size() >= kMaxDepth)
            return Fail("lists and objects nested deeper than " + std::to_string(kMaxDepth));
        std::string path = ChildPath();
        lines_.emplace(path, line_);
        frames_.push_back({std::move(path), array, 0, {}});
        return true;
    }

    const std::string& text_;
    const int& line_;
    std::vector<Frame> frames_;
    std::unordered_map<std::string, int> lines_;
    std::string error_;
    int errorLine_ = 0;
};

// What one reading of a file has found: its lines and every problem met.
struct Reading {
    LevelLayout& layout;
    const std::unordered_map<std::string, int>& lines;

    int LineOf(const std::string& where) const {
        auto it = lines.find(where);
        return it == lines.end() ? 1 : it->second;
    }
    void Complain(const std::string& where, const std::string& what) const {
        sb::Complain(layout.file, LineOf(where), where, what, &layout.problems);
    }
};

bool ReadVec3(const json& v, glm::vec3& out) {
    if (!v.is_array() || v.size() != 3) return false;
    for (const json& n : v)
        if (!n.is_number()) return false;
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    return true;
}

// A JSON value as the type registry takes it: numbers, flags, names, [x, y, z] vectors
// and lists of those.  The reader's depth limit bounds the recursion.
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

// Returns false (after saying why) when the entry cannot be placed at all; optional
// parts that are wrong are reported and skipped.
bool ReadEntry(const json& j, const Reading& r, LayoutEntry& e) {
    auto complain = [&](const std::string& what) { r.Complain(e.where, what); };
    if (!j.is_object()) {
        complain("expected an object");
        return false;
    }
    auto templ = j.find("template");
    if (templ == j.end() || !templ->is_string()) {
        complain("expected \"template\" as a template name");
        return false;
    }
    e.templateName = templ->get<std::string>();
    auto pos = j.find("position");
    if (pos == j.end() || !ReadVec3(*pos, e.position)) {
        complain("expected \"position\" as [x, y, z]");
        return false;
    }
    if (auto yaw = j.find("yaw"); yaw != j.end()) {
        if (yaw->is_number()) e.yaw = yaw->get<float>();
        else complain("expected \"yaw\" as degrees");
    }
    if (auto scale = j.find("scale"); scale != j.end() && !ReadVec3(*scale, e.scale))
        complain("expected \"scale\" as [x, y, z]");
    if (auto name = j.find("name"); name != j.end()) {
        if (name->is_string()) e.name = name->get<std::string>();
        else complain("expected \"name\" as a string");
    }
    if (auto add = j.find("add"); add != j.end()) {
        if (!add->is_array()) complain("expected \"add\" as a list of component types");
        else
            for (const json& type : *add) {
                if (type.is_string()) e.add.push_back(type.get<std::string>());
                else complain("expected \"add\" to hold component type names");
            }
    }
    if (auto set = j.find("set"); set != j.end()) {
        if (!set->is_object()) complain("expected \"set\" as { \"Type.field\": value }");
        else
            for (auto& [path, raw] : set->items()) {
                Value v;
                if (ReadValue(raw, v)) e.set.emplace_back(path, std::move(v));
                else complain("expected a number, flag, name or [x, y, z] for \"" + path + "\"");
            }
    }
    return true;
}

void ReadEntries(const json& list, const Reading& r, const std::string& where, std::vector<LayoutEntry>& out) {
    if (!list.is_array()) {
        r.Complain(where, "expected a list of objects");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        LayoutEntry e;
        e.where = where + "[" + std::to_string(i) + "]";
        e.line = r.LineOf(e.where);
        if (ReadEntry(list[i], r, e)) out.push_back(std::move(e));
    }
}

void ReadLevels(const json& levels, const Reading& r) {
    if (!levels.is_array()) {
        r.Complain("levels", "expected a list of levels");
        return;
    }
    for (size_t i = 0; i < levels.size(); ++i) {
        const std::string where = "levels[" + std::to_string(i) + "]";
        const json& level = levels[i];
        auto number = level.is_object() ? level.find("level") : level.end();
        if (number == level.end() || !number->is_number_integer() || number->get<int>() < 1 ||
            number->get<int>() > kLevelCount) {
            r.Complain(where, "expected \"level\" as a number from 1 to " + std::to_string(kLevelCount));
            continue;
        }
        auto objects = level.find("objects");
        if (objects == level.end()) {
            r.Complain(where, "expected \"objects\" as a list of objects");
            continue;
        }
        ReadEntries(*objects, r, where + ".objects", r.layout.levels[number->get<int>() - 1]);
    }
}

// A problem met while placing an entry: the level cannot be what its file says.
void ComplainAt(const LevelLayout& layout, const LayoutEntry& entry, const std::string& what) {
    const std::string message = layout.file + ":" + std::to_string(entry.line) + ": " + entry.where + ": " + what;
    if (layout.reportsFatal) Application::FailContent(message);
    else Debug::Error(message);
}

// "Type.field" = value on the component of that type on the placed object.
void ApplySetting(const LevelLayout& layout, const LayoutEntry& entry, GameObject& object,
                  const std::string& path, const Value& value) {
    const size_t dot = path.find('.');
    const TypeInfo* type = dot == std::string::npos ? nullptr : TypeRegistry::Find(path.substr(0, dot));
    if (!type) {
        ComplainAt(layout, entry, "expected \"Type.field\" with a known component type, got \"" + path + "\"");
        return;
    }
    Behaviour* component = object.GetComponent(*type);
    const FieldInfo* field = type->FindField(path.substr(dot + 1));
    if (!component || !field) {
        ComplainAt(layout, entry,
                   "expected a field of a " + type->name + " on " + entry.templateName + ", got \"" + path + "\"");
        return;
    }
    if (!field->set(*component, value)) ComplainAt(layout, entry, "expected a value that fits \"" + path + "\"");
}

LevelLayout EmptyLayout(const std::string& file) {
    LevelLayout layout;
    layout.file = file;
    return layout;
}

}  // namespace

LevelLayout ParseLevelLayout(const std::string& text, const std::string& file) {
    LevelLayout layout = EmptyLayout(file);
    if (text.size() > kMaxFileBytes) {
        Complain(file, 1, "file", "expected at most " + std::to_string(kMaxFileBytes >> 20) + " MiB", &layout.problems);
        return layout;
    }
    json root;
    int line = 1;
    BoundedReader reader(root, text, line);
    const LineCountingIterator first{text.data(), text.data(), &line};
    const LineCountingIterator last{text.data(), text.data() + text.size(), &line};
    if (!json::sax_parse(first, last, &reader) || !reader.error().empty()) {
        Complain(file, reader.errorLine(), "file", "expected JSON (" + reader.error() + ")", &layout.problems);
        return layout;
    }
    const Reading r{layout, reader.lines()};
    if (!root.is_object()) {
        r.Complain("", "expected an object with \"city\" and \"levels\"");
        return layout;
    }
    if (auto city = root.find("city"); city != root.end()) ReadEntries(*city, r, "city", layout.city);
    if (auto levels = root.find("levels"); levels != root.end()) ReadLevels(*levels, r);
    else r.Complain("", "expected \"levels\"");
    return layout;
}

LevelLayout LoadLevelLayout(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    LevelLayout layout = EmptyLayout(path);
    if (in) {
        std::ostringstream text;
        text << in.rdbuf();
        layout = ParseLevelLayout(text.str(), path);
    } else {
        Complain(path, 1, "file", "expected a readable level file", &layout.problems);
    }
    for (int n = 1; n <= kLevelCount && layout.problems.empty(); ++n)
        if (layout.levels[static_cast<size_t>(n - 1)].empty())
            Complain(path, 1, "levels", "expected objects for level " + std::to_string(n) + " (without them it cannot be won)",
                     &layout.problems);
    layout.reportsFatal = true;
    if (!layout.problems.empty())
        Application::FailContent("Level file " + path + " is broken (" + std::to_string(layout.problems.size()) +
                                 " problem" + (layout.problems.size() == 1 ? "" : "s") + ", first: " +
                                 layout.problems.front() + ")");
    return layout;
}

void PlaceLayoutEntry(const LevelLayout& layout, const LayoutEntry& entry, Transform* parent) {
    if (!Templates::Exists(entry.templateName)) {
        ComplainAt(layout, entry, "expected a known template, got \"" + entry.templateName + "\"");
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
            ComplainAt(layout, entry, "expected a component type to add, got \"" + typeName + "\"");
    }
    for (const auto& [path, value] : entry.set) ApplySetting(layout, entry, *object, path, value);
}

}  // namespace sb
