// A material's named shader properties, as game code sets them ("_Progress"
// of the loading bar).  Drawing reads them; the console reads "_Progress".
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/Binding.h"

namespace sb {

class Material : public Behaviour {
    SB_TYPE(Material, Behaviour)
public:
    void SetFloat(std::string_view property, float value);
    void SetInt(std::string_view property, int value);  // stored as a float, as shaders read it
    float GetFloat(std::string_view property) const;    // 0 when never set

    static void Bind(TypeBuilder<Material>& t);

private:
    std::unordered_map<std::string, float> properties_;
};

}  // namespace sb
