// Puts a burst of particles (sparks, debris, a blast, a ground impact, a shock
// wave) where its object appears, and again each time it is shown anew; effect
// objects of the game carry one.
#pragma once

#include "platform/engine/Binding.h"

namespace sb {

enum class ParticleEffect { Sparks, Debris, Blast, GroundImpact, ShockWave };

class ParticleEmitter : public Behaviour {
    SB_TYPE(ParticleEmitter, Behaviour)
public:
    ParticleEffect effect = ParticleEffect::Sparks;
    void Start() override;
    void OnEnable() override;

    // Bursts asked for since the drawer last took them.
    struct Burst {
        ParticleEffect effect;
        glm::vec3 at;
    };
    static std::vector<Burst>& Pending();
    // A burst with no emitter object (a puff of dust where a wall was struck).
    static void Throw(ParticleEffect effect, glm::vec3 at);
    static void Bind(TypeBuilder<ParticleEmitter>& t);

private:
    void Emit();
    bool started_ = false;  // its first burst waits for Start, when the object stands where it goes
};

}  // namespace sb
