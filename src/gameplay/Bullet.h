// A turret's projectile: it flies straight at its target, turning to face
// it, and hits once it would reach it within the frame.  A hit on the
// gorilla costs it 2 power and splashes the blood screen; in the tower-defence
// levels a hit damages the struck enemy, or with a blast radius every enemy
// around the impact.  A projectile whose target is gone simply vanishes.
#pragma once

#include "platform/engine/Binding.h"
#include "platform/engine/Prefab.h"

namespace sb {

class Bullet : public Behaviour {
    SB_TYPE(Bullet, Behaviour)
public:
    Ref<GameObject> target;
    float speed = 70;            // world units per second
    Prefab impactEffect;         // spawned where it hits
    int damage = 50;             // dealt to a tower-defence enemy it hits
    float explosionRadius = 0;   // above 0 the hit damages every enemy this close

    static constexpr float kImpactEffectSeconds = 2;

    void Seek(GameObject* _target);
    void Update() override;
    void HitTarget();

    static void Bind(TypeBuilder<Bullet>& t);
};

}  // namespace sb
