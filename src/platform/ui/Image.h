// A coloured screen element; the fill amount draws it from the left up to
// that fraction of its width (bars, timers).
#pragma once

#include <glm/vec4.hpp>
#include <string>

#include "platform/engine/Binding.h"

namespace sb {

class Image : public Behaviour {
    SB_TYPE(Image, Behaviour)
public:
    glm::vec4 color{1, 1, 1, 1};
    float fillAmount = 1;
    std::string sprite;          // a named picture; drawn as a plain colour where none exists
    bool raycastTarget = true;   // takes pointer presses
    bool ring = false;           // drawn as a ring inscribed in its rect, the fill amount clockwise from the top

    static void Bind(TypeBuilder<Image>& t);
};

}  // namespace sb
