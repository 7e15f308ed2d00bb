// Loose props for trying physics from the console: a crate and a ball that
// fall, roll and collide.
#include "platform/engine/Engine.h"
#include "platform/engine/Templates.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/RegisterScenes.h"

namespace sb {
namespace {

GameObject& BuildCrate() {
    GameObject& o = Engine::Get().CreateObject("Crate");
    o.AddComponent<BoxCollider>();
    o.AddComponent<Rigidbody>().mass = 10;
    o.AddComponent<MeshRenderer>().Set(MeshShape::Box, {0.6f, 0.42f, 0.2f, 1});
    return o;
}

GameObject& BuildBall() {
    GameObject& o = Engine::Get().CreateObject("Ball");
    o.AddComponent<SphereCollider>();
    o.AddComponent<Rigidbody>().mass = 5;
    o.AddComponent<MeshRenderer>().Set(MeshShape::Sphere, {0.85f, 0.2f, 0.2f, 1});
    return o;
}

}  // namespace

void RegisterPhysicsProps() {
    Templates::Register("Crate", BuildCrate);
    Templates::Register("Ball", BuildBall);
}

}  // namespace sb
