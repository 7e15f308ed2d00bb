/*
 * Looks up types, their fields and operations, enum values and static functions by name. A search
 * in a TypeInfo starts at the type itself and climbs through base, so a derived type's entry hides
 * one of the same name further up. The registries are function-local statics, built on first use,
 * so code that registers during static initialisation finds them ready whatever the order.
 */
#include "platform/engine/TypeRegistry.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "platform/engine/UniqueNames.h"

namespace sb {

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        auto it = t->fields_.find(field);
        if (it != t->fields_.end()) return &it->second;
    }
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view op) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        auto it = t->operations_.find(op);
        // Gives the form added first, whatever its arity. The list is not empty, as AddOperation
        // puts a form in as soon as it creates one.
        if (it != t->operations_.end()) return &it->second.front();
    }
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view op, int arity) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        auto it = t->operations_.find(op);
        if (it == t->operations_.end()) continue;
        for (const OperationInfo& form : it->second)
            if (form.arity == arity) return &form;
        // The nearest type that has the name decides, and its bases are not searched. If it has
        // only a one-argument form while its base has a two-argument one, asking for two still
        // returns the one-argument form, so the caller cannot take the arity as matched.
        return &it->second.front();
    }
    return nullptr;
}

// Types are compared by address, and a type counts as its own kind.
bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

// The member pointer lets fields and operations share this walk. A name present in both a type and
// its base is gathered twice, and std::unique removes only neighbours, hence the sort first. The
// views point at the maps' keys, so they must not outlive the types.
template <typename Map>
std::vector<std::string_view> TypeInfo::SortedNames(Map TypeInfo::*map) const {
    std::vector<std::string_view> names;
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& [name, info] : t->*map) names.push_back(name);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::vector<std::string_view> TypeInfo::FieldNames() const { return SortedNames(&TypeInfo::fields_); }
std::vector<std::string_view> TypeInfo::OperationNames() const { return SortedNames(&TypeInfo::operations_); }

bool NumberRange::Holds(const Value& v) const {
    // Ranges apply to numbers only; other values, bools included, pass here.
    if (!v.IsNumber() || v.Is<bool>()) return true;
    const double n = v.Is<int>() ? static_cast<double>(v.AsInt()) : static_cast<double>(v.AsFloat());
    // Both ends belong to the range. A NaN fails both comparisons and is refused.
    return n >= lowest && n <= highest;
}

std::string NumberRange::Text() const {
    const auto number = [](double n) {
        char text[32];
        std::snprintf(text, sizeof text, "%.10g", n);
        return std::string(text);
    };
    if (lowest == -std::numeric_limits<double>::infinity()) return "a number up to " + number(highest);
    if (highest == std::numeric_limits<double>::infinity()) return "a number from " + number(lowest);
    return "a number from " + number(lowest) + " to " + number(highest);
}

// Compares arguments with ranges up to the end of the shorter list, so an argument without a range
// is accepted. It reports the first refusal, counting from 1: a bad args[1] under a range of 0 to
// 10 gives "argument 2 takes a number from 0 to 10, got" and the value. Empty text means nothing
// was refused.
std::string OperationInfo::RangeRefusal(const std::vector<Value>& args) const {
    for (std::size_t i = 0; i < args.size() && i < ranges.size(); ++i)
        if (!ranges[i].Holds(args[i]))
            return "argument " + std::to_string(i + 1) + " takes " + ranges[i].Text() + ", got " + args[i].ToText();
    return {};
}

void TypeInfo::AddField(std::string fieldName, FieldInfo info) { fields_[std::move(fieldName)] = std::move(info); }
// The operation must already have been added to this very type, since the result of find is used
// unchecked and bases are not searched. Without a form of that arity, the one added last is
// returned. Adding another form may move the list and invalidate the reference.
OperationInfo& TypeInfo::OwnOperation(std::string_view op, int arity) {
    std::vector<OperationInfo>& forms = operations_.find(op)->second;
    for (OperationInfo& form : forms)
        if (form.arity == arity) return form;
    return forms.back();
}

void TypeInfo::AddOperation(std::string opName, OperationInfo info) {
    std::vector<OperationInfo>& forms = operations_[std::move(opName)];
    for (OperationInfo& form : forms)
        if (form.arity == info.arity) {
            // A form of the same arity is replaced in place, so it keeps its position and the
            // first form stays first.
            form = std::move(info);
            return;
        }
    forms.push_back(std::move(info));
}

namespace {
// std::less<> lets a string_view be looked up without building a string.
std::map<std::string, const TypeInfo*, std::less<>>& Types() {
    static std::map<std::string, const TypeInfo*, std::less<>> types;
    return types;
}
// One enum's names, bare and qualified ("Coins", "RewardType.Coins").
using EnumTable = std::map<std::string, int, std::less<>>;
std::unordered_map<std::type_index, EnumTable>& Enums() {
    static std::unordered_map<std::type_index, EnumTable> enums;
    return enums;
}
std::map<std::string, StaticFunction, std::less<>>& Functions() {
    static std::map<std::string, StaticFunction, std::less<>> functions;
    return functions;
}
}  // namespace

namespace TypeRegistry {
// Only the address is stored, so the TypeInfo must live as long as the registry is used. Adding
// the same one again changes nothing.
void Add(const TypeInfo& type) {
    auto [it, added] = Types().try_emplace(type.name, &type);
    if (!added && it->second != &type) UniqueNames::Clash("type", type.name, it->second->origin, type.origin);
}
const TypeInfo* Find(std::string_view name) {
    auto it = Types().find(name);
    return it == Types().end() ? nullptr : it->second;
}
std::vector<const TypeInfo*> All() {
    std::vector<const TypeInfo*> out;
    for (auto& [name, type] : Types()) out.push_back(type);
    return out;
}
}  // namespace TypeRegistry

namespace EnumNames {
void Add(std::type_index type, std::string_view enumName, std::vector<std::pair<std::string, int>> names) {
    EnumTable& table = Enums()[type];
    for (auto& [name, value] : names) {
        table[name] = value;
        table[std::string(enumName) + "." + name] = value;
    }
}
// On failure value is left as it was.
bool Lookup(std::type_index type, std::string_view name, int& value) {
    auto table = Enums().find(type);
    if (table == Enums().end()) return false;
    auto it = table->second.find(name);
    if (it == table->second.end()) return false;
    value = it->second;
    return true;
}
bool Allows(std::type_index type, int value) {
    auto table = Enums().find(type);
    // An enum with no registered names accepts any number, as there is nothing to check against,
    // whereas Lookup fails for it.
    if (table == Enums().end()) return true;
    return std::any_of(table->second.begin(), table->second.end(), [&](const auto& named) { return named.second == value; });
}
}  // namespace EnumNames

namespace StaticFunctions {
// Adding a name again replaces the function without a clash, unlike TypeRegistry::Add. Pointers
// from Find stay valid as more are added, since std::map does not move its elements.
void Add(std::string fullName, StaticFunction function) { Functions()[std::move(fullName)] = std::move(function); }
const StaticFunction* Find(std::string_view fullName) {
    auto it = Functions().find(fullName);
    return it == Functions().end() ? nullptr : &it->second;
}
}  // namespace StaticFunctions

}  // namespace sb
