// Hit points for something soldiers' shots can kill.  Each hit is recorded
// (its speed, the part it struck, how far it flew, what kind of hit it was);
// once the points are gone the object gives way to a ragdoll that takes its
// pose, disappears, and pays its score into the shooter kit's counter.
#pragma once

#include <vector>

#include "platform/engine/Binding.h"
#include "platform/engine/Instance.h"
#include "platform/engine/Prefab.h"

namespace sb {

class DamageManager : public Behaviour {
    SB_TYPE(DamageManager, Behaviour)
public:
    std::vector<Prefab> deadbody;   // ragdoll variants; one is picked at death
    float DeadBodyLifeTime = 5;     // seconds the ragdoll stays
    int hp = 100;
    int GiveScore = 10;
    float distancedamage = 0;       // how far the last hit came from
    bool IsPlayer = false;          // the player's own body pays no score
    int deadsuffix = 0;             // kind of the last hit
    glm::vec3 hitvelocity{0};       // speed of the last hit, given to the ragdoll's struck part
    Ref<GameObject> hitobject;      // the part the last hit struck

    static constexpr float kRemoveAfterSeconds = 1;

    static inline InstanceSlot<DamageManager> instance;
    static DamageManager* Instance() { return instance.Get(); }
    static void SetInstance(DamageManager* d) { instance.Set(d); }

    // True once the object is dead, also when it already was.
    bool ApplyDamage(int damage, glm::vec3 velosity, GameObject* hit, float distance);
    bool ApplyDamage(int damage, glm::vec3 velosity, GameObject* hit, float distance, int suffix);

    void Update() override;
    virtual void Dead(int suffix);
    virtual void AfterDead(int suffix);
    void CopyTransformsRecurse(Transform& src, GameObject& dst);

    static void Bind(TypeBuilder<DamageManager>& t);

private:
    // The "ApplyDamage" message, as shooter-kit projectiles send it by name;
    // it always carries the kind of hit (0 when the sender gives none).
    void ApplyDamageMessage(int damage, glm::vec3 velosity, GameObject* hit, float distance, int suffix);
    bool TakeHit(int damage, float distance);
    void LeaveRagdoll();
};

}  // namespace sb
