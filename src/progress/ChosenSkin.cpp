/*
 * Holds the stored skin choice within the skins there are, and paints a skin's colours onto an
 * object's renderers.
 */
#include "progress/ChosenSkin.h"

#include <algorithm>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/DebugLog.h"
#include "platform/services/PlayerPrefs.h"

namespace sb {

int ChosenCreature(std::size_t skins) {
    const int chosen = PlayerPrefs::GetInt("GorillaMat");
    // With 4 skins a stored 7 becomes 3 and -2 becomes 0; `skins` of 0 would put the upper bound
    // below the lower, which std::clamp does not allow.
    const int nearest = std::clamp(chosen, 0, static_cast<int>(skins) - 1);
    if (nearest != chosen)
        Debug::Log("GorillaMat " + std::to_string(chosen) + " has no skin; playing creature " + std::to_string(nearest));
    return nearest;
}

void WearSkin(GameObject& skin, const glm::vec4& colour, std::optional<glm::vec4> bare) {
    if (auto* figure = skin.GetComponent<FigureRenderer>()) {
        figure->tint = colour;
        // Without `bare` the figure keeps the bareTint it already has.
        if (bare) figure->bareTint = *bare;
    }
    if (auto* mesh = skin.GetComponent<MeshRenderer>()) mesh->color = colour;
}

}  // namespace sb
