// The object templates of the city levels: one for each kind of thing the
// gorilla can smash (registered under its tag, so level files and console
// scripts can place them), the gorilla itself ("Player"), and the effects and
// collapsed replacements that smashing leaves behind, which clear themselves.
#include <glm/vec4.hpp>

#include "gameplay/PlayerManager.h"
#include "gameplay/Tags.h"
#include "gameplay/attackCollider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Templates.h"
#include "platform/packages/Animator.h"
#include "platform/packages/ClipAnimation.h"
#include "platform/packages/TweenPath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "world/RoamAnim1.h"

namespace sb {
namespace {

GameObject& Root(const char* name, const char* tag) {
    GameObject& o = Engine::Get().CreateObject(name);
    o.SetTag(tag);
    return o;
}

// A solid box standing on the ground at the object's origin.
void StandingBox(GameObject& o, glm::vec3 size, glm::vec4 colour) {
    const glm::vec3 centre{0, size.y / 2, 0};
    o.AddComponent<MeshRenderer>().Set(MeshShape::Box, colour, size).offset = centre;
    auto& box = o.AddComponent<BoxCollider>();
    box.size = size;
    box.center = centre;
}

GameObject& Part(GameObject& parent, const char* name, glm::vec3 localPosition) {
    GameObject& o = Engine::Get().CreateObject(name, &parent.transform());
    o.transform().SetLocalPosition(localPosition);
    return o;
}

// ---- what the city is built of -------------------------------------------

GameObject& BuildBuilding() {
    GameObject& o = Root("Building", Tags::kBuilding);
    StandingBox(o, {6, 14, 6}, {0.55f, 0.6f, 0.68f, 1});
    return o;
}

GameObject& BuildSmallBuilding() {
    GameObject& o = Root("SmallBuilding", Tags::kSmallBuilding);
    StandingBox(o, {4, 5, 4}, {0.78f, 0.68f, 0.52f, 1});
    return o;
}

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

GameObject& Flash(const char* name, glm::vec4 colour, float size, float lifetime) {
    GameObject& o = Engine::Get().CreateObject(name);
    o.AddComponent<MeshRenderer>().Set(MeshShape::Sphere, colour, glm::vec3(size));
    Destroy(&o, lifetime);
    return o;
}

GameObject& BuildElectricDamageEffect() { return Flash("ElectricDamageEffect", {0.4f, 0.85f, 1, 0.9f}, 1.2f, 0.6f); }
GameObject& BuildBasicHitExp() { return Flash("basicHitExp", {1, 1, 0.85f, 0.9f}, 1.6f, 0.3f); }
GameObject& BuildDestructionEffect() { return Flash("DestructionEffect", {1, 0.5f, 0.1f, 0.85f}, 4, 1.2f); }

GameObject& BuildSpecialEffectParticle() {
    GameObject& o = Engine::Get().CreateObject("SpecialEffectParticle");
    o.AddComponent<MeshRenderer>().Set(MeshShape::Cylinder, {0.55f, 0.45f, 0.3f, 0.8f}, {10, 0.1f, 10});
    Destroy(&o, 1.5f);
    return o;
}

constexpr float kRubbleLifetime = 20;

GameObject& Rubble(const char* name, glm::vec3 size) {
    GameObject& o = Engine::Get().CreateObject(name);
    o.AddComponent<MeshRenderer>().Set(MeshShape::Box, {0.4f, 0.38f, 0.36f, 1}, size).offset = {0, size.y / 2, 0};
    Destroy(&o, kRubbleLifetime);
    return o;
}

GameObject& BuildDummyBuilding() { return Rubble("DummyBuilding", {7, 1.5f, 7}); }
GameObject& BuildSmallDummyBuilding() { return Rubble("smallDummyBuilding", {4.5f, 0.8f, 4.5f}); }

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
    GameObject& cam = Part(gorilla, "CameraTR", {0, 7, -9});
    cam.transform().SetLocalEulerAngles({30, 0, 0});
    cam.AddComponent<Camera>().depth = 1;
    cam.AddComponent<Animator>();
    cam.SetActive(false);
    return cam;
}

GameObject& AddBoomEffect(GameObject& gorilla) {
    GameObject& boom = Part(gorilla, "boomeffect", {0, 0.5f, 0});
    boom.AddComponent<MeshRenderer>().Set(MeshShape::Sphere, {1, 0.55f, 0.15f, 0.6f}, glm::vec3(8));
    boom.SetActive(false);
    return boom;
}

// Five creatures to choose from, one skin each.
const glm::vec4 kSkins[] = {
    {0.18f, 0.16f, 0.15f, 1},  // black
    {0.55f, 0.55f, 0.58f, 1},  // silverback grey
    {0.45f, 0.28f, 0.15f, 1},  // brown
    {0.75f, 0.72f, 0.66f, 1},  // snow
    {0.5f, 0.12f, 0.1f, 1},    // lava red
};

GameObject& BuildGorilla() {
    GameObject& o = Root("Gorilla", Tags::kPlayer);
    auto& body = o.AddComponent<Rigidbody>();
    body.mass = 400;
    body.SetConstraints(RigidbodyConstraints::FreezeRotation);
    auto& shape = o.AddComponent<CapsuleCollider>();
    shape.radius = 0.45f;
    shape.height = 3;
    shape.center = {0, 1.5f, 0};
    auto& animator = o.AddComponent<Animator>();
    animator.UseCreatureStates();

    GameObject& skin = Part(o, "GorillaSkin", {0, 0, 0});
    auto& figure = skin.AddComponent<FigureRenderer>();
    figure.figure = FigureShape::Gorilla;
    figure.scale = 1.5f;
    Part(o, "CamLookAt", {0, 2.5f, 0});

    auto& creature = o.AddComponent<PlayerManager>();
    creature.animator = &animator;
    creature.GorillaSkin = &skin;
    creature.GorillaMat.assign(std::begin(kSkins), std::end(kSkins));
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

SB_TEMPLATE("Building", BuildBuilding)
SB_TEMPLATE("SmallBuilding", BuildSmallBuilding)
SB_TEMPLATE("MissileLauncher", BuildMissileLauncher)
SB_TEMPLATE("AICar", BuildAICar)
SB_TEMPLATE("StaticCar", BuildStaticCar)
SB_TEMPLATE("car", BuildTweenCar)
SB_TEMPLATE("Human", BuildHuman)
SB_TEMPLATE("DinoChild3", BuildDinoChild)
SB_TEMPLATE("ElectricDamageEffect", BuildElectricDamageEffect)
SB_TEMPLATE("basicHitExp", BuildBasicHitExp)
SB_TEMPLATE("DestructionEffect", BuildDestructionEffect)
SB_TEMPLATE("SpecialEffectParticle", BuildSpecialEffectParticle)
SB_TEMPLATE("DummyBuilding", BuildDummyBuilding)
SB_TEMPLATE("smallDummyBuilding", BuildSmallDummyBuilding)
SB_TEMPLATE("Player", BuildGorilla)

}  // namespace sb
