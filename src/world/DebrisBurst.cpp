/*
 * Throws a ring of chunks once, when the component starts. Start takes what the shared budget
 * leaves, then places and launches each piece with fractions drawn from Scatter. Pieces are kept
 * in one static list, so separate bursts count each other's chunks.
 */
#include "world/DebrisBurst.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/engine/Engine.h"
#include "platform/physics/Rigidbody.h"

namespace sb {

SB_REGISTER(DebrisBurst)

void DebrisBurst::Bind(TypeBuilder<DebrisBurst>& t) {
    t.SB_FIELD(chunk)
        .SB_FIELD(count)
        .SB_FIELD(speed)
        .SB_FIELD(spread);
}

namespace {

// The chunks' scatter has its own generator, so a smash leaves the game's seeded random
// numbers as they were.
float Scatter(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
}

}  // namespace

std::vector<Ref<GameObject>>& DebrisBurst::Chunks() {
    static std::vector<Ref<GameObject>> chunks;
    return chunks;
}

int DebrisBurst::ChunksAbout() {
    auto& chunks = Chunks();
    // Emptied references go first, so chunks already gone free their share of the budget.
    chunks.erase(std::remove_if(chunks.begin(), chunks.end(), [](const Ref<GameObject>& c) { return !c; }),
                 chunks.end());
    return static_cast<int>(chunks.size());
}

void DebrisBurst::Start() {
    if (!chunk.IsSet()) return;
    // With 44 chunks about and a count of 8, room is 4; at 48 it is 0 and nothing is thrown.
    const int room = std::min(count, kBudget - ChunksAbout());
    const glm::vec3 centre = transform().Position();
    std::uint32_t state = 0x9e3779b9u ^ static_cast<std::uint32_t>(std::lround(centre.x * 97 + centre.z * 131));
    // Zero would stay zero through every Scatter step.
    if (state == 0) state = 1;
    for (int i = 0; i < room; ++i) {
        // Each piece keeps to its own slice: with room 4, piece 1 flies out between 90 and 180
        // degrees.
        const float angle = 6.2831853f * (static_cast<float>(i) + Scatter(state)) / static_cast<float>(room);
        const glm::vec3 out{std::cos(angle), 0, std::sin(angle)};
        const glm::vec3 at = centre + out * spread * Scatter(state) + glm::vec3(0, 1 + 2 * Scatter(state), 0);
        GameObject* piece = Instantiate(chunk.name, at, glm::angleAxis(angle, glm::vec3(0, 1, 0)));
        if (!piece) return;
        Chunks().emplace_back(piece);
        if (auto* body = piece->GetComponent<Rigidbody>()) {
            body->SetVelocity(out * speed * (0.4f + 0.6f * Scatter(state)) + glm::vec3(0, speed * Scatter(state), 0));
            body->SetAngularVelocity({Scatter(state) * 6 - 3, Scatter(state) * 6 - 3, Scatter(state) * 6 - 3});
        }
    }
}

}  // namespace sb
