#include "gameplay/Turret.h"

#include <algorithm>
#include <limits>

#include "flow/SoundCues.h"
#include "gameplay/Bullet.h"
#include "gameplay/Cues.h"
#include "gameplay/LookRotation.h"
#include "gameplay/PlayerManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace sb {
namespace {

// The gorilla still has power to lose.  Where there is no gorilla (the
// tower-defence levels) nothing holds the fire.
bool CreatureStillStanding() {
    PlayerManager* creature = PlayerManager::Instance();
    return !creature || creature->gorillaPower > 0;
}

// Normalised linear interpolation the short way round.
glm::quat Nlerp(const glm::quat& from, glm::quat to, float t) {
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from + (to - from) * std::clamp(t, 0.0f, 1.0f));
}

}  // namespace

SB_REGISTER(Turret)

void Turret::Bind(TypeBuilder<Turret>& t) {
    t.Field("target", &Turret::target)
        .Field("range", &Turret::range)
        .Field("bulletTemplate", &Turret::bulletTemplate)
        .Field("fireRate", &Turret::fireRate)
        .Field("fireCountdown", &Turret::fireCountdown)
        .Field("enemyTag", &Turret::enemyTag)
        .Field("partToRotate", &Turret::partToRotate)
        .Field("turnSpeed", &Turret::turnSpeed)
        .Field("firePoint", &Turret::firePoint)
        .Op("UpdateTarget", &Turret::UpdateTarget);
}

void Turret::Start() { InvokeRepeating("UpdateTarget", 0, kRetargetSeconds); }

// The nearest candidate wins; on equal distance the one found first stays.
void Turret::UpdateTarget() {
    Engine::Get().FindGameObjectsWithTag(enemyTag, candidates_);
    const glm::vec3 here = transform().Position();
    GameObject* nearest = nullptr;
    float shortest = std::numeric_limits<float>::infinity();
    for (GameObject* candidate : candidates_) {
        const float d = glm::distance(here, candidate->transform().Position());
        if (d < shortest) {
            shortest = d;
            nearest = candidate;
        }
    }
    target = nearest && shortest <= range ? nearest : nullptr;
}

void Turret::Update() {
    if (!target) return;
    LockOnTarget();
    if (fireCountdown <= 0 && CreatureStillStanding()) {
        Shoot();
        fireCountdown = SecondsBetweenShots();
    }
    fireCountdown -= Time::deltaTime();
}

// A rate of zero fires once and then never again, as an endless wait would.
float Turret::SecondsBetweenShots() const {
    return fireRate > 0 ? 1 / fireRate : std::numeric_limits<float>::infinity();
}

// The swivel eases towards the target and only ever turns about the vertical.
void Turret::LockOnTarget() {
    if (!partToRotate) return;
    const auto look = LookRotation(target->transform().Position() - transform().Position());
    if (!look) return;
    Transform& swivel = partToRotate->transform();
    const glm::quat eased = Nlerp(swivel.Rotation(), *look, turnSpeed * Time::deltaTime());
    swivel.SetRotation(EulerToQuat({0, QuatToEuler(eased).y, 0}));
}

void Turret::Shoot() {
    PlayCue(SoundCues::kBulletEffect);
    if (!bulletTemplate.IsSet()) return;
    const Transform& muzzle = firePoint ? firePoint->transform() : transform();
    GameObject* shot = Instantiate(bulletTemplate.name, muzzle.Position(), muzzle.Rotation());
    if (!shot) return;
    if (Bullet* bullet = shot->GetComponent<Bullet>()) bullet->Seek(target.Get());
}

}  // namespace sb
