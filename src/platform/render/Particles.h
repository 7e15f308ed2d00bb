// Short-lived effects: sparks and chips of a hit (small solid boxes), the fiery ring of the
// special power's blast and the dust of a ground impact (translucent puffs rolling out along
// the ground), and the blast's shock wave (one translucent disc racing outwards, fading).
// The pool is fixed at construction; when it is full, new particles replace old ones.
#pragma once

#include "platform/render/DrawList.h"

#include <cstdint>
#include <vector>

namespace sb::render {

enum class Effect { Sparks, Debris, Blast, GroundImpact, ShockWave };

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
        Mesh mesh;
        Surface surface;
        glm::vec3 shape;  // scale of the mesh before `size`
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
