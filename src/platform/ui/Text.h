// A text label on screen.
#pragma once

#include <glm/vec4.hpp>
#include <string>

#include "platform/engine/Binding.h"

namespace sb {

enum class TextAlign { Left, Centre, Right };

class Text : public Behaviour {
    SB_TYPE(Text, Behaviour)
public:
    std::string text;
    float fontSize = 24;
    glm::vec4 color{1, 1, 1, 1};
    TextAlign alignment = TextAlign::Centre;

    static void Bind(TypeBuilder<Text>& t);
};

}  // namespace sb
