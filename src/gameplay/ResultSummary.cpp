#include "gameplay/ResultSummary.h"

#include <string>

#include "gameplay/ClockLabel.h"
#include "gameplay/InGameUIManager.h"

namespace sb {

SB_REGISTER(ResultSummary)

void ResultSummary::Bind(TypeBuilder<ResultSummary>& t) {
    t.SB_FIELD(WinCoins)
        .SB_FIELD(WinTime)
        .SB_FIELD(FailReason);
}

void ResultSummary::OnEnable() {
    const InGameUIManager* level = InGameUIManager::Instance();
    const float timeLeft = level ? level->TimeValue : 0;
    if (Text* coins = WinCoins.Get()) coins->text = "+" + std::to_string(InGameUIManager::kCoinsPerWin);
    if (Text* time = WinTime.Get()) {
        char clock[16];
        FormatClock(timeLeft, clock, sizeof clock);
        time->text = std::string("TIME LEFT ") + clock;
    }
    // The clock stops at zero on a time-out; any other failure is the gorilla's death.
    if (Text* reason = FailReason.Get()) reason->text = timeLeft <= 0 ? "TIME UP" : "KNOCKED OUT";
}

}  // namespace sb
