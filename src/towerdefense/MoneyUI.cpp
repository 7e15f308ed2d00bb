/*
 * Rebuilds the label from PlayerStats::Money every frame, so spending and earning need not notify
 * it.
 */
#include "towerdefense/MoneyUI.h"

#include <string>

#include "towerdefense/PlayerStats.h"

namespace sb {

void MoneyUI::Bind(TypeBuilder<MoneyUI>& t) { t.SB_FIELD(moneyText); }

SB_REGISTER(MoneyUI)

void MoneyUI::Update() {
    if (Text* label = moneyText.Get()) label->text = "$" + std::to_string(PlayerStats::Money);
}

}  // namespace sb
