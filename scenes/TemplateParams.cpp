/*
 * Puts parameter values into a template's node tree and finds uses that no declaration covers.
 * Merge lays an instance's values over the declared defaults, FirstUnknownUse reads the tree
 * without changing it, and Apply rewrites it in place; both walk the same strings and pass over
 * the top node's own params. An instance's values reach the template builder through a per-thread
 * chain of Given objects instead of arguments: constructing one makes it current, Take hands it
 * out once, and its destructor brings back the one before.
 */
#include "scenes/TemplateParams.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace sb::TemplateParams {
namespace {

// A digit cannot come first, which keeps "$100" plain text. The casts are needed because isalpha
// and isdigit are undefined for a negative char.
bool NameChar(char c, bool first) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || (!first && std::isdigit(static_cast<unsigned char>(c)));
}

bool IsName(std::string_view text) {
    if (text.empty()) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (!NameChar(text[i], i == 0)) return false;
    return true;
}

// The pointer refers into `params`, so it holds only while that list is left unchanged.
const Value* Find(const FieldSettings& params, std::string_view name) {
    for (const FieldSetting& p : params)
        if (p.key == name) return &p.value;
    return nullptr;
}

std::string TextOf(const Value& v) { return v.Is<std::string>() ? v.AsString() : v.ToText(); }

// Calls `use` for every parameter name the string uses: "$name" alone, or "${name}" in text.
template <typename F>
void ForEachUse(const std::string& text, F&& use) {
    // "$level" is one use and ends the search; "$level up" is not a name because of the space, so
    // only the "${" search below looks at it.
    if (text.size() > 1 && text[0] == '$' && IsName(std::string_view(text).substr(1))) {
        use(std::string_view(text).substr(1));
        return;
    }
    for (size_t at = text.find("${"); at != std::string::npos; at = text.find("${", at + 2)) {
        const size_t end = text.find('}', at + 2);
        if (end == std::string::npos) return;
        const std::string_view name = std::string_view(text).substr(at + 2, end - at - 2);
        if (IsName(name)) use(name);
    }
}

// With level 7, "Level${level}Best" finds "${" at 5 and "}" at 12, appends "Level" and "7", and
// goes on from 13 to add "Best". An unknown name is copied with its braces. Since the search
// resumes after the closing brace, an inserted value is not itself expanded.
std::string Interpolate(const std::string& text, const FieldSettings& params) {
    std::string out;
    size_t from = 0;
    for (size_t at = text.find("${"); at != std::string::npos; at = text.find("${", from)) {
        const size_t end = text.find('}', at + 2);
        if (end == std::string::npos) break;
        const Value* value = Find(params, std::string_view(text).substr(at + 2, end - at - 2));
        out += text.substr(from, at - from);
        out += value ? TextOf(*value) : text.substr(at, end + 1 - at);
        from = end + 1;
    }
    return out + text.substr(from);
}

void Substitute(Value& v, const FieldSettings& params) {
    if (auto* text = std::get_if<std::string>(&v.data)) {
        if (text->size() > 1 && (*text)[0] == '$' && IsName(std::string_view(*text).substr(1))) {
            // Copies the value with its type, so a number stays a number. The assignment destroys
            // the string `text` points to, hence the return straight after it.
            if (const Value* value = Find(params, std::string_view(*text).substr(1))) v = *value;
            return;
        }
        *text = Interpolate(*text, params);
    } else if (auto* list = std::get_if<Value::List>(&v.data)) {
        for (Value& item : *list) Substitute(item, params);
        // Three numbers are a vector, as the file reader takes them.
        const auto number = [](const Value& item) { return item.Is<int>() || item.Is<float>(); };
        // Tested after the items are substituted, because a list such as ["$x", 0, 5] holds a
        // string until then; with x 2 it becomes the vector (2, 0, 5).
        if (list->size() == 3 && std::all_of(list->begin(), list->end(), number))
            v = Value(glm::vec3((*list)[0].AsFloat(), (*list)[1].AsFloat(), (*list)[2].AsFloat()));
    } else if (auto* record = std::get_if<Value::Record>(&v.data)) {
        for (Value& item : record->values) Substitute(item, params);
    }
}

void SubstituteAll(FieldSettings& settings, const FieldSettings& params) {
    for (FieldSetting& s : settings) Substitute(s.value, params);
}

// Every string of the node tree that may use a parameter, with where it is written.
template <typename F>
void ForEachString(const Value& v, const std::string& where, int line, F&& visit) {
    if (const auto* text = std::get_if<std::string>(&v.data)) visit(*text, where, line);
    else if (const Value::List* list = v.AsList())
        for (const Value& item : *list) ForEachString(item, where, line, visit);
    else if (const Value::Record* record = v.AsRecord())
        for (const Value& item : record->values) ForEachString(item, where, line, visit);
}

// Must visit what ApplyTree rewrites: a string missed here could keep an unknown use that nobody
// reports. Children pass true because the params they give are written inside this template and
// may use its parameters.
template <typename F>
void ForEachNodeString(const ObjectNode& node, bool ownParams, F&& visit) {
    visit(node.name, node.where, node.line);
    if (ownParams)
        for (const FieldSetting& s : node.params) ForEachString(s.value, s.where, s.line, visit);
    for (const FieldSetting& s : node.set) ForEachString(s.value, s.where, s.line, visit);
    for (const ComponentEntry& c : node.components)
        for (const FieldSetting& s : c.set) ForEachString(s.value, s.where, s.line, visit);
    for (const ObjectNode& child : node.children) ForEachNodeString(child, true, visit);
}

void ApplyTree(ObjectNode& node, const FieldSettings& params, bool ownParams) {
    node.name = Interpolate(node.name, params);
    if (ownParams) SubstituteAll(node.params, params);
    SubstituteAll(node.set, params);
    for (ComponentEntry& c : node.components) SubstituteAll(c.set, params);
    for (ObjectNode& child : node.children) ApplyTree(child, params, true);
}

// Scenes are built on one thread at a time, but a background load may be that thread.
thread_local Given* pending = nullptr;

}  // namespace

void Apply(ObjectNode& node, const FieldSettings& params) { ApplyTree(node, params, false); }

std::optional<Use> FirstUnknownUse(const ObjectNode& node, const FieldSettings& declared) {
    std::optional<Use> found;
    ForEachNodeString(node, false, [&](const std::string& text, const std::string& where, int line) {
        ForEachUse(text, [&](std::string_view name) {
            // The walk has no early exit, so later finds are ignored to keep the first.
            if (!found && !Find(declared, name)) found = Use{std::string(name), where, line};
        });
    });
    return found;
}

// Keeps the declared order and replaces only the value, so each setting still carries the place of
// its declaration. Declared level 1, x 0 with level 7 given yields level 7, x 0; if a name is
// given twice, the last one counts.
FieldSettings Merge(const FieldSettings& declared, const FieldSettings& given,
                    const std::function<void(const FieldSetting&)>& refuse) {
    FieldSettings merged = declared;
    for (const FieldSetting& g : given) {
        auto it = std::find_if(merged.begin(), merged.end(), [&](const FieldSetting& d) { return d.key == g.key; });
        if (it == merged.end()) refuse(g);
        else it->value = g.value;
    }
    return merged;
}

std::string Names(const FieldSettings& params) {
    std::string out;
    for (const FieldSetting& p : params) out += (out.empty() ? "" : ", ") + p.key;
    return out;
}

// Holds references, not copies, so both arguments must outlive this object.
Given::Given(const FieldSettings& params, const NodeSource& source)
    : params_(params), source_(source), outer_(std::exchange(pending, this)) {}

// Correct only when Givens end in the reverse order of their making, as nested scopes do;
// otherwise `pending` could point to a dead one.
Given::~Given() { pending = outer_; }

// Looks at the innermost Given alone. Once that is taken the answer is null, without falling back
// to the outer one, so a nested template does not pick up values meant for the template around it.
const Given* Given::Take() {
    if (!pending || pending->taken_) return nullptr;
    pending->taken_ = true;
    return pending;
}

}  // namespace sb::TemplateParams
