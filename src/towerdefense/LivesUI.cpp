/*
 * Rewrites the label from PlayerStats::Lives every frame, so code changing the count need not
 * notify it.
 */
#include "towerdefense/LivesUI.h"

#include <string>

#include "towerdefense/PlayerStats.h"

namespace sb {

void LivesUI::Bind(TypeBuilder<LivesUI>& t) { t.SB_FIELD(livesText); }

SB_REGISTER(LivesUI)

void LivesUI::Update() {
    if (Text* label = livesText.Get()) label->text = std::to_string(PlayerStats::Lives) + " LIVES";
}

}  // namespace sb
