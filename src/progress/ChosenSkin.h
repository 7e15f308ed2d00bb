// The gorilla the player chose on the creature page (the stored "GorillaMat"),
// and its skin put on a figure: the level's gorilla and the main menu's wear it.
#pragma once

#include <cstddef>
#include <glm/vec4.hpp>
#include <optional>

namespace sb {

class GameObject;

// The stored choice, held to the `skins` there are (at least one): the store is outside
// input, so a creature without a skin is the nearest one with one, and the log says so.
int ChosenCreature(std::size_t skins);
// Tints the object's figure (or its mesh, for a stand-in) with the skin, and the figure's
// bare face and chest with `bare` when the skin has its own.
void WearSkin(GameObject& skin, const glm::vec4& colour, std::optional<glm::vec4> bare = std::nullopt);

}  // namespace sb
