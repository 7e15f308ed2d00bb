// What a result panel says about the level just ended: the coins the win paid
// (counting up, the coin balance with them, where the labels count) and the
// time left on the clock, or why the level failed (the clock ran out,
// or the gorilla was knocked out).  Fills its labels each time its panel is
// shown; a label the scene leaves unset is skipped.
#pragma once

#include "platform/engine/Binding.h"
#include "platform/ui/Text.h"

namespace sb {

class ResultSummary : public Behaviour {
    SB_TYPE(ResultSummary, Behaviour)
public:
    Ref<Text> WinCoins;
    Ref<Text> WinTime;
    Ref<Text> WinBalance;  // the coins held, the win's among them
    Ref<Text> FailReason;

    void OnEnable() override;

    static void Bind(TypeBuilder<ResultSummary>& t);
};

}  // namespace sb
