// Emission recipes, simulation and drawing of the effect particles.
#include "platform/render/Particles.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace sb::render {
namespace {

constexpr float kGravity = 9.81f;
// A particle that lands at a vertical speed of 4 leaves at 1.4.
constexpr float kBounce = 0.35f;  // share of the vertical speed kept after hitting the ground

// What Emit draws each particle from: the min and max pairs are ranges picked from at random, the
// rest is copied or scaled. RecipeFor fills the fields by position, so their order here must match
// the lists there.
struct Recipe {
    int count;
    float minSpeed, maxSpeed, minLife, maxLife, minSize, maxSize, endSizeScale, gravityScale, drag;
    glm::vec4 startColour, endColour;  // alpha counts for translucent ones
    bool ring;       // flat ring outwards along the ground instead of a burst
    float rise;      // upward speed added to a ring
    float minSpin, maxSpin;  // degrees per second
    Mesh mesh = Mesh::Box;
    Surface surface = Surface::Matte;
    glm::vec3 shape{1.0f};
};

const Recipe& RecipeFor(Effect kind) {
    static const Recipe kSparks{24, 4, 9, 0.25f, 0.6f, 0.06f, 0.12f, 0.2f, 1.0f, 0.5f,
                                {1.0f, 0.85f, 0.3f, 1}, {0.9f, 0.3f, 0.05f, 1}, false, 0, 0, 0};
    static const Recipe kDebris{30, 3, 8, 1.2f, 2.2f, 0.2f, 0.55f, 0.6f, 1.0f, 0.2f,
                                {0.55f, 0.52f, 0.48f, 1}, {0.35f, 0.32f, 0.3f, 1}, false, 0, 90, 400};
    static const Recipe kBlast{40, 10, 14, 0.5f, 0.9f, 0.8f, 1.4f, 2.2f, 0.0f, 2.5f,
                               {1.0f, 0.78f, 0.35f, 0.55f}, {0.45f, 0.4f, 0.36f, 0.0f}, true, 1.5f, 0, 120,
                               Mesh::Sphere, Surface::Translucent};
    static const Recipe kGroundImpact{36, 5, 7, 0.9f, 1.4f, 0.7f, 1.2f, 2.6f, 0.0f, 2.0f,
                                      {0.66f, 0.6f, 0.5f, 0.5f}, {0.62f, 0.58f, 0.52f, 0.0f}, true, 0.6f, 0, 30,
                                      Mesh::Sphere, Surface::Translucent};
    // One motionless disc whose growth makes the wave: the cylinder is 1 across, so size 2 and end
    // scale 16 widen it from 2 towards 32 during its life of 0.7.
    static const Recipe kShockWave{1, 0, 0, 0.7f, 0.7f, 2.0f, 2.0f, 16.0f, 0.0f, 0.0f,
                                   {1.0f, 0.92f, 0.75f, 0.45f}, {1.0f, 0.85f, 0.6f, 0.0f}, false, 0, 0, 0,
                                   Mesh::Cylinder, Surface::Translucent, {1.0f, 0.02f, 1.0f}};
    switch (kind) {
        case Effect::Sparks: return kSparks;
        case Effect::Debris: return kDebris;
        case Effect::Blast: return kBlast;
        case Effect::GroundImpact: return kGroundImpact;
        case Effect::ShockWave: return kShockWave;
    }
    return kSparks;
}

}  // namespace

// A pool of at least one slot keeps the index and modulo in Claim valid. A zero seed is replaced
// because xorshift would stay at zero for good.
Particles::Particles(std::size_t capacity, std::uint32_t seed)
    : pool_(std::max<std::size_t>(capacity, 1)), random_(seed != 0 ? seed : 1) {}

float Particles::Random(float low, float high) {
    // xorshift32: cheap and deterministic, which is all an effect needs.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // The top 24 bits fit a float exactly and give a share from 0 to just under 1; a share of one
    // half between 4 and 9 yields 6.5.
    return low + (high - low) * static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

// Picking the height and the angle evenly spreads directions evenly over the sphere. The max keeps
// rounding from handing sqrt a negative number.
glm::vec3 Particles::RandomUnit() {
    float z = Random(-1.0f, 1.0f);
    float angle = Random(0.0f, glm::two_pi<float>());
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), z, r * std::sin(angle)};
}

// The slot returned may still hold an earlier particle, so Emit has to set every field. Once the
// pool is full, victims are taken slot by slot in a circle, not by age, since Update reorders the
// pool.
Particles::Particle& Particles::Claim() {
    if (alive_ < pool_.size()) return pool_[alive_++];
    Particle& victim = pool_[nextVictim_];
    nextVictim_ = (nextVictim_ + 1) % pool_.size();
    return victim;
}

void Particles::Emit(Effect kind, glm::vec3 at) {
    const Recipe& recipe = RecipeFor(kind);
    for (int i = 0; i < recipe.count; ++i) {
        glm::vec3 direction;
        if (recipe.ring) {
            // Each particle gets its own slice of the circle and strays up to half a slice into
            // it: with 36 particles the slices are 10 degrees and the stray is up to 5, so no
            // large gap opens.
            float angle = glm::two_pi<float>() * (static_cast<float>(i) + Random(0.0f, 0.5f)) / recipe.count;
            direction = {std::cos(angle), 0.0f, std::sin(angle)};
        } else {
            direction = RandomUnit();
            direction.y = std::abs(direction.y);  // bursts fly up and out, not into the ground
        }
        Particle& p = Claim();
        p.mesh = recipe.mesh;
        p.surface = recipe.surface;
        p.shape = recipe.shape;
        p.position = at;
        p.velocity = direction * Random(recipe.minSpeed, recipe.maxSpeed) + glm::vec3(0, recipe.rise, 0);
        p.spinAxis = RandomUnit();
        p.startColour = recipe.startColour;
        p.endColour = recipe.endColour;
        p.age = 0;
        p.life = Random(recipe.minLife, recipe.maxLife);
        p.size = Random(recipe.minSize, recipe.maxSize);
        p.endSizeScale = recipe.endSizeScale;
        p.gravity = kGravity * recipe.gravityScale;
        p.drag = recipe.drag;
        p.spin = Random(recipe.minSpin, recipe.maxSpin);
    }
}

void Particles::Update(float dt) {
    // Written as a negation so that a NaN step is turned away along with zero and negative ones.
    if (!(dt > 0.0f)) return;
    std::size_t i = 0;
    while (i < alive_) {
        Particle& p = pool_[i];
        p.age += dt;
        if (p.age >= p.life) {
            // Swap the last alive particle in, keeping the alive ones packed at the front.
            p = pool_[--alive_];
            // The index stays put because the particle just moved into this slot has not been
            // updated yet.
            continue;
        }
        p.velocity.y -= p.gravity * dt;
        // The floor of zero stops a long step from reversing the motion: drag 2.5 over 0.5 seconds
        // would otherwise give a factor of -0.25.
        p.velocity *= std::max(0.0f, 1.0f - p.drag * dt);
        p.position += p.velocity * dt;
        // Only a falling particle bounces; one already on its way up is left to climb out.
        if (p.position.y < groundHeight_ && p.velocity.y < 0.0f) {
            p.position.y = groundHeight_;
            p.velocity.y = -p.velocity.y * kBounce;
            p.velocity.x *= 0.7f;
            p.velocity.z *= 0.7f;
        }
        ++i;
    }
}

void Particles::AppendTo(DrawList& list) const {
    for (std::size_t i = 0; i < alive_; ++i) {
        const Particle& p = pool_[i];
        // Update removes a particle once its age reaches its life, so t stays below 1.
        float t = p.age / p.life;
        // A chip of size 0.5 with an end scale of 0.6 is 0.4 halfway through its life.
        float size = p.size * (1.0f + (p.endSizeScale - 1.0f) * t);
        // The calls multiply on the right, so the mesh is scaled first, then spun about its own
        // centre, then moved into place.
        glm::mat4 model = glm::translate(glm::mat4(1.0f), p.position);
        if (p.spin != 0.0f) model = glm::rotate(model, glm::radians(p.spin * p.age), p.spinAxis);
        model = glm::scale(model, p.shape * size);
        list.meshes.push_back(PlacedInstance(p.mesh, model, p.startColour + (p.endColour - p.startColour) * t, p.surface));
    }
}

}  // namespace sb::render
