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

SB_TEMPLATE(kRubble, BuildRubble)
SB_TEMPLATE(kSmallRubble, BuildSmallRubble)
SB_TEMPLATE(kSparks, BuildSparks)
SB_TEMPLATE(kHitFlash, BuildHitFlash)
SB_TEMPLATE(kWreckage, BuildWreckage)
SB_TEMPLATE(kImpact, BuildImpact)

}  // namespace sb::testing
