// Walk and idle triggers from the stick's axes, for a model whose animation
// controller sits on one of its children.
#pragma once

#include "platform/engine/Binding.h"
#include "platform/packages/Animator.h"

namespace sb {

class CharacterAnimation : public Behaviour {
    SB_TYPE(CharacterAnimation, Behaviour)
public:
    Ref<Animator> animator;

    void Start() override;
    void LateUpdate() override;

    static void Bind(TypeBuilder<CharacterAnimation>& t);
};

}  // namespace sb
