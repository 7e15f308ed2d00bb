// A gorilla outside the level (the main menu's) that wears the skin the player
// chose on the creature page, from the skins its scene lists by creature index.
#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "platform/engine/Binding.h"

namespace sb {

class WearsChosenSkin : public Behaviour {
    SB_TYPE(WearsChosenSkin, Behaviour)
public:
    std::vector<glm::vec4> skins;  // by the stored "GorillaMat"

    void Start() override;

    static void Bind(TypeBuilder<WearsChosenSkin>& t);
};

}  // namespace sb
