/*
 * Fills a level button once, in Start, from the progress stored for its level; a record that
 * changes afterwards shows when the badge next starts.
 */
#include "menus/LevelProgressBadge.h"

#include <string>

#include "gameplay/ClockLabel.h"
#include "progress/LevelProgress.h"

namespace sb {

SB_REGISTER(LevelProgressBadge)

void LevelProgressBadge::Bind(TypeBuilder<LevelProgressBadge>& t) {
    t.SB_FIELD(level)
        .SB_FIELD(tick)
        .SB_FIELD(bestTime);
}

void LevelProgressBadge::Start() {
    if (GameObject* mark = tick.Get()) mark->SetActive(LevelProgress::HasWon(level));
    Text* label = bestTime.Get();
    if (!label) return;
    const std::optional<float> best = LevelProgress::BestTimeLeft(level);
    // Without a best time the label is emptied, so placeholder text from the scene cannot pass for
    // a record.
    if (!best) {
        label->text.clear();
        return;
    }
    char clock[16];
    FormatClock(*best, clock, sizeof clock);
    label->text = std::string("BEST ") + clock;
}

}  // namespace sb
