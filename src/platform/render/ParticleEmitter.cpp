#include "platform/render/ParticleEmitter.h"

namespace sb {

void ParticleEmitter::Bind(TypeBuilder<ParticleEmitter>& t) { t.SB_FIELD(effect); }

SB_REGISTER(ParticleEmitter)

std::vector<ParticleEmitter::Burst>& ParticleEmitter::Pending() {
    static std::vector<Burst> bursts;
    return bursts;
}

void ParticleEmitter::Start() {
    started_ = true;
    Emit();
}

void ParticleEmitter::OnEnable() {
    if (started_) Emit();
}

void ParticleEmitter::Emit() { Throw(effect, transform().Position()); }

void ParticleEmitter::Throw(ParticleEffect effect, glm::vec3 at) {
    // Headless runs never draw; keep the queue from growing without a reader.
    constexpr size_t kMaxPending = 256;
    if (Pending().size() < kMaxPending) Pending().push_back({effect, at});
}

}  // namespace sb
