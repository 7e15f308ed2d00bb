// The rounds count on the tower-defence game-over panel: each time the panel
// opens it reads "0", pauses, then counts up to the rounds survived.
#pragma once

#include "platform/engine/Binding.h"
#include "platform/engine/Task.h"
#include "platform/ui/Text.h"

namespace sb {

class RoundsSurvived : public Behaviour {
    SB_TYPE(RoundsSurvived, Behaviour)
public:
    static constexpr float kPauseBeforeCount = 0.7f;
    static constexpr float kStep = 0.05f;

    Ref<Text> roundsText;

    void OnEnable() override;
    void OnDisable() override;

    static void Bind(TypeBuilder<RoundsSurvived>& t);

private:
    Task AnimateText();
    void Show(int rounds);
};

}  // namespace sb
