#include "gameplay/ResultSummary.h"

#include <algorithm>
#include <string>

#include "gameplay/ClockLabel.h"
#include "gameplay/InGameUIManager.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/CountingText.h"

namespace sb {
namespace {

// Counts up where the label counts; otherwise the final figure at once.
void ShowCounting(Text& label, const char* prefix, int from, int to) {
    if (auto* counting = label.GetComponent<CountingText>()) counting->CountFrom(from, to);
    else label.text = prefix + std::to_string(to);
}

}  // namespace

SB_REGISTER(ResultSummary)

void ResultSummary::Bind(TypeBuilder<ResultSummary>& t) {
    t.SB_FIELD(WinCoins)
        .SB_FIELD(WinTime)
        .SB_FIELD(WinBalance)
        .SB_FIELD(FailReason);
}

void ResultSummary::OnEnable() {
    const InGameUIManager* level = InGameUIManager::Instance();
    const float timeLeft = level ? level->TimeValue : 0;
    constexpr int paid = InGameUIManager::kCoinsPerWin;
    if (Text* coins = WinCoins.Get()) ShowCounting(*coins, "+", 0, paid);
    // The win was paid into the store when the last target fell, before this panel.
    const int balance = PlayerPrefs::GetInt("TotalCoins");
    if (Text* held = WinBalance.Get()) ShowCounting(*held, "COINS ", std::max(0, balance - paid), balance);
    if (Text* time = WinTime.Get()) {
        char clock[16];
        FormatClock(timeLeft, clock, sizeof clock);
        time->text = std::string("TIME LEFT ") + clock;
    }
    // The clock stops at zero on a time-out; any other failure is the gorilla's death.
    if (Text* reason = FailReason.Get()) reason->text = timeLeft <= 0 ? "TIME UP" : "KNOCKED OUT";
}

}  // namespace sb
