/*
 * Folds the scene's objects, the clock and the store into one 64-bit number, so two moments can be
 * compared by a single value. StateDigest passes one Hasher through the helpers, and the order of
 * the calls is part of the result: digests can be compared only when both were made by the same
 * sequence of fields.
 */
#include "platform/replay/StateDigest.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/replay/KeptObjects.h"
#include "platform/services/PlayerPrefs.h"

namespace sb::replay {
namespace {

// FNV-1a, 64 bits: small, stable across runs and platforms.
class Hasher {
public:
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash_ ^= p[i];
            hash_ *= 1099511628211ull;
        }
    }
    void Text(std::string_view text) {
        Bytes(text.data(), text.size());
        Bytes("\0", 1);  // so "ab"+"c" differs from "a"+"bc"
    }
    // Hashes the raw bytes, so T must have no padding, and values have to match bit for bit: 0.0f
    // and -0.0f compare equal but hash differently.
    template <typename T>
    void Plain(const T& value) {
        Bytes(&value, sizeof value);
    }
    std::uint64_t Result() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

void HashComponent(Hasher& h, Behaviour& component) {
    const TypeInfo& type = component.Type();
    h.Text(type.name);
    h.Plain(component.enabled());
    for (std::string_view field : type.FieldNames()) {
        h.Text(field);
        h.Text(type.FindField(field)->get(component).ToText());
    }
}

void HashObject(Hasher& h, const GameObject& object) {
    h.Text(object.name());
    h.Text(object.tag());
    h.Plain(object.activeSelf());
    const Transform& t = object.transform();
    const glm::vec3 position = t.LocalPosition(), scale = t.LocalScale();
    const glm::quat rotation = t.LocalRotation();
    h.Plain(position);
    h.Plain(rotation);
    h.Plain(scale);
    for (const auto& component : object.Components()) HashComponent(h, *component);
}

// Follows the order Keys() gives, so two equal stores hash alike when their keys come in the same
// order.
void HashStore(Hasher& h) {
    for (const std::string& key : PlayerPrefs::Keys()) {
        h.Text(key);
        switch (PlayerPrefs::TypeOf(key)) {
            case PrefType::Int: h.Plain(PlayerPrefs::GetInt(key)); break;
            case PrefType::Float: h.Plain(PlayerPrefs::GetFloat(key)); break;
            case PrefType::String: h.Text(PlayerPrefs::GetString(key)); break;
            case PrefType::None: break;
        }
    }
}

}  // namespace

std::uint64_t StateDigest() {
    // Lasting objects first, then by age: not the engine's own order, which depends on removals.
    Hasher h;
    for (const GameObject* o : ObjectsInLastingOrder()) HashObject(h, *o);
    // The clock counts as state: the same objects and store one frame later give a different
    // digest.
    h.Plain(Time::frameCount());
    h.Plain(Time::time());
    HashStore(h);
    return h.Result();
}

std::string DigestText(std::uint64_t digest) {
    // Room for sixteen hex digits and the terminating zero; the format pads with zeros, so 255
    // becomes 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
    return text;
}

}  // namespace sb::replay
