// Stand-in templates for the tower-defence tests.
#include "platform/engine/Templates.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Image.h"
#include "towerdefense/TowerDefenseFixture.h"

namespace sb::testing {
namespace {

// Builds the small objects that tests spawn by name and registers their builders with Templates.
// The walker carries everything an enemy test touches, while the turrets and the effect are bare
// objects tagged with their own names so they can be found and counted.
GameObject& Tagged(const char* name, const char* tag) {
    GameObject& o = Engine::Get().CreateObject(name);
    o.SetTag(tag);
    return o;
}

GameObject& BuildWalker() {
    GameObject& o = Tagged(kWalker, "Enemy");
    auto& trigger = o.AddComponent<SphereCollider>();
    trigger.radius = 0.5f;
    trigger.isTrigger = true;
    auto& enemy = o.AddComponent<EnemyTurret>();
    enemy.deathEffect = {kPuff};
    // The bar sits on the walker itself, so damage has an Image whose fill can be read.
    enemy.healthBar = &o.AddComponent<Image>();
    o.AddComponent<EnemyMovement>();
    return o;
}

GameObject& BuildGun() { return Tagged(kGun, kGun); }
GameObject& BuildGunUpgraded() { return Tagged(kGunUpgraded, kGunUpgraded); }
GameObject& BuildPuff() { return Tagged(kPuff, kPuff); }

}  // namespace

void RegisterStandIns() {
    Templates::Register(kWalker, BuildWalker);
    Templates::Register(kGun, BuildGun);
    Templates::Register(kGunUpgraded, BuildGunUpgraded);
    Templates::Register(kPuff, BuildPuff);
}

}  // namespace sb::testing
