// A light on an effect object (the glow of an explosion): its colour,
// intensity and reach.  Effects fade it by lowering the intensity.
#pragma once

#include <glm/vec4.hpp>

#include "platform/engine/Binding.h"

namespace sb {

class LightSource : public Behaviour {
    SB_TYPE(LightSource, Behaviour)
public:
    glm::vec4 color{1, 0.75f, 0.4f, 1};
    float intensity = 1;
    float range = 10;

    static void Bind(TypeBuilder<LightSource>& t);
};

}  // namespace sb
