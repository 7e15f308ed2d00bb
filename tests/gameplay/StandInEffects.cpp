// Effect and replacement templates for gameplay tests, each tagged with its
// own name so a test can count them.
#include "gameplay/LevelFixture.h"
#include "platform/engine/Templates.h"

namespace sb::testing {
namespace {

GameObject& Tagged(const char* name) {
    GameObject& o = Engine::Get().CreateObject(name);
    o.SetTag(name);
    return o;
}

GameObject& BuildRubble() { return Tagged(kRubble); }
GameObject& BuildSmallRubble() { return Tagged(kSmallRubble); }
GameObject& BuildSparks() { return Tagged(kSparks); }
GameObject& BuildHitFlash() { return Tagged(kHitFlash); }
GameObject& BuildWreckage() { return Tagged(kWreckage); }
GameObject& BuildImpact() { return Tagged(kImpact); }

}  // namespace

void RegisterStandInEffects() {
    Templates::Register(kRubble, BuildRubble);
    Templates::Register(kSmallRubble, BuildSmallRubble);
    Templates::Register(kSparks, BuildSparks);
    Templates::Register(kHitFlash, BuildHitFlash);
    Templates::Register(kWreckage, BuildWreckage);
    Templates::Register(kImpact, BuildImpact);
}

}  // namespace sb::testing
