/*
 * Reads, prints and compares the loosely typed Value. The As... getters test which alternative the
 * variant holds and fall back to zero, false or null instead of throwing. ToText prints through
 * one overload per alternative, and lists and records call it again for their elements.
 * CompareValues tries kinds in a fixed order, from numbers down to object identity, and the first
 * pair that matches decides.
 */
#include "platform/engine/Value.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

namespace sb {

Value::Value(GameObject* v) : data(Ref<GameObject>(v)) {}
Value::Value(Behaviour* v) : data(Ref<Behaviour>(v)) {}

float Value::AsFloat() const {
    if (auto* f = std::get_if<float>(&data)) return *f;
    if (auto* i = std::get_if<int>(&data)) return static_cast<float>(*i);
    if (auto* b = std::get_if<bool>(&data)) return *b ? 1.0f : 0.0f;
    return 0.0f;
}

int Value::AsInt() const {
    if (auto* i = std::get_if<int>(&data)) return *i;
    // The cast cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (auto* f = std::get_if<float>(&data)) return static_cast<int>(*f);
    if (auto* b = std::get_if<bool>(&data)) return *b ? 1 : 0;
    return 0;
}

// Objects and components are true while their Ref is set. Strings, vectors, lists and records are
// false whatever they contain.
bool Value::AsBool() const {
    if (auto* b = std::get_if<bool>(&data)) return *b;
    if (IsNumber()) return AsFloat() != 0.0f;
    if (auto* o = std::get_if<Ref<GameObject>>(&data)) return static_cast<bool>(*o);
    if (auto* c = std::get_if<Ref<Behaviour>>(&data)) return static_cast<bool>(*c);
    return false;
}

// A string comes back bare here, whereas ToText would put quotes around it.
std::string Value::AsString() const {
    if (auto* s = std::get_if<std::string>(&data)) return *s;
    return ToText();
}

glm::vec3 Value::AsVec3() const {
    if (auto* v = std::get_if<glm::vec3>(&data)) return *v;
    return glm::vec3(0);
}

GameObject* Value::AsObject() const {
    if (auto* o = std::get_if<Ref<GameObject>>(&data)) return o->Get();
    // A component stands for the object it sits on; the Ref is tested first because it may be
    // empty.
    if (auto* c = std::get_if<Ref<Behaviour>>(&data)) return c->Get() ? &c->Get()->gameObject() : nullptr;
    return nullptr;
}

Behaviour* Value::AsComponent() const {
    if (auto* c = std::get_if<Ref<Behaviour>>(&data)) return c->Get();
    return nullptr;
}

const Value::List* Value::AsList() const { return std::get_if<List>(&data); }
const Value::Record* Value::AsRecord() const { return std::get_if<Record>(&data); }

// Stops at the shorter of the two lists, so a name without a value is not found. The first match
// wins among duplicates. The pointer goes into `values` and may dangle once With adds another
// entry.
Value* Value::Record::Find(std::string_view name) {
    for (size_t i = 0; i < names.size() && i < values.size(); ++i)
        if (names[i] == name) return &values[i];
    return nullptr;
}

// Adds to both lists together, which keeps names[i] paired with values[i]. Returns the record
// itself so that calls can be chained.
Value::Record& Value::Record::With(std::string name, Value value) {
    names.push_back(std::move(name));
    values.push_back(std::move(value));
    return *this;
}

namespace {
std::string FormatFloat(float f) {
    if (f == 0) f = 0;  // prints -0 as 0
    // Whole numbers below a billion print in full: 1234567 stays 1234567, where the %.4g below
    // would give 1.235e+06. Fractions take that path, so 3.14159 prints as 3.142, and so do NaN
    // and infinity, which must not reach the whole-number format.
    if (std::isfinite(f) && f == std::floor(f) && std::abs(f) < 1e9f) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(f));
        return buf;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4g", static_cast<double>(f));
    return buf;
}
}  // namespace

std::string Value::ToText() const {
    struct Printer {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const { return FormatFloat(f); }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(const glm::vec3& v) const {
            return FormatFloat(v.x) + "," + FormatFloat(v.y) + "," + FormatFloat(v.z);
        }
        std::string operator()(const Ref<GameObject>& o) const {
            return o ? "\"" + o->name() + "\"" : "null";
        }
        std::string operator()(const Ref<Behaviour>& c) const {
            return c ? "\"" + c->name() + "\"." + c->Type().name : "null";
        }
        std::string operator()(const List& l) const {
            std::string out = "[";
            // Elements print as they would alone, so strings inside stay quoted: [1, "a"].
            for (size_t i = 0; i < l.size(); ++i) out += (i ? ", " : "") + l[i].ToText();
            return out + "]";
        }
        std::string operator()(const Record& r) const {
            std::string out = "{";
            for (size_t i = 0; i < r.names.size() && i < r.values.size(); ++i)
                out += (i ? ", " : "") + r.names[i] + ": " + r.values[i].ToText();
            return out + "}";
        }
    };
    // visit needs an overload for whichever alternative is held, so a new type in the variant
    // needs one in Printer too.
    return std::visit(Printer{}, data);
}

namespace {
template <typename T>
bool Ordered(const T& a, CompareOp op, const T& b) {
    switch (op) {
        case CompareOp::Equal: return a == b;
        case CompareOp::NotEqual: return !(a == b);
        case CompareOp::Less: return a < b;
        case CompareOp::LessEqual: return a <= b;
        case CompareOp::Greater: return a > b;
        case CompareOp::GreaterEqual: return a >= b;
    }
    return false;
}
}  // namespace

// The order of the cases matters. Strings come before the null case, so nothing compared with the
// string "null" is equal, through its printed text. Vectors, lists, nulls and objects have no
// order, so for them the four ordering operators give false.
bool CompareValues(const Value& actual, CompareOp op, const Value& expected) {
    constexpr float kTolerance = 0.001f;
    if (actual.IsNumber() && expected.IsNumber()) {
        const float a = actual.AsFloat(), b = expected.AsFloat();
        const bool close = std::abs(a - b) <= kTolerance;
        if (op == CompareOp::Equal) return close;
        if (op == CompareOp::NotEqual) return !close;
        // Closeness also widens the inclusive operators: 1.0005 <= 1 holds because the two differ
        // by only 0.0005. Less and Greater below stay exact.
        if (op == CompareOp::LessEqual) return a <= b || close;
        if (op == CompareOp::GreaterEqual) return a >= b || close;
        return Ordered(a, op, b);
    }
    if (actual.Is<glm::vec3>() && expected.Is<glm::vec3>()) {
        // Each axis must be within the tolerance by itself; the distance between the points is not
        // measured.
        const bool close = glm::all(glm::lessThanEqual(glm::abs(actual.AsVec3() - expected.AsVec3()),
                                                       glm::vec3(kTolerance)));
        if (op == CompareOp::Equal) return close;
        if (op == CompareOp::NotEqual) return !close;
        return false;
    }
    if (actual.AsList() && expected.AsList()) {
        // Lists (a colour r,g,b,a) are equal when every element is.
        const Value::List& a = *actual.AsList();
        const Value::List& b = *expected.AsList();
        bool same = a.size() == b.size();
        // Sizes are compared first, so b[i] is always in range. Elements go through CompareValues
        // again, which gives numbers inside lists the same tolerance and lets lists nest.
        for (size_t i = 0; same && i < a.size(); ++i) same = CompareValues(a[i], CompareOp::Equal, b[i]);
        if (op == CompareOp::Equal) return same;
        if (op == CompareOp::NotEqual) return !same;
        return false;
    }
    if (actual.Is<std::string>() || expected.Is<std::string>()) {
        // An object compares to a string by its name.
        std::string a = actual.Is<std::string>() ? actual.AsString()
                        : actual.AsObject()      ? actual.AsObject()->name()
                                                 : actual.ToText();
        return Ordered(a, op, expected.AsString());
    }
    if (actual.IsNone() || expected.IsNone()) {
        // At least one side is None here, so the first test holds only when both are. The second
        // makes None equal to an object or component reference that is empty.
        const bool same = actual.IsNone() == expected.IsNone() ||
                          (actual.IsNone() ? !expected.AsObject() : !actual.AsObject());
        if (op == CompareOp::Equal) return same;
        if (op == CompareOp::NotEqual) return !same;
        return false;
    }
    // AsObject turns a component into its object, so a component equals the object it sits on, and
    // two components of one object equal each other.
    if (op == CompareOp::Equal) return actual.AsObject() == expected.AsObject();
    if (op == CompareOp::NotEqual) return actual.AsObject() != expected.AsObject();
    return false;
}

}  // namespace sb
