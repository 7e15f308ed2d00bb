// What happened in a tower-defence level, on its game-over and level-complete panels:
// the waves survived (the waves started, as the game-over panel's rounds count has them),
// the enemies destroyed, the lives left and the money spent, each written into its label
// whenever the panel opens.  A label left unset is skipped.
#pragma once

#include "platform/engine/Binding.h"
#include "platform/ui/Text.h"

namespace sb {

class DefenceSummary : public Behaviour {
    SB_TYPE(DefenceSummary, Behaviour)
public:
    Ref<Text> wavesText;
    Ref<Text> enemiesText;
    Ref<Text> livesText;
    Ref<Text> spentText;

    void OnEnable() override;

    static void Bind(TypeBuilder<DefenceSummary>& t);
};

}  // namespace sb
