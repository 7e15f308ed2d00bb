// The five gorillas' skins (coat, and bare face and chest), by creature index (the stored "GorillaMat"): black, silverback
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

// The bare face, chest, hands and feet of each, by the same index.
inline constexpr std::array<glm::vec4, 5> kFaces = {{
    {0.34f, 0.32f, 0.33f, 1},  // slate, on the black coat
    {0.1f, 0.09f, 0.09f, 1},   // near black, as a silverback's
    {0.28f, 0.18f, 0.12f, 1},  // dark tan
    {0.86f, 0.68f, 0.64f, 1},  // pink, on the snow-white coat
    {0.22f, 0.08f, 0.07f, 1},  // deep maroon
}};

}  // namespace sb::CreatureSkins
