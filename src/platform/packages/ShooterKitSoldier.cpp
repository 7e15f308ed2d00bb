/*
 * Picks a target on a repeating timer and acts on it every frame. LookForTarget, started by Start,
 * sets or clears target; Update runs down the cooldown, turns the soldier and fires when the
 * cooldown is spent. The heading turns gradually, while the shot is aimed straight from the muzzle
 * at the target, so the two need not agree.
 */
#include "platform/packages/ShooterKitSoldier.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace sb {
namespace {

// Facing along `direction` with the world's up as up (forward is +z).
glm::quat Facing(const glm::vec3& direction) {
    // A nearly vertical direction is parallel to the world's up and would leave no sideways axis,
    // so +z serves as up instead.
    const glm::vec3 up = std::abs(direction.y) > 0.9999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    return glm::quatLookAtLH(direction, up);
}

}  // namespace

SB_REGISTER(ShooterKitSoldier)

void ShooterKitSoldier::Bind(TypeBuilder<ShooterKitSoldier>& t) {
    t.SB_FIELD(targetTags)
        .SB_FIELD(sightRange)
        .SB_FIELD(fireRate)
        .SB_FIELD(spreadDegrees)
        .SB_FIELD(aimHeight)
        .SB_FIELD(turnSpeed)
        .SB_FIELD(projectile)
        .SB_FIELD(muzzle)
        .SB_FIELD(target)
        .SB_OP(LookForTarget);
}

void ShooterKitSoldier::Start() { InvokeRepeating("LookForTarget", 0, kLookAroundSeconds); }

bool ShooterKitSoldier::Sees(const GameObject& candidate) const {
    return glm::distance(candidate.transform().Position(), transform().Position()) <= sightRange;
}

void ShooterKitSoldier::LookForTarget() {
    const glm::vec3 here = transform().Position();
    GameObject* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const std::string& tag : targetTags) {
        Engine::Get().FindGameObjectsWithTag(tag, candidates_);
        for (GameObject* candidate : candidates_) {
            const float d = glm::distance(candidate->transform().Position(), here);
            // All tags compete on distance alone; at equal distance the one found first stays.
            if (d < nearestDistance) {
                nearestDistance = d;
                nearest = candidate;
            }
        }
    }
    // Testing the nearest is enough: if it is out of range, so are the others. A target that has
    // moved out of range is dropped here too.
    target = nearest && Sees(*nearest) ? nearest : nullptr;
}

void ShooterKitSoldier::Update() {
    cooldown_ = std::max(cooldown_ - Time::deltaTime(), 0.0f);
    if (!target) return;
    TurnTowardsTarget();
    if (cooldown_ > 0 || fireRate <= 0) return;
    // The cooldown restarts before the rule is asked, so a refused shot still uses its turn: at
    // fireRate 4 mayFire is asked at most once every 0.25 s.
    cooldown_ = 1 / fireRate;
    if (!mayFire || mayFire()) Fire();
}

// Soldiers stay upright: only the heading follows the target.
void ShooterKitSoldier::TurnTowardsTarget() {
    glm::vec3 flat = target->transform().Position() - transform().Position();
    flat.y = 0;
    // A target straight above or below gives no heading, and normalizing a zero vector would give
    // NaN.
    if (glm::length(flat) < 1e-4f) return;
    const float t = std::clamp(turnSpeed * Time::deltaTime(), 0.0f, 1.0f);
    transform().SetRotation(glm::slerp(transform().Rotation(), Facing(glm::normalize(flat)), t));
}

glm::vec3 ShooterKitSoldier::MuzzlePosition() const {
    return muzzle ? muzzle->transform().Position() : transform().Position();
}

void ShooterKitSoldier::Fire() {
    if (!projectile.IsSet()) return;
    const glm::vec3 from = MuzzlePosition();
    const glm::vec3 aim = target->transform().Position() + glm::vec3(0, aimHeight, 0) - from;
    if (glm::length(aim) < 1e-4f) return;
    const glm::vec3 stray{Random::Range(-spreadDegrees, spreadDegrees), Random::Range(-spreadDegrees, spreadDegrees), 0};
    // Multiplied on the right, the stray turns about the shot's own axes: x tilts it up or down, y
    // sideways, and there is no roll.
    Instantiate(projectile.name, from, Facing(glm::normalize(aim)) * glm::quat(glm::radians(stray)));
}

}  // namespace sb
