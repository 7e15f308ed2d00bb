// The tutorial scene's hand-over: "Level3" 18.5 seconds after it starts.
#pragma once

#include "platform/engine/Binding.h"

namespace sb {

class TutorialHandler : public Behaviour {
    SB_TYPE(TutorialHandler, Behaviour)
public:
    void Start() override;
    void CallLevel3();

    static void Bind(TypeBuilder<TutorialHandler>& t);
};

}  // namespace sb
