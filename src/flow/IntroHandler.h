// The intro screen: its music, and the hand-over to the main menu after
// 14.5 seconds or at once on skip.
#pragma once

#include "platform/engine/Binding.h"

namespace sb {

class IntroHandler : public Behaviour {
    SB_TYPE(IntroHandler, Behaviour)
public:
    void Start() override;
    void CallMainMenu();
    void SkipIntro();

    static void Bind(TypeBuilder<IntroHandler>& t);
};

}  // namespace sb
