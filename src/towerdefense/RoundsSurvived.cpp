/*
 * Runs the count as a coroutine tied to the panel: enabling starts it and disabling stops it.
 */
#include "towerdefense/RoundsSurvived.h"

#include <string>

#include "towerdefense/PlayerStats.h"

namespace sb {

void RoundsSurvived::Bind(TypeBuilder<RoundsSurvived>& t) { t.SB_FIELD(roundsText); }

SB_REGISTER(RoundsSurvived)

// A panel closed mid-count and opened again starts the count afresh.
void RoundsSurvived::OnEnable() {
    StopAllCoroutines();
    StartCoroutine(AnimateText());
}

void RoundsSurvived::OnDisable() { StopAllCoroutines(); }

Task RoundsSurvived::AnimateText() {
    Show(0);
    int shown = 0;
    co_await Wait::Seconds(kPauseBeforeCount);
    // Rounds is read again on each pass. Ten rounds show their last number after about 0.7 + 9 *
    // 0.05 = 1.15 s.
    while (shown < PlayerStats::Rounds) {
        ++shown;
        Show(shown);
        co_await Wait::Seconds(kStep);
    }
}

void RoundsSurvived::Show(int rounds) {
    if (Text* label = roundsText.Get()) label->text = std::to_string(rounds);
}

}  // namespace sb
