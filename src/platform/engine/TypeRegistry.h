// The type registry: every component type describes itself once — its name,
// its base, which hooks it overrides, its fields (by the names the game uses)
// and its named operations.  Buttons, delayed calls, messages, the console and
// level data reach components only through it.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/ObjectIndex.h"
#include "platform/engine/Value.h"

namespace sb {

class Behaviour;

// Hooks a type may override; only overridden ones are ever called.
enum HookBit : std::uint32_t {
    kHookUpdate = 1u << 0,
    kHookFixedUpdate = 1u << 1,
    kHookLateUpdate = 1u << 2,
    kHookCollisionEnter = 1u << 3,  // tells physics which bodies listen to contacts
    kHookTriggerEnter = 1u << 4,
    kHookTriggerStay = 1u << 5,     // a trigger's Stay every step is sent only to its listeners
    kHookTriggerExit = 1u << 6,
};

// Why a value does not fit a field, where more can be said than that: the element of a list
// at fault (-1: the value as a whole) and what it lacks.  Nothing in `what`: it fits.
struct FieldProblem {
    int item = -1;
    std::string what;
};

// The numbers a field or an operation's argument takes, registered with it where a rule gives
// one (a fill amount is 0 to 1, a level 1 to 15): a number outside is refused, and the
// refusal says the range.  A value that is not a number is left to the conversion.
struct NumberRange {
    double lowest = -std::numeric_limits<double>::infinity();
    double highest = std::numeric_limits<double>::infinity();

    bool Holds(const Value& v) const;
    std::string Text() const;  // "a number from 0 to 1"
};

// The most elements a list field takes unless it registers its own bound: far more than any
// content writes, and few enough that no `.count` can ask for gigabytes.
constexpr std::size_t kMaxListItems = 4096;

struct FieldInfo {
    std::function<Value(Behaviour&)> get;
    std::function<bool(Behaviour&, const Value&)> set;  // false when the value does not fit
    std::function<FieldProblem(const Value&)> explain;  // may be empty: nothing more to say
    std::size_t maxItems = kMaxListItems;               // a list's (and the lists inside it)
};

struct OperationInfo {
    int arity = 0;
    bool returns = false;  // it returns a result (the console prints it)
    // What the operation returned (nothing for one that returns nothing); empty, and nothing
    // called, when an argument does not convert to its parameter or lies outside its range.
    std::function<std::optional<Value>(Behaviour&, const std::vector<Value>&)> call;
    std::vector<NumberRange> ranges;  // one for each argument

    // Why these arguments are refused by range ("argument 1 takes a number from 1 to 15, got
    // -1"); empty when their numbers are all in range.
    std::string RangeRefusal(const std::vector<Value>& args) const;
};

class TypeInfo {
public:
    std::string name;
    const TypeInfo* base = nullptr;
    std::uint32_t hooks = 0;
    std::function<std::unique_ptr<Behaviour>()> create;  // empty for abstract types
    std::string origin;  // where it is registered ("file:line"), named when a name is taken twice

    const FieldInfo* FindField(std::string_view field) const;
    // An operation by name; of several forms (overloads) the first registered.
    const OperationInfo* FindOperation(std::string_view op) const;
    // The form that takes `arity` arguments, or else the first.
    const OperationInfo* FindOperation(std::string_view op, int arity) const;
    bool IsA(const TypeInfo& other) const;
    // The names of every field of this type and its bases, sorted.
    std::vector<std::string_view> FieldNames() const;
    std::vector<std::string_view> OperationNames() const;  // the same for operations

    void AddField(std::string fieldName, FieldInfo info);
    // A second form under a taken name must take another number of arguments; one with the
    // same number replaces it.
    void AddOperation(std::string opName, OperationInfo info);
    // The type's own field or operation of that name, as registered so far (for adding a range).
    FieldInfo& OwnField(std::string_view field) { return fields_.find(field)->second; }
    // The form of this type's own operation that takes `arity` arguments, registered so far.
    OperationInfo& OwnOperation(std::string_view op, int arity);

private:
    // The keys of one of the maps below, of this type and its bases, sorted.
    template <typename Map>
    std::vector<std::string_view> SortedNames(Map TypeInfo::*map) const;
    // Looked up by string_view (buttons, messages, delayed calls), so no key is built per lookup.
    std::unordered_map<std::string, FieldInfo, StringHash, std::equal_to<>> fields_;
    std::unordered_map<std::string, std::vector<OperationInfo>, StringHash, std::equal_to<>> operations_;
};

namespace TypeRegistry {
// Makes the type known by its name.  The same type again changes nothing; another type
// under a taken name stops the program, naming both places.
void Add(const TypeInfo& type);
template <typename... T>
void Register() {
    (Add(T::StaticType()), ...);
}
const TypeInfo* Find(std::string_view name);
std::vector<const TypeInfo*> All();
}  // namespace TypeRegistry

// Enums cross the registry as ints; their names let the console and level data
// write `Coins` for RewardType 1, and only the enum's own names and values fit it.
namespace EnumNames {
void Add(std::type_index type, std::string_view enumName, std::vector<std::pair<std::string, int>> names);
template <typename E>
void Add(std::string_view enumName, std::vector<std::pair<std::string, int>> names) {
    Add(typeid(E), enumName, std::move(names));
}
// NAME or ENUM.NAME of the enum registered for `type`.
bool Lookup(std::type_index type, std::string_view name, int& value);
// Whether `value` is one of the enum's named values; any value when it has no names.
bool Allows(std::type_index type, int value);
}  // namespace EnumNames

// Functions of static utility classes ("Globals.GetMaterialID"), callable by
// their full name from the console, which prints what they return.
struct StaticFunction {
    int arity = 0;
    std::function<Value(const std::vector<Value>&)> call;
};

namespace StaticFunctions {
void Add(std::string fullName, StaticFunction function);
const StaticFunction* Find(std::string_view fullName);
}  // namespace StaticFunctions

}  // namespace sb
