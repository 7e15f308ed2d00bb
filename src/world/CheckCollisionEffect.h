// Writes a debug-log line for every physics contact its object begins.
#pragma once

#include "platform/engine/Binding.h"
#include "platform/engine/Prefab.h"

namespace sb {

class CheckCollisionEffect : public Behaviour {
    SB_TYPE(CheckCollisionEffect, Behaviour)
public:
    Prefab DestructionEffect;  // kept for the scene; the contact shows no effect

    void OnCollisionEnter(const Collision& collision) override;
    void checkEffect() {}

    static void Bind(TypeBuilder<CheckCollisionEffect>& t);
};

}  // namespace sb
