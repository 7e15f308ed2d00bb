// Conversions between field types and Value, used by the type registry's
// field and operation bindings.  A conversion that does not fit returns false
// and leaves the field as it was.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Value.h"

namespace sb {

GameObject* FindObjectForValue(const Value& v);  // an object value, or an object by name

// A plain record that names its members (RecordFields.h) converts as a record; declared here
// so lists of records convert too.
template <typename R>
class RecordFields;
template <typename R>
concept BoundRecord = requires(RecordFields<R>& fields) { R::Bind(fields); };
template <BoundRecord R>
Value ToValue(const R& record);
template <BoundRecord R>
bool FromValue(const Value& v, R& out);

inline Value ToValue(const Value& v) { return v; }  // a property that computes its own value
inline Value ToValue(bool v) { return Value(v); }
inline Value ToValue(int v) { return Value(v); }
inline Value ToValue(float v) { return Value(v); }
inline Value ToValue(double v) { return Value(static_cast<float>(v)); }
inline Value ToValue(const std::string& v) { return Value(v); }
inline Value ToValue(const glm::vec3& v) { return Value(v); }
Value ToValue(const glm::vec4& v);  // a colour: the list r, g, b, a
inline Value ToValue(const Prefab& v) { return Value(v.name); }
inline Value ToValue(GameObject* v) { return Value(v); }
inline Value ToValue(const Ref<GameObject>& v) { return Value(v.Get()); }
template <typename T>
    requires std::is_base_of_v<Behaviour, T>
Value ToValue(T* v) { return Value(static_cast<Behaviour*>(v)); }
template <typename T>
    requires std::is_base_of_v<Behaviour, T>
Value ToValue(const Ref<T>& v) { return Value(static_cast<Behaviour*>(v.Get())); }
template <typename E>
    requires std::is_enum_v<E>
Value ToValue(E v) { return Value(static_cast<int>(v)); }
template <typename T>
Value ToValue(const std::vector<T>& list) {
    Value::List out;
    out.reserve(list.size());
    for (const auto& item : list) out.push_back(ToValue(item));
    return Value(std::move(out));
}

bool FromValue(const Value& v, bool& out);
bool FromValue(const Value& v, int& out);
bool FromValue(const Value& v, float& out);
bool FromValue(const Value& v, double& out);
bool FromValue(const Value& v, std::string& out);
bool FromValue(const Value& v, glm::vec3& out);
bool FromValue(const Value& v, glm::vec4& out);  // a list of four numbers, or x,y,z keeping w
bool FromValue(const Value& v, Prefab& out);
bool FromValue(const Value& v, GameObject*& out);
bool FromValue(const Value& v, Ref<GameObject>& out);

template <typename T>
    requires std::is_base_of_v<Behaviour, T>
bool FromValue(const Value& v, T*& out) {
    if (v.IsNone()) { out = nullptr; return true; }
    if (Behaviour* c = v.AsComponent(); c && c->Type().IsA(T::StaticType())) {
        out = static_cast<T*>(c);
        return true;
    }
    if (GameObject* go = FindObjectForValue(v)) {
        if (T* found = go->GetComponent<T>()) { out = found; return true; }
    }
    return false;
}
template <typename T>
    requires std::is_base_of_v<Behaviour, T>
bool FromValue(const Value& v, Ref<T>& out) {
    T* raw = nullptr;
    if (!FromValue(v, raw)) return false;
    out = raw;
    return true;
}
// An enum takes one of its own names ("Coins", "RewardType.Coins") or the number of
// one of them; an enum without registered names takes any whole number.
template <typename E>
    requires std::is_enum_v<E>
bool FromValue(const Value& v, E& out) {
    int n = 0;
    if (v.Is<std::string>()) {
        if (!EnumNames::Lookup(typeid(E), v.AsString(), n)) return false;
    } else if (!FromValue(v, n) || v.Is<bool>() || !EnumNames::Allows(typeid(E), n)) {
        return false;
    }
    out = static_cast<E>(n);
    return true;
}
template <typename T>
bool FromValue(const Value& v, std::vector<T>& out) {
    const Value::List* list = v.AsList();
    if (!list) return false;
    std::vector<T> converted(list->size());
    for (size_t i = 0; i < list->size(); ++i)
        if (!FromValue((*list)[i], converted[i])) return false;
    out = std::move(converted);
    return true;
}

}  // namespace sb
