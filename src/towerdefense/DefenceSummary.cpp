/*
 * Copies the level's totals from PlayerStats into the panel's labels on enabling, so the figures
 * are a snapshot of that moment.
 */
#include "towerdefense/DefenceSummary.h"

#include <algorithm>
#include <string>

#include "towerdefense/PlayerStats.h"

namespace sb {
namespace {

void Write(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.Get()) t->text = text;
}

}  // namespace

SB_REGISTER(DefenceSummary)

void DefenceSummary::Bind(TypeBuilder<DefenceSummary>& t) {
    t.SB_FIELD(wavesText).SB_FIELD(enemiesText).SB_FIELD(livesText).SB_FIELD(spentText);
}

void DefenceSummary::OnEnable() {
    Write(wavesText, std::to_string(PlayerStats::Rounds));
    Write(enemiesText, std::to_string(PlayerStats::EnemiesDestroyed));
    // Never shown below 0: a count of -1 is written as 0.
    Write(livesText, std::to_string(std::max(PlayerStats::Lives, 0)));
    Write(spentText, "$" + std::to_string(PlayerStats::MoneySpent));
}

}  // namespace sb
