/*
 * Keeps shader properties as floats in a map keyed by name, and lets one of them be read and
 * written by name through the binding.
 */
#include "platform/ui/Material.h"

namespace sb {

void Material::Bind(TypeBuilder<Material>& t) {
    t.Property(
        "_Progress", [](Material& m) { return m.GetFloat("_Progress"); },
        [](Material& m, const Value& v) {
            if (!v.IsNumber()) return false;
            m.SetFloat("_Progress", v.AsFloat());
            return true;
        });
}

SB_REGISTER(Material)

void Material::SetFloat(std::string_view property, float value) { properties_[std::string(property)] = value; }

void Material::SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }

float Material::GetFloat(std::string_view property) const {
    auto it = properties_.find(std::string(property));
    // Looking up with find leaves the map unchanged, so reading an unset name adds no entry.
    return it == properties_.end() ? 0.0f : it->second;
}

}  // namespace sb
