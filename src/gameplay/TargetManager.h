// Turns the HUD's direction pointer toward a target that still stands.
#pragma once

#include <string>

#include "platform/engine/Binding.h"

namespace sb {

class TargetManager : public Behaviour {
    SB_TYPE(TargetManager, Behaviour)
public:
    Ref<GameObject> TargetList;  // the pointer

    void Update() override;

    static void Bind(TypeBuilder<TargetManager>& t);

private:
    std::string line_;  // the frame's log line, built in place
};

}  // namespace sb
