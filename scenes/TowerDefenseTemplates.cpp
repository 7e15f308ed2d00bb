// The tower-defence module's object templates.  Enemies are tagged "Enemy" so
// turrets find them, carry a trigger collider so blasts catch them (without
// blocking the pointer on the tiles) and a health bar above them.  Turrets
// have a swivelling head with a muzzle and no collider, so a press on a built
// tile still reaches the tile.  Missiles burst over an area; laser turrets
// carry their beam, its glow and the glow's light, hidden until they fire.
#include <glm/vec4.hpp>

#include "common/Tags.h"
#include "gameplay/Bullet.h"
#include "gameplay/Turret.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Templates.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "scenes/RegisterScenes.h"
#include "scenes/TowerDefenseTemplates.h"
#include "towerdefense/EnemyMovement.h"
#include "towerdefense/EnemyTurret.h"
#include "towerdefense/HealthBarMesh.h"

namespace sb {
namespace {

using namespace TowerDefenseTemplates;

// The position is relative to the parent, so a part hung on another part, such as the barrel on
// the head, moves and turns with it.
GameObject& Child(GameObject& parent, const char* name, glm::vec3 localPosition) {
    GameObject& o = Engine::Get().CreateObject(name, &parent.transform());
    o.transform().SetLocalPosition(localPosition);
    return o;
}

// ---- enemies ---------------------------------------------------------------

struct EnemyKind {
    const char* name;
    // Sizes the drawn sphere, the trigger and the health bar together, so a change here keeps what
    // is seen and what is hit in step.
    float diameter;
    glm::vec4 colour;
    float startSpeed;
    float startHealth;
    int worth;
};

constexpr glm::vec4 kHealthGreen{0.25f, 0.85f, 0.3f, 1};

// Puts the bar's centre 0.35 above the top of the sphere: a diameter of 1.2 gives 0.6 + 0.35 =
// 0.95. The bar is as wide as the enemy. HealthBarMesh gets both the Image and the box, with the
// full width to measure against; the Image is returned because the enemy component holds on to
// that one.
Image& HealthBar(GameObject& enemy, float diameter) {
    GameObject& bar = Child(enemy, "HealthBar", {0, diameter * 0.5f + 0.35f, 0});
    auto& mesh = bar.AddComponent<MeshRenderer>().Set(MeshShape::Box, kHealthGreen, {diameter, 0.15f, 0.15f});
    Image& image = bar.AddComponent<Image>();
    auto& view = bar.AddComponent<HealthBarMesh>();
    view.bar = &image;
    view.mesh = &mesh;
    view.fullWidth = diameter;
    return image;
}

// Shared recipe for every enemy kind; the kinds differ only in the values of EnemyKind, so a
// component added here reaches all of them.
GameObject& BuildEnemy(const EnemyKind& kind) {
    GameObject& o = Engine::Get().CreateObject(kind.name);
    o.SetTag(Tags::kEnemy);
    o.AddComponent<MeshRenderer>().Set(MeshShape::Sphere, kind.colour, glm::vec3(kind.diameter));
    auto& trigger = o.AddComponent<SphereCollider>();
    // The mesh takes a diameter and the collider a radius: a 1.2 sphere needs 0.6 here.
    trigger.radius = kind.diameter * 0.5f;
    trigger.isTrigger = true;
    auto& enemy = o.AddComponent<EnemyTurret>();
    enemy.startSpeed = kind.startSpeed;
    enemy.startHealth = kind.startHealth;
    enemy.worth = kind.worth;
    enemy.deathEffect = {kDeathEffect};
    enemy.healthBar = &HealthBar(o, kind.diameter);
    o.AddComponent<EnemyMovement>();
    return o;
}

// After the colour come start speed, start health and worth: 10, 100 and 50. The fast kind is
// quicker but weaker (14 and 60) and worth less, the tough kind slower and stronger (6 and 400)
// and worth more.
GameObject& BuildPlainEnemy() { return BuildEnemy({kEnemy, 1.2f, {0.85f, 0.2f, 0.2f, 1}, 10, 100, 50}); }
GameObject& BuildFastEnemy() { return BuildEnemy({kFastEnemy, 0.9f, {0.95f, 0.8f, 0.2f, 1}, 14, 60, 30}); }
GameObject& BuildToughEnemy() { return BuildEnemy({kToughEnemy, 1.7f, {0.55f, 0.25f, 0.75f, 1}, 6, 400, 100}); }

// ---- turrets and their rounds ---------------------------------------------

struct TurretKind {
    const char* name;
    // Template name of what the turret fires; it ends up in the turret's bulletTemplate.
    const char* round;
    glm::vec4 colour;
    float range;
    float fireRate;
    // Edge of the cubic head. The barrel and the muzzle are placed from it, so they stay in front
    // of a bigger head.
    float headSize;
};

// The Turret component sits on the root while the part it rotates is a child. Turning the head
// therefore carries the barrel and the muzzle round and leaves the base still.
GameObject& BuildTurret(const TurretKind& kind) {
    GameObject& o = Engine::Get().CreateObject(kind.name);
    auto& base = o.AddComponent<MeshRenderer>().Set(MeshShape::Cylinder, {0.35f, 0.37f, 0.42f, 1}, {2.4f, 0.4f, 2.4f});
    // The offset belongs to the mesh alone, so the turret's own origin stays where the turret is
    // placed.
    base.offset = {0, 0.4f, 0};
    GameObject& head = Child(o, "PartToRotate", {0, 1.4f, 0});
    head.AddComponent<MeshRenderer>().Set(MeshShape::Box, kind.colour, glm::vec3(kind.headSize));
    // With a 1.1 head the barrel's centre is at 0.55 + 0.5 = 1.05. Being 1.2 long it runs from
    // 0.45 to 1.65, which sinks its back end 0.1 into the head and leaves no gap.
    GameObject& barrel = Child(head, "Barrel", {0, 0, kind.headSize * 0.5f + 0.5f});
    // Only the colour channels are darkened; the alpha is put back to 1, as scaling it too would
    // change the opacity.
    const glm::vec4 darker{glm::vec3(kind.colour) * 0.7f, 1};
    barrel.AddComponent<MeshRenderer>().Set(MeshShape::Box, darker, {0.35f, 0.35f, 1.2f});
    // For the same 1.1 head this is 0.55 + 1.2 = 1.75, just 0.1 beyond the barrel's tip, so rounds
    // do not start inside the barrel.
    GameObject& muzzle = Child(head, "FirePoint", {0, 0, kind.headSize * 0.5f + 1.2f});
    auto& turret = o.AddComponent<Turret>();
    turret.enemyTag = Tags::kEnemy;
    turret.range = kind.range;
    turret.fireRate = kind.fireRate;
    turret.bulletTemplate = {kind.round};
    turret.partToRotate = &head;
    turret.firePoint = &muzzle;
    return o;
}

// The last three numbers are range, fire rate and head size.
GameObject& BuildStandardTurret() {
    return BuildTurret({kStandardTurret, kBullet, {0.3f, 0.55f, 0.85f, 1}, 15, 1, 1.1f});
}
// An upgrade is a template of its own rather than a change to a standing turret. It fires the same
// round, with range 18 against 15 and fire rate 2 against 1.
GameObject& BuildStandardTurretUpgraded() {
    return BuildTurret({kStandardTurretUpgraded, kBullet, {0.45f, 0.75f, 1.0f, 1}, 18, 2, 1.3f});
}
// Reaches further than the standard turret (20 against 15) at half its fire rate; the area damage
// comes from the missile, not from the turret.
GameObject& BuildMissileLauncher() {
    return BuildTurret({kMissileLauncher, kMissile, {0.85f, 0.5f, 0.2f, 1}, 20, 0.5f, 1.4f});
}
GameObject& BuildMissileLauncherUpgraded() {
    return BuildTurret({kMissileLauncherUpgraded, kMissile, {1.0f, 0.65f, 0.25f, 1}, 24, 0.8f, 1.6f});
}

struct LaserKind {
    // Passed to BuildTurret as it is; the two fields below matter to laser turrets only.
    TurretKind turret;
    int damageOverTime;
    float slowAmount;
};

constexpr glm::vec4 kBeamRed{1.0f, 0.25f, 0.2f, 1};

// The beam is a unit-long bar the turret stretches out to its target each frame.
GameObject& HiddenBeam(GameObject& turret) {
    // Hangs from the turret's root and not from the head, so the head's swivel does not turn it as
    // well.
    GameObject& beam = Child(turret, "LaserBeam", {0, 0, 0});
    beam.AddComponent<MeshRenderer>().Set(MeshShape::Box, kBeamRed, {0.12f, 0.12f, 1});
    beam.SetActive(false);
    return beam;
}

// Also a child of the root, and separate from the beam, so it can be placed and switched without
// regard to the beam's stretching.
GameObject& HiddenGlow(GameObject& turret) {
    GameObject& glow = Child(turret, "LaserImpact", {0, 0, 0});
    glow.AddComponent<MeshRenderer>().Set(MeshShape::Sphere, {1.0f, 0.55f, 0.4f, 1}, glm::vec3(0.5f));
    glow.SetActive(false);
    return glow;
}

// Builds an ordinary turret first and then turns its Turret component to laser mode, so base, head
// and muzzle are the same as for the other kinds.
GameObject& BuildLaserTurret(const LaserKind& kind) {
    GameObject& o = BuildTurret(kind.turret);
    // BuildTurret adds a Turret to every object it returns, so the pointer is not null here.
    auto& turret = *o.GetComponent<Turret>();
    turret.useLaser = true;
    turret.damageOverTime = kind.damageOverTime;
    turret.slowAmount = kind.slowAmount;
    turret.lineRenderer = &HiddenBeam(o);
    GameObject& glow = HiddenGlow(o);
    turret.impactEffect = &glow;
    // The light rides with the glow; the turret switches it with the beam.
    GameObject& light = Child(glow, "ImpactLight", {0, 0, 0});
    // Hidden in its own right as well as through its parent: showing the glow alone does not light
    // it, the light has to be switched on too.
    light.SetActive(false);
    turret.impactLight = &light;
    return o;
}

// The fire rate is 0, as a laser's effect is given by the last two numbers instead: damage over
// time 30 and slow amount 0.5.
GameObject& BuildLaserBeamer() {
    return BuildLaserTurret({{kLaserBeamer, "", {0.8f, 0.2f, 0.25f, 1}, 12, 0, 1.1f}, 30, 0.5f});
}
// Against the plain beamer: range 14 for 12, damage over time 50 for 30, slow amount 0.7 for 0.5.
GameObject& BuildLaserBeamerUpgraded() {
    return BuildLaserTurret({{kLaserBeamerUpgraded, "", {1.0f, 0.3f, 0.35f, 1}, 14, 0, 1.3f}, 50, 0.7f});
}

// Shared by bullets and missiles. It leaves the explosion radius at Bullet's own default;
// BuildMissile sets it afterwards.
GameObject& BuildRound(const char* name, MeshShape shape, glm::vec3 size, float speed) {
    GameObject& o = Engine::Get().CreateObject(name);
    o.AddComponent<MeshRenderer>().Set(shape, {1.0f, 0.9f, 0.4f, 1}, size);
    auto& round = o.AddComponent<Bullet>();
    round.speed = speed;
    round.impactEffect = {kImpactEffect};
    return o;
}

// A missile bursts where it lands: every enemy within this reach takes its damage.
constexpr float kMissileBlastRadius = 5;

GameObject& BuildBullet() { return BuildRound(kBullet, MeshShape::Sphere, glm::vec3(0.3f), 70); }
GameObject& BuildMissile() {
    GameObject& o = BuildRound(kMissile, MeshShape::Capsule, {0.3f, 0.3f, 0.3f}, 40);
    o.GetComponent<Bullet>()->explosionRadius = kMissileBlastRadius;
    return o;
}

// ---- effects ---------------------------------------------------------------

GameObject& BuildEffect(const char* name, ParticleEffect effect) {
    GameObject& o = Engine::Get().CreateObject(name);
    o.AddComponent<ParticleEmitter>().effect = effect;
    return o;
}

// BuildEnemy names this effect as every enemy's death effect.
GameObject& BuildDeathEffect() { return BuildEffect(kDeathEffect, ParticleEffect::Blast); }
GameObject& BuildBuildEffect() { return BuildEffect(kBuildEffect, ParticleEffect::Debris); }
GameObject& BuildSellEffect() { return BuildEffect(kSellEffect, ParticleEffect::Sparks); }
// Looks like the sell effect but keeps its own name, so the impact of rounds can be changed
// without touching selling.
GameObject& BuildImpactEffect() { return BuildEffect(kImpactEffect, ParticleEffect::Sparks); }

}  // namespace

// Each key is the same constant that the builder gives its object as a name. Turrets and enemies
// refer to their rounds and effects by these keys, so a round or effect dropped from this list
// leaves them naming a template that is not registered.
void RegisterTowerDefenseTemplates() {
    Templates::Register(TowerDefenseTemplates::kEnemy, BuildPlainEnemy);
    Templates::Register(TowerDefenseTemplates::kFastEnemy, BuildFastEnemy);
    Templates::Register(TowerDefenseTemplates::kToughEnemy, BuildToughEnemy);
    Templates::Register(TowerDefenseTemplates::kStandardTurret, BuildStandardTurret);
    Templates::Register(TowerDefenseTemplates::kStandardTurretUpgraded, BuildStandardTurretUpgraded);
    Templates::Register(TowerDefenseTemplates::kMissileLauncher, BuildMissileLauncher);
    Templates::Register(TowerDefenseTemplates::kMissileLauncherUpgraded, BuildMissileLauncherUpgraded);
    Templates::Register(kLaserBeamer, BuildLaserBeamer);
    Templates::Register(kLaserBeamerUpgraded, BuildLaserBeamerUpgraded);
    Templates::Register(TowerDefenseTemplates::kBullet, BuildBullet);
    Templates::Register(TowerDefenseTemplates::kMissile, BuildMissile);
    Templates::Register(TowerDefenseTemplates::kDeathEffect, BuildDeathEffect);
    Templates::Register(TowerDefenseTemplates::kBuildEffect, BuildBuildEffect);
    Templates::Register(TowerDefenseTemplates::kSellEffect, BuildSellEffect);
    Templates::Register(TowerDefenseTemplates::kImpactEffect, BuildImpactEffect);
}

}  // namespace sb
