// Puts a burst of particles (sparks, debris, a blast, a ground impact) where
// its object appears; effect objects of the game carry one.
#pragma once

#include "platform/engine/Binding.h"

namespace sb {

enum class ParticleEffect { Sparks, Debris, Blast, GroundImpact };

class ParticleEmitter : public Behaviour {
    SB_TYPE(ParticleEmitter, Behaviour)
public:
    ParticleEffect effect = ParticleEffect::Sparks;
    void Start() override;

    // Bursts asked for since the drawer last took them.
    struct Burst {
        ParticleEffect effect;
        glm::vec3 at;
    };
    static std::vector<Burst>& Pending();
    static void Bind(TypeBuilder<ParticleEmitter>& t);
};

}  // namespace sb
