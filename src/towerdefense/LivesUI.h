// The tower-defence lives label: "20 LIVES".
#pragma once

#include "platform/engine/Binding.h"
#include "platform/ui/Text.h"

namespace sb {

class LivesUI : public Behaviour {
    SB_TYPE(LivesUI, Behaviour)
public:
    Ref<Text> livesText;

    void Update() override;

    static void Bind(TypeBuilder<LivesUI>& t);
};

}  // namespace sb
