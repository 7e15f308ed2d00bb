// The five gorillas' skins, by creature index (the stored "GorillaMat"): black, silverback
// grey, brown, snow white and red.  The creature page shows them and the level wears the
// chosen one, so both read this one list.
#pragma once

#include <array>
#include <glm/vec4.hpp>

namespace sb::CreatureSkins {

inline constexpr std::array<glm::vec4, 5> kSkins = {{
    {0.15f, 0.14f, 0.14f, 1},  // black
    {0.56f, 0.57f, 0.6f, 1},   // silverback grey
    {0.46f, 0.27f, 0.13f, 1},  // brown
    {0.93f, 0.94f, 0.96f, 1},  // snow white
    {0.72f, 0.14f, 0.09f, 1},  // red
}};

}  // namespace sb::CreatureSkins
