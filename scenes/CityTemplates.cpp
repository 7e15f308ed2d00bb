// The object templates of the city levels: one for each kind of thing the
// gorilla can smash (registered under its tag, so level files and console
// scripts can place them), the gorilla itself ("Player"), and the effects and
// collapsed replacements that smashing leaves behind, which clear themselves.
// Also what fights back (gun turrets, soldiers, their shots and hit effects)
// and the traffic that drives round its routes.
#include <glm/vec4.hpp>

#include "common/Tags.h"
#include "gameplay/Bullet.h"
#include "gameplay/DamageManager.h"
#include "gameplay/EnemyBullet.h"
#include "gameplay/PlayerManager.h"
#include "gameplay/SoldierCeasefire.h"
#include "gameplay/Turret.h"
#include "gameplay/attackCollider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Templates.h"
#include "platform/packages/Animator.h"
#include "platform/packages/ClipAnimation.h"
#include "platform/packages/ShooterKitSoldier.h"
#include "platform/packages/TweenPath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "scenes/CreatureSkins.h"
#include "scenes/RegisterScenes.h"
#include "world/CarBodyCollisionCheck.h"
#include "world/CarCollisionCheck.h"
#include "world/CarToPlayerCollisionDetection.h"
#include "world/DebrisBurst.h"
#include "world/EditorPathCreate.h"
#include "world/MoveOnEditorPath.h"
#include "world/RoamAnim1.h"
#include "world/SinkIntoGround.h"
#include "world/TrafficRoute.h"

namespace sb {
namespace {

GameObject& Root(const char* name, const char* tag) {
    GameObject& o = Engine::Get().CreateObject(name);
    o.SetTag(tag);
    return o;
}

// A solid box standing on the ground at the object's origin.
MeshRenderer& StandingBox(GameObject& o, glm::vec3 size, glm::vec4 colour) {
    const glm::vec3 centre{0, size.y / 2, 0};
    MeshRenderer& look = o.AddComponent<MeshRenderer>().Set(MeshShape::Box, colour, size);
    look.offset = centre;
    auto& box = o.AddComponent<BoxCollider>();
    box.size = size;
    box.center = centre;
    return look;
}

GameObject& Part(GameObject& parent, const char* name, glm::vec3 localPosition) {
    GameObject& o = Engine::Get().CreateObject(name, &parent.transform());
    o.transform().SetLocalPosition(localPosition);
    return o;
}

// ---- what the city is built of -------------------------------------------

GameObject& BuildBuilding() {
    GameObject& o = Root("Building", Tags::kBuilding);
    StandingBox(o, {6, 14, 6}, {0.62f, 0.6f, 0.58f, 1}).surface = MeshSurface::Facade;
    return o;
}

GameObject& BuildSmallBuilding() {
    GameObject& o = Root("SmallBuilding", Tags::kSmallBuilding);
    StandingBox(o, {4, 5, 4}, {0.78f, 0.62f, 0.48f, 1}).surface = MeshSurface::Facade;
    return o;
}

// The street surfaces: flat boxes laid on the ground, one metre square before the level
// file's scale, without colliders (the gorilla walks on the ground beneath).
GameObject& Paving(const char* name, float thickness, glm::vec4 colour) {
    GameObject& o = Engine::Get().CreateObject(name);
    MeshRenderer& look = o.AddComponent<MeshRenderer>().Set(MeshShape::Box, colour, {1, thickness, 1});
    look.offset = {0, thickness / 2, 0};
    look.surface = MeshSurface::Ground;
    return o;
}

// The asphalt is what the minimap draws as streets.
GameObject& BuildAsphalt() {
    GameObject& o = Paving("Asphalt", 0.02f, {0.3f, 0.3f, 0.32f, 1});
    o.SetTag(Tags::kRoad);
    return o;
}
GameObject& BuildPavement() { return Paving("Pavement", 0.15f, {0.66f, 0.64f, 0.6f, 1}); }
GameObject& BuildRoadMarking() { return Paving("RoadMarking", 0.035f, {0.92f, 0.92f, 0.88f, 1}); }

GameObject& BuildMissileLauncher() {
    GameObject& o = Root("MissileLauncher", Tags::kMissileLauncher);
    StandingBox(o, {3, 1.2f, 3}, {0.3f, 0.38f, 0.25f, 1});
    GameObject& tube = Part(o, "Launcher Tube", {0, 1.8f, 0});
    tube.transform().SetLocalEulerAngles({-35, 0, 0});
    tube.AddComponent<MeshRenderer>().Set(MeshShape::Cylinder, {0.25f, 0.3f, 0.2f, 1}, {0.8f, 1.2f, 0.8f});
    return o;
}

GameObject& BuildCar(const char* name, const char* tag, glm::vec4 colour) {
    GameObject& o = Root(name, tag);
    StandingBox(o, {2, 1.4f, 4}, colour);
    return o;
}

GameObject& BuildAICar() { return BuildCar("AICar", Tags::kAICar, {0.8f, 0.15f, 0.12f, 1}); }

GameObject& BuildStaticCar() { return BuildCar("StaticCar", Tags::kStaticCar, {0.35f, 0.45f, 0.7f, 1}); }

// Its path points come from the level file.
GameObject& BuildTweenCar() {
    GameObject& o = BuildCar("car", Tags::kCar, {0.95f, 0.8f, 0.15f, 1});
    o.AddComponent<TweenPath>();
    return o;
}

GameObject& BuildRoamer(const char* name, const char* tag, FigureShape figure, glm::vec4 tint) {
    GameObject& o = Root(name, tag);
    auto& look = o.AddComponent<FigureRenderer>();
    look.figure = figure;
    look.tint = tint;
    o.AddComponent<ClipAnimation>();
    auto& body = o.AddComponent<CapsuleCollider>();
    body.radius = 0.35f;
    body.height = 1.8f;
    body.center = {0, 0.9f, 0};
    auto& roam = o.AddComponent<RoamAnim1>();
    roam.Animal1 = &o;
    return o;
}

// People face the gorilla and back away from it.
GameObject& BuildHuman() {
    GameObject& o = BuildRoamer("Human", Tags::kHuman, FigureShape::Human, {0.85f, 0.7f, 0.55f, 1});
    auto* roam = o.GetComponent<RoamAnim1>();
    roam->Animal1Speed = 2;
    roam->DistanceToFind = 12;
    return o;
}

// Small creatures turn away and run once the gorilla comes near.
GameObject& BuildDinoChild() {
    GameObject& o = BuildRoamer("DinoChild3", Tags::kDinoChild3, FigureShape::Dino, {0.35f, 0.6f, 0.3f, 1});
    auto* roam = o.GetComponent<RoamAnim1>();
    roam->Animal1Speed = 3;
    roam->DistanceToFind = 15;
    roam->Is_ToFixAngle = true;
    roam->Is_Hunt = true;
    return o;
}

// ---- what smashing leaves behind -----------------------------------------

// A translucent flash of colour with a burst of particles, gone after its
// lifetime (0: whoever spawns it removes it).
GameObject& Flash(const char* name, ParticleEffect burst, glm::vec4 colour, float size, float lifetime = 0) {
    GameObject& o = Engine::Get().CreateObject(name);
    o.AddComponent<MeshRenderer>().Set(MeshShape::Sphere, colour, glm::vec3(size)).surface = MeshSurface::Translucent;
    o.AddComponent<ParticleEmitter>().effect = burst;
    if (lifetime > 0) Destroy(&o, lifetime);
    return o;
}

GameObject& BuildElectricDamageEffect() {
    return Flash("ElectricDamageEffect", ParticleEffect::Sparks, {0.55f, 0.9f, 1, 0.45f}, 1.2f, 0.6f);
}
GameObject& BuildBasicHitExp() { return Flash("basicHitExp", ParticleEffect::Debris, {1, 1, 0.85f, 0.4f}, 1.6f, 0.3f); }
GameObject& BuildDestructionEffect() {
    return Flash("DestructionEffect", ParticleEffect::Blast, {1, 0.6f, 0.2f, 0.35f}, 4, 1.2f);
}

// Where the leap lands: dust rolling out over the ground.
GameObject& BuildSpecialEffectParticle() {
    GameObject& o = Engine::Get().CreateObject("SpecialEffectParticle");
    o.AddComponent<ParticleEmitter>().effect = ParticleEffect::GroundImpact;
    Destroy(&o, 1.5f);
    return o;
}

constexpr float kRubbleLifetime = 20;
constexpr float kCollapseSeconds = 1.4f;

constexpr float kChunkLifetime = 6;

// A lump of a smashed building: it flies, lands, comes to rest and goes.
GameObject& BuildDebrisChunk() {
    GameObject& o = Engine::Get().CreateObject("DebrisChunk");
    const glm::vec3 size{0.8f, 0.55f, 0.65f};
    o.AddComponent<MeshRenderer>().Set(MeshShape::Box, {0.52f, 0.49f, 0.46f, 1}, size);
    o.AddComponent<BoxCollider>().size = size;
    o.AddComponent<Rigidbody>().mass = 30;
    Destroy(&o, kChunkLifetime);
    return o;
}

// A heap of rubble where a building stood, thrown lumps and dust and chips
// about it.  A large building does not vanish at once: its shell sinks into
// the ground in the cloud.
GameObject& Rubble(const char* name, glm::vec3 size, int lumps) {
    GameObject& o = Engine::Get().CreateObject(name);
    o.AddComponent<MeshRenderer>().Set(MeshShape::Box, {0.4f, 0.38f, 0.36f, 1}, size).offset = {0, size.y / 2, 0};
    o.AddComponent<ParticleEmitter>().effect = ParticleEffect::GroundImpact;
    auto& burst = o.AddComponent<DebrisBurst>();
    burst.chunk = {"DebrisChunk"};
    burst.count = lumps;
    burst.spread = size.x / 3;
    GameObject& chips = Part(o, "Chips", {0, size.y, 0});
    chips.AddComponent<ParticleEmitter>().effect = ParticleEffect::Debris;
    Destroy(&o, kRubbleLifetime);
    return o;
}

GameObject& BuildDummyBuilding() {
    GameObject& o = Rubble("DummyBuilding", {7, 1.5f, 7}, 10);
    GameObject& shell = Part(o, "Collapsing Shell", {0, 0, 0});
    const glm::vec3 size{6, 14, 6};
    MeshRenderer& walls = shell.AddComponent<MeshRenderer>().Set(MeshShape::Box, {0.62f, 0.6f, 0.58f, 1}, size);
    walls.offset = {0, size.y / 2, 0};
    walls.surface = MeshSurface::Facade;
    auto& sink = shell.AddComponent<SinkIntoGround>();
    sink.depth = size.y;
    sink.seconds = kCollapseSeconds;
    return o;
}
GameObject& BuildSmallDummyBuilding() { return Rubble("smallDummyBuilding", {4.5f, 0.8f, 4.5f}, 5); }

// ---- what fights back --------------------------------------------------------

// A gun turret guards its spot: a squat base the gorilla can smash like a
// launcher, and a swivelling head whose barrel fires homing shots at it.
GameObject& BuildGunTurret() {
    GameObject& o = Root("GunTurret", Tags::kMissileLauncher);
    StandingBox(o, {2.4f, 1.2f, 2.4f}, {0.32f, 0.34f, 0.3f, 1});
    GameObject& swivel = Part(o, "Swivel", {0, 1.2f, 0});
    swivel.AddComponent<MeshRenderer>().Set(MeshShape::Cylinder, {0.42f, 0.44f, 0.4f, 1}, {1.4f, 0.3f, 1.4f}).offset =
        {0, 0.3f, 0};
    GameObject& barrel = Part(swivel, "Barrel", {0, 0.35f, 0.9f});
    barrel.AddComponent<MeshRenderer>().Set(MeshShape::Box, {0.15f, 0.15f, 0.15f, 1}, {0.25f, 0.25f, 1.6f});
    GameObject& muzzle = Part(swivel, "Muzzle", {0, 0.35f, 1.8f});
    auto& gun = o.AddComponent<Turret>();
    gun.enemyTag = Tags::kPlayer;
    gun.bulletTemplate = {"TurretBullet"};
    gun.partToRotate = &swivel;
    gun.firePoint = &muzzle;
    return o;
}

GameObject& BuildTurretBullet() {
    GameObject& o = Engine::Get().CreateObject("TurretBullet");
    o.AddComponent<MeshRenderer>().Set(MeshShape::Sphere, {1, 0.85f, 0.3f, 1}, glm::vec3(0.3f));
    o.AddComponent<Bullet>().impactEffect = {"BulletImpact"};
    return o;
}

// Hit effects are removed by whatever spawns them.
GameObject& BuildBulletImpact() { return Flash("BulletImpact", ParticleEffect::Sparks, {1, 0.7f, 0.2f, 0.9f}, 0.8f); }
GameObject& BuildBodyHitFX() { return Flash("BodyHitFX", ParticleEffect::Sparks, {0.75f, 0.1f, 0.1f, 0.9f}, 0.5f); }
GameObject& BuildGroundHitFX() {
    return Flash("GroundHitFX", ParticleEffect::GroundImpact, {0.55f, 0.5f, 0.42f, 0.9f}, 0.4f);
}

constexpr float kStrayShotLifetime = 3;  // a shot into the sky strikes nothing

GameObject& BuildEnemyBullet() {
    GameObject& o = Engine::Get().CreateObject("EnemyBullet");
    o.AddComponent<MeshRenderer>().Set(MeshShape::Capsule, {1, 0.9f, 0.5f, 1}, {0.08f, 0.2f, 0.08f});
    auto& shot = o.AddComponent<EnemyBullet>();
    shot.GroundHitFX = {"GroundHitFX"};
    shot.BodyHitFX = {"BodyHitFX"};
    Destroy(&o, kStrayShotLifetime);
    return o;
}

const glm::vec4 kUniform{0.3f, 0.38f, 0.22f, 1};

// A soldier stands its ground and shoots at the gorilla until the level is
// won.  It is one of the people the gorilla smashes; shots that hit it can
// kill it too, leaving a ragdoll whose parts take the soldier's pose.
GameObject& BuildSoldier() {
    GameObject& o = Root("Soldier", Tags::kHuman);
    auto& look = o.AddComponent<FigureRenderer>();
    look.figure = FigureShape::Human;
    look.tint = kUniform;
    auto& body = o.AddComponent<CapsuleCollider>();
    body.radius = 0.35f;
    body.height = 1.8f;
    body.center = {0, 0.9f, 0};
    Part(o, "Torso", {0, 1.2f, 0});
    Part(o, "Head", {0, 1.7f, 0});
    GameObject& muzzle = Part(o, "Muzzle", {0.2f, 1.45f, 0.7f});
    auto& soldier = o.AddComponent<ShooterKitSoldier>();
    soldier.sightRange = 25;
    soldier.spreadDegrees = 1.5f;
    soldier.projectile = {"EnemyBullet"};
    soldier.muzzle = &muzzle;
    o.AddComponent<SoldierCeasefire>();
    o.AddComponent<DamageManager>().deadbody = {{"SoldierRagdoll"}};
    return o;
}

GameObject& RagdollPart(GameObject& ragdoll, const char* name, glm::vec3 at, float mass) {
    GameObject& part = Part(ragdoll, name, at);
    part.AddComponent<Rigidbody>().mass = mass;
    return part;
}

GameObject& BuildSoldierRagdoll() {
    GameObject& o = Engine::Get().CreateObject("SoldierRagdoll");
    GameObject& torso = RagdollPart(o, "Torso", {0, 1.2f, 0}, 50);
    torso.AddComponent<BoxCollider>().size = {0.5f, 0.8f, 0.3f};
    torso.AddComponent<MeshRenderer>().Set(MeshShape::Box, kUniform, {0.5f, 0.8f, 0.3f});
    GameObject& head = RagdollPart(o, "Head", {0, 1.7f, 0}, 5);
    head.AddComponent<SphereCollider>().radius = 0.15f;
    head.AddComponent<MeshRenderer>().Set(MeshShape::Sphere, {0.85f, 0.7f, 0.55f, 1}, glm::vec3(0.3f));
    return o;
}

// ---- traffic ------------------------------------------------------------------

// A traffic car drives its route on a kinematic body, so its front trigger
// rides along; the trigger starts past the bumper and above the road, so it
// sees only what is ahead.  Root, body, front: the front trigger finds the
// car's driver two levels up.
GameObject& BuildTrafficCar() {
    GameObject& o = Root("TrafficCar", Tags::kAICar);
    auto& rig = o.AddComponent<Rigidbody>();
    rig.isKinematic = true;
    rig.useGravity = false;
    auto& shape = o.AddComponent<BoxCollider>();
    shape.size = {2, 1.4f, 4};
    shape.center = {0, 0.7f, 0};
    o.AddComponent<MoveOnEditorPath>();
    o.AddComponent<CarToPlayerCollisionDetection>();
    GameObject& body = Part(o, "Body", {0, 0, 0});
    body.AddComponent<MeshRenderer>().Set(MeshShape::Box, {0.2f, 0.45f, 0.8f, 1}, {2, 1.1f, 4}).offset = {0, 0.55f, 0};
    body.AddComponent<CarBodyCollisionCheck>();
    GameObject& cabin = Part(body, "Cabin", {0, 1.1f, -0.3f});
    cabin.AddComponent<MeshRenderer>().Set(MeshShape::Box, {0.75f, 0.85f, 0.95f, 1}, {1.7f, 0.6f, 2}).offset =
        {0, 0.3f, 0};
    GameObject& front = Part(body, "Front", {0, 0.8f, 4.6f});
    auto& ahead = front.AddComponent<BoxCollider>();
    ahead.isTrigger = true;
    ahead.size = {1.8f, 1.2f, 5};
    front.AddComponent<CarCollisionCheck>();
    return o;
}

// A ring of road with one car, for trying traffic out; level files give each
// route its own points, cars and speed.
GameObject& BuildTrafficRoute() {
    GameObject& o = Engine::Get().CreateObject("TrafficRoute");
    o.AddComponent<EditorPathCreate>();
    auto& route = o.AddComponent<TrafficRoute>();
    route.points = {{0, 0, -20}, {0, 0, 20}, {6, 0, 20}, {6, 0, -20}};
    route.car = {"TrafficCar"};
    return o;
}

// ---- the gorilla -----------------------------------------------------------

// The smash hit-box reaches from just in front of the gorilla's chest to
// three units ahead, as wide and as tall as the gorilla.  Its own kinematic
// body keeps its contacts apart from the gorilla's.
GameObject& AddHitBox(GameObject& gorilla) {
    GameObject& box = Part(gorilla, "AttackCollider", {0, 0, 0});
    box.SetTag(Tags::kPlayerCol);
    auto& body = box.AddComponent<Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    auto& shape = box.AddComponent<BoxCollider>();
    shape.size = {3.2f, 3.2f, 2.7f};
    shape.center = {0, 1.5f, 1.75f};
    auto& smash = box.AddComponent<attackCollider>();
    smash.ElectricDamageEffect = {"ElectricDamageEffect"};
    smash.basicHitExp = {"basicHitExp"};
    box.SetActive(false);
    return box;
}

GameObject& AddSpecialCamera(GameObject& gorilla) {
    // Far enough back and level enough to keep the whole leap in the picture.
    GameObject& cam = Part(gorilla, "CameraTR", {0, 9, -16});
    cam.transform().SetLocalEulerAngles({15, 0, 0});
    cam.AddComponent<Camera>().depth = 1;
    cam.AddComponent<Animator>();
    cam.SetActive(false);
    return cam;
}

GameObject& AddBoomEffect(GameObject& gorilla) {
    // Shown when the leap lands: a shock wave races out over the ground and a
    // fiery ring of dust rolls after it; both are translucent.
    GameObject& boom = Part(gorilla, "boomeffect", {0, 0.3f, 0});
    boom.AddComponent<ParticleEmitter>().effect = ParticleEffect::ShockWave;
    Part(boom, "Fire Ring", {0, 0, 0}).AddComponent<ParticleEmitter>().effect = ParticleEffect::Blast;
    boom.SetActive(false);
    return boom;
}

GameObject& BuildGorilla() {
    GameObject& o = Root("Gorilla", Tags::kPlayer);
    auto& body = o.AddComponent<Rigidbody>();
    body.mass = 400;
    body.SetConstraints(RigidbodyConstraints::FreezeRotation);
    // As broad and tall as the drawn gorilla, so it stops at walls instead of
    // walking into them.
    auto& shape = o.AddComponent<CapsuleCollider>();
    shape.radius = 1.2f;
    shape.height = 4.4f;
    shape.center = {0, 2.2f, 0};
    auto& animator = o.AddComponent<Animator>();
    animator.UseCreatureStates();

    GameObject& skin = Part(o, "GorillaSkin", {0, 0, 0});
    auto& figure = skin.AddComponent<FigureRenderer>();
    figure.figure = FigureShape::Gorilla;
    figure.scale = 1.5f;
    // The follow camera looks at a point on the street ahead, so the gorilla stands in the
    // lower third of the picture with the way ahead open above it.
    Part(o, "CamLookAt", {0, 1.5f, 12});

    auto& creature = o.AddComponent<PlayerManager>();
    creature.animator = &animator;
    creature.GorillaSkin = &skin;
    creature.GorillaMat.assign(CreatureSkins::kSkins.begin(), CreatureSkins::kSkins.end());
    creature.AttackCollider = &AddHitBox(o);
    creature.CameraTR = &AddSpecialCamera(o);
    creature.boomeffect = &AddBoomEffect(o);
    creature.DummyBuilding = {"DummyBuilding"};
    creature.smallDummyBuilding = {"smallDummyBuilding"};
    creature.DestructionEffect = {"DestructionEffect"};
    creature.ElectricDamageEffect = {"ElectricDamageEffect"};
    creature.SpecialEffectParticle = {"SpecialEffectParticle"};
    creature.gorillaPower = 100;
    creature.power = 900;
    creature.redius = 14;
    creature.upforce = 3;
    return o;
}

}  // namespace

void RegisterCityTemplates() {
    Templates::Register("Asphalt", BuildAsphalt);
    Templates::Register("Pavement", BuildPavement);
    Templates::Register("RoadMarking", BuildRoadMarking);
    Templates::Register("Building", BuildBuilding);
    Templates::Register("SmallBuilding", BuildSmallBuilding);
    Templates::Register("MissileLauncher", BuildMissileLauncher);
    Templates::Register("AICar", BuildAICar);
    Templates::Register("StaticCar", BuildStaticCar);
    Templates::Register("car", BuildTweenCar);
    Templates::Register("Human", BuildHuman);
    Templates::Register("DinoChild3", BuildDinoChild);
    Templates::Register("ElectricDamageEffect", BuildElectricDamageEffect);
    Templates::Register("basicHitExp", BuildBasicHitExp);
    Templates::Register("DestructionEffect", BuildDestructionEffect);
    Templates::Register("SpecialEffectParticle", BuildSpecialEffectParticle);
    Templates::Register("DebrisChunk", BuildDebrisChunk);
    Templates::Register("DummyBuilding", BuildDummyBuilding);
    Templates::Register("smallDummyBuilding", BuildSmallDummyBuilding);
    Templates::Register("Player", BuildGorilla);
    Templates::Register("GunTurret", BuildGunTurret);
    Templates::Register("TurretBullet", BuildTurretBullet);
    Templates::Register("BulletImpact", BuildBulletImpact);
    Templates::Register("BodyHitFX", BuildBodyHitFX);
    Templates::Register("GroundHitFX", BuildGroundHitFX);
    Templates::Register("EnemyBullet", BuildEnemyBullet);
    Templates::Register("Soldier", BuildSoldier);
    Templates::Register("SoldierRagdoll", BuildSoldierRagdoll);
    Templates::Register("TrafficCar", BuildTrafficCar);
    Templates::Register("TrafficRoute", BuildTrafficRoute);
}

}  // namespace sb
