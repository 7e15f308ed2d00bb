// Blood screen: the amount a hit leaves on the screen, fading away.
#include "platform/packages/BloodScreen.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/packages/PackageFrames.h"

namespace sb::BloodScreen {
namespace {
constexpr float kFadePerSecond = 0.5f;
float amount = 0;
}  // namespace

void SetAmount(float a) { amount = std::clamp(a, 0.0f, 1.0f); }
float Amount() { return amount; }
void Advance(float dt) { amount = std::max(0.0f, amount - kFadePerSecond * dt); }
void Reset() { amount = 0; }

void RegisterFrameHooks() { PackageFrames::Register({[] { Advance(Time::deltaTime()); }, Reset}); }

}  // namespace sb::BloodScreen
