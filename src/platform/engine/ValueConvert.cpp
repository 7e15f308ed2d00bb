/*
 * Turns Values into field types for the registry's bindings, refusing what does not fit. Each
 * overload checks the kind held before it writes `out`, because the getters of Value would quietly
 * give zero or an empty result. Objects may also be given by name, which is looked up through the
 * Engine.
 */
#include "platform/engine/ValueConvert.h"

#include <cmath>

#include "platform/engine/Engine.h"

namespace sb {

// An object or component value is used directly; only a string leads to a search by name.
GameObject* FindObjectForValue(const Value& v) {
    if (GameObject* o = v.AsObject()) return o;
    if (v.Is<std::string>()) return Engine::Get().FindActiveFirst(v.AsString());
    return nullptr;
}

// Conversions are strict: a flag is true, false, 1 or 0; a whole number takes a float
// only when it is whole and in range; no number is NaN or infinite.
bool FromValue(const Value& v, bool& out) {
    if (v.Is<bool>()) out = v.AsBool();
    else if (v.Is<int>() && (v.AsInt() == 0 || v.AsInt() == 1)) out = v.AsInt() == 1;
    else return false;
    return true;
}

bool FromValue(const Value& v, int& out) {
    if (v.Is<int>()) {
        out = v.AsInt();
        return true;
    }
    // A bool is refused here, although Value::IsNumber counts it as a number.
    if (!v.Is<float>()) return false;
    const float f = v.AsFloat();
    // 2^31 is exactly representable; every whole float below it fits an int.
    if (!(f >= -2147483648.0f && f < 2147483648.0f) || std::trunc(f) != f) return false;
    // The range test has to come before this cast, which is undefined for a float outside int. NaN
    // fails that test too, since its comparisons are false.
    out = static_cast<int>(f);
    return true;
}

bool FromValue(const Value& v, float& out) {
    if (!(v.Is<int>() || v.Is<float>()) || !std::isfinite(v.AsFloat())) return false;
    // Large ints are rounded to the nearest float: 16777217 becomes 16777216.
    out = v.AsFloat();
    return true;
}

bool FromValue(const Value& v, double& out) {
    float f = 0;
    if (!FromValue(v, f)) return false;
    out = f;
    return true;
}

bool FromValue(const Value& v, std::string& out) {
    if (!v.Is<std::string>()) return false;
    out = v.AsString();
    return true;
}

bool FromValue(const Value& v, glm::vec3& out) {
    if (!v.Is<glm::vec3>()) return false;
    out = v.AsVec3();
    return true;
}

Value ToValue(const glm::vec4& v) { return Value(Value::List{v.x, v.y, v.z, v.w}); }

bool FromValue(const Value& v, glm::vec4& out) {
    if (v.Is<glm::vec3>()) {
        // Three numbers carry no w, so `out` must already hold the current value for its w to be
        // kept.
        out = glm::vec4(v.AsVec3(), out.w);
        return true;
    }
    const Value::List* list = v.AsList();
    if (!list || list->size() != 4) return false;
    // Gathered apart, so a bad fourth element does not leave `out` half written.
    glm::vec4 read;
    for (int i = 0; i < 4; ++i) {
        if (!(*list)[static_cast<size_t>(i)].IsNumber()) return false;
        read[i] = (*list)[static_cast<size_t>(i)].AsFloat();
    }
    out = read;
    return true;
}

// Any string is accepted as the name; no prefab is looked up here.
bool FromValue(const Value& v, Prefab& out) {
    if (!v.Is<std::string>()) return false;
    out.name = v.AsString();
    return true;
}

bool FromValue(const Value& v, GameObject*& out) {
    // None clears the pointer, while a name that finds nothing is refused below, so a misspelt
    // name does not clear the field.
    if (v.IsNone()) {
        out = nullptr;
        return true;
    }
    GameObject* o = FindObjectForValue(v);
    if (!o) return false;
    out = o;
    return true;
}

bool FromValue(const Value& v, Ref<GameObject>& out) {
    GameObject* o = nullptr;
    if (!FromValue(v, o)) return false;
    out = o;
    return true;
}

}  // namespace sb
