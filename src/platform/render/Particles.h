// Short-lived effects drawn as small coloured boxes: sparks of a hit, debris of a smashed
// building, the fireball ring of the special power's landing and the dust ring of a ground
// impact.  The pool is fixed at construction; when it is full, new particles replace old ones.
#pragma once

#include "platform/render/DrawList.h"

#include <cstdint>
#include <vector>

namespace sb::render {

enum class Effect { Sparks, Debris, Blast, GroundImpact };

class Particles {
public:
    explicit Particles(std::size_t capacity = 2048, std::uint32_t seed = 1);

    void Emit(Effect kind, glm::vec3 at);
    void Update(float dt);
    void AppendTo(DrawList& list) const;
    void Clear() { alive_ = 0; }

    // Debris and sparks bounce on this height (the city's ground by default).
    void SetGroundHeight(float y) { groundHeight_ = y; }

    std::size_t Alive() const { return alive_; }
    std::size_t Capacity() const { return pool_.size(); }

private:
    struct Particle {
        glm::vec3 position, velocity, spinAxis;
        glm::vec4 startColour, endColour;
        float age, life, size, endSizeScale, gravity, drag, spin;
    };

    Particle& Claim();
    float Random(float low, float high);
    glm::vec3 RandomUnit();

    std::vector<Particle> pool_;  // alive particles packed at the front
    std::size_t alive_ = 0;
    std::size_t nextVictim_ = 0;  // which particle a full pool gives up next
    std::uint32_t random_;
    float groundHeight_ = 0;
};

}  // namespace sb::render
