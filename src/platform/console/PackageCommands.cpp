// Console commands for the packages: `press NAME` and `axis NAME VALUE` for
// the joystick kit, `ads …` for the simulated ad services.
#include "platform/console/PackageCommands.h"

#include <cmath>

#include "platform/console/Console.h"
#include "platform/engine/Input.h"
#include "platform/packages/AdSimulation.h"
#include "platform/packages/Joystick.h"

namespace sb::console {
namespace {

Reply Press(const std::vector<Word>& a, Host&) {
    if (a.size() != 1) return BadScript("press NAME");
    Joystick::PressButton(a[0].head);
    return Ok();
}

Reply Axis(const std::vector<Word>& a, Host&) {
    if (a.size() != 2) return BadScript("axis NAME VALUE|release");
    // Tested before the axis name is checked, so a release accepts any NAME. Only the bare word
    // counts: a quoted "release" goes on to be read as a value. NAN is what gets handed over to
    // mean that no override holds.
    if (!a[1].quoted && a[1].head == "release") {  // the keys drive the axis again
        Joystick::SetAxisOverride(a[0].head, NAN);
        return Ok();
    }
    if (!Input::IsAxis(a[0].head))
        return BadScript("axis " + a[0].head + ": NAME is Horizontal, Vertical, \"Mouse X\", \"Mouse Y\" or \"Mouse ScrollWheel\"");
    PathResult v = ParseValue(a[1]);
    // The range test is a negated <= so that NaN fails it too; a NaN let through would act as a
    // release instead of a stick position. So -1, 0.25 and 1 pass while 1.5 is refused. Booleans
    // are turned away by a test of their own.
    if (v.outcome != Outcome::Ok || !v.value.IsNumber() || v.value.Is<bool>() || !(std::fabs(v.value.AsFloat()) <= 1))
        return BadScript("axis NAME VALUE: VALUE is a number from -1 to 1, as a stick gives");
    Joystick::SetAxisOverride(a[0].head, v.value.AsFloat());
    return Ok();
}

constexpr const char* kAdsUsage =
    "ads rewarded|video|both ready | ads none | ads interstitial ready|none | ads result finished|skipped|failed | "
    "ads length SECONDS";

// The setter's return value decides whether the number is in range, so its refusal and a word that
// is no number end in the same message.
Reply VideoLength(const Word& seconds) {
    PathResult v = ParseValue(seconds);
    if (v.outcome == Outcome::Ok && v.value.IsNumber() && AdSimulation::SetVideoLength(v.value.AsFloat())) return Ok();
    return BadScript("ads length SECONDS: SECONDS is a number from 0 to 60, not " + seconds.Text() +
                     "; the videos keep the length they had");
}

Reply Ads(const std::vector<Word>& a, Host&) {
    if (a.size() == 2 && a[0].head == "length") return VideoLength(a[1]);
    if (a.size() == 1 && a[0].head == "none" && AdSimulation::SetReady("none")) return Ok();
    if (a.size() == 2 && a[0].head == "interstitial" && (a[1].head == "ready" || a[1].head == "none")) {
        AdSimulation::SetInterstitialReady(a[1].head == "ready");
        return Ok();
    }
    // Has to stay below the interstitial case, or `ads interstitial ready` would reach SetReady
    // with the word interstitial. When a setter returns false here, control falls through to the
    // usage text.
    if (a.size() == 2 && a[1].head == "ready" && AdSimulation::SetReady(a[0].head)) return Ok();
    if (a.size() == 2 && a[0].head == "result" && AdSimulation::SetResult(a[1].head)) return Ok();
    return BadScript(kAdsUsage);
}

}  // namespace

void RegisterPackageCommands(Console& c) {
    c.Register("press", Press, "press NAME");
    c.Register("axis", Axis, "axis NAME VALUE|release");
    c.Register("ads", Ads, kAdsUsage);
}
}  // namespace sb::console
