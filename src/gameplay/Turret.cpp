#include "gameplay/Turret.h"

#include <algorithm>
#include <limits>

#include "common/LookRotation.h"
#include "common/SoundCues.h"
#include "gameplay/Bullet.h"
#include "gameplay/Cues.h"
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
    t.SB_FIELD(target)
        .SB_FIELD(targetEnemy)
        .SB_FIELD(range)
        .SB_FIELD(bulletTemplate)
        .SB_FIELD(fireRate)
        .SB_FIELD(fireCountdown)
        .SB_FIELD(useLaser)
        .SB_FIELD(damageOverTime)
        .SB_FIELD(slowAmount)
        .SB_FIELD(lineRenderer)
        .SB_FIELD(impactEffect)
        .SB_FIELD(impactLight)
        .SB_FIELD(enemyTag)
        .SB_FIELD(partToRotate)
        .SB_FIELD(turnSpeed)
        .SB_FIELD(firePoint)
        .SB_OP(UpdateTarget);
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
    if (nearest && shortest <= range) {
        target = nearest;
        targetEnemy = nearest->GetComponent<EnemyTurret>();
    } else {
        target = nullptr;  // the last enemy record stays; nothing reads it without a target
    }
}

void Turret::Update() {
    if (!target) {
        if (useLaser && BeamShowing()) ShowBeam(false);
        return;
    }
    LockOnTarget();
    if (useLaser) {
        Laser();
        return;
    }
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

const Transform& Turret::Muzzle() { return firePoint ? firePoint->transform() : transform(); }

void Turret::Shoot() {
    PlayCue(SoundCues::kBulletEffect);
    if (!bulletTemplate.IsSet()) return;
    const Transform& muzzle = Muzzle();
    GameObject* shot = Instantiate(bulletTemplate.name, muzzle.Position(), muzzle.Rotation());
    if (!shot) return;
    if (Bullet* bullet = shot->GetComponent<Bullet>()) bullet->Seek(target.Get());
}

// The beam burns and slows whatever enemy it holds, frame after frame; a
// target without enemy health (a stray tagged prop) is lit but takes nothing.
void Turret::Laser() {
    if (EnemyTurret* enemy = targetEnemy.Get()) {
        enemy->TakeDamage(damageOverTime * Time::deltaTime());
        enemy->Slow(slowAmount);
    }
    if (!BeamShowing()) ShowBeam(true);
    const glm::vec3 from = Muzzle().Position();
    const glm::vec3 to = target->transform().Position();
    PlaceBeam(from, to);
    PlaceImpact(from, to);
}

bool Turret::BeamShowing() const { return lineRenderer && lineRenderer->activeSelf(); }

void Turret::ShowBeam(bool on) {
    for (const Ref<GameObject>* part : {&lineRenderer, &impactEffect, &impactLight})
        if (GameObject* o = part->Get()) o->SetActive(on);
}

// The beam is a unit-long bar along its forward axis, stretched between the ends.
void Turret::PlaceBeam(const glm::vec3& from, const glm::vec3& to) {
    GameObject* beam = lineRenderer.Get();
    if (!beam) return;
    Transform& bar = beam->transform();
    bar.SetPosition((from + to) * 0.5f);
    if (const auto look = LookRotation(to - from)) bar.SetRotation(*look);
    const glm::vec3 scale = bar.LocalScale();
    bar.SetLocalScale({scale.x, scale.y, glm::distance(from, to)});
}

// The glow sits one unit out of the target towards the muzzle, facing back along the beam.
void Turret::PlaceImpact(const glm::vec3& from, const glm::vec3& to) {
    GameObject* glow = impactEffect.Get();
    if (!glow) return;
    const auto facing = LookRotation(from - to);
    if (!facing) {  // the muzzle inside the target: no way back out to face
        glow->transform().SetPosition(to);
        return;
    }
    glow->transform().SetPositionAndRotation(to + glm::normalize(from - to), *facing);
}

}  // namespace sb
