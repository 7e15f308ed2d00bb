// A loosely typed value: what the type registry reads from and writes to
// fields, what named operations take as arguments, and what the console prints
// and compares.
#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/engine/Ref.h"

namespace sb {

class GameObject;
class Behaviour;

struct Value {
    using List = std::vector<Value>;
    // A small struct of named values (a wave: enemy, count, rate), in field order.
    struct Record {
        std::vector<std::string> names;
        List values;
        Value* Find(std::string_view name);
        const Value* Find(std::string_view name) const { return const_cast<Record*>(this)->Find(name); }
        Record& With(std::string name, Value value);
    };
    std::variant<std::monostate, bool, int, float, std::string, glm::vec3, Ref<GameObject>,
                 Ref<Behaviour>, List, Record>
        data;

    Value() = default;
    Value(bool v) : data(v) {}
    Value(int v) : data(v) {}
    Value(float v) : data(v) {}
    Value(double v) : data(static_cast<float>(v)) {}
    Value(const char* v) : data(std::string(v)) {}
    Value(std::string v) : data(std::move(v)) {}
    Value(glm::vec3 v) : data(v) {}
    Value(GameObject* v);
    Value(Behaviour* v);
    Value(List v) : data(std::move(v)) {}
    Value(Record v) : data(std::move(v)) {}

    bool IsNone() const { return std::holds_alternative<std::monostate>(data); }
    bool IsNumber() const { return Is<int>() || Is<float>() || Is<bool>(); }
    template <typename T>
    bool Is() const { return std::holds_alternative<T>(data); }

    // Conversions are lenient where the meaning is plain (an int read as a
    // float, a number read as a bool) and give an empty value otherwise.
    float AsFloat() const;
    int AsInt() const;
    bool AsBool() const;
    std::string AsString() const;
    glm::vec3 AsVec3() const;
    GameObject* AsObject() const;
    Behaviour* AsComponent() const;
    const List* AsList() const;
    const Record* AsRecord() const;

    // How the console prints it: numbers plainly, strings quoted, vectors x,y,z,
    // objects by name, "null" for nothing.
    std::string ToText() const;
};

// Compares as the console does: numbers numerically (floats within 0.001 for
// equality), strings exactly, objects by identity.
enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };
bool CompareValues(const Value& actual, CompareOp op, const Value& expected);

}  // namespace sb
