// Console commands for watching a level again, as the result panel's REPLAY
// button, the 2x key and Esc do it in the window:
//   replay watch           watch the running level's recording from its start
//   replay speed 1|2       play it at 1x or 2x
//   replay skip            run the rest at once and come back (Esc)
//   replay wait [SECONDS]  run frames until the watch is over (600 s at most when not given)
//   replay check           fails unless the last watch ended where the level did, store included
//   replay status          prints what is recorded and watched
#include <cmath>

#include "platform/console/Console.h"
#include "platform/engine/Scenes.h"
#include "platform/replay/RegisterReplay.h"
#include "platform/replay/Rewatch.h"
#include "platform/replay/StateDigest.h"
#include "platform/replay/Take.h"

namespace sb::replay {
namespace {

using console::BadScript;
using console::Failed;
using console::Host;
using console::Ok;
using console::Reply;
using console::Word;

constexpr const char* kUsage = "replay watch | replay speed 1|2 | replay skip | replay wait [SECONDS] | replay check | replay status";
constexpr float kDefaultWaitSeconds = 600;
constexpr float kMaxWaitSeconds = 24 * 3600;

Reply Watch(Host& host) {
    Rewatch& rewatch = Rewatch::Get();
    if (rewatch.watching()) return Failed("already watching " + rewatch.take()->start().scene);
    if (!rewatch.CanWatch())
        return Failed("there is no whole recording of " + SceneManager::GetActiveScene().name + " to watch");
    rewatch.Request();
    host.runFrame();  // watching begins after the frame that asked
    return rewatch.watching() ? Ok() : Failed("the watch did not begin (see the log)");
}

Reply Speed(const std::vector<Word>& a) {
    if (a.size() != 2 || (a[1].head != "1" && a[1].head != "2")) return BadScript("replay speed 1|2");
    Rewatch& rewatch = Rewatch::Get();
    if (!rewatch.watching()) return Failed("replay speed: nothing is being watched");
    rewatch.SetSpeed(a[1].head == "1" ? 1 : 2);
    return Ok();
}

Reply Wait(const std::vector<Word>& a, Host& host) {
    float seconds = kDefaultWaitSeconds;
    if (a.size() > 2) return BadScript("replay wait [SECONDS]");
    if (a.size() == 2) {
        console::PathResult v = console::ParseValue(a[1]);
        if (v.outcome != console::Outcome::Ok || !v.value.IsNumber() || v.value.Is<bool>() ||
            !(v.value.AsFloat() >= 0 && v.value.AsFloat() <= kMaxWaitSeconds))
            return BadScript("replay wait [SECONDS], SECONDS from 0 to " + std::to_string(static_cast<int>(kMaxWaitSeconds)));
        seconds = v.value.AsFloat();
    }
    Rewatch& rewatch = Rewatch::Get();
    const int frames = static_cast<int>(std::ceil(seconds * 60));
    for (int n = 0; n < frames && rewatch.watching(); ++n) host.runFrame();
    if (rewatch.watching()) return Failed("the watch still runs after " + std::to_string(static_cast<int>(seconds)) + " s");
    return Ok();
}

Reply Check() {
    const std::optional<Rewatch::Outcome>& last = Rewatch::Get().lastWatch();
    if (!last) return Failed("no watch has ended yet");
    if (last->played != last->watched)
        return Failed("the watched " + last->scene + " ended in state " + DigestText(last->watched) + ", the level in " +
                      DigestText(last->played));
    if (!last->storeKept) return Failed("the store did not come back as it was before watching");
    return Ok();
}

Reply Status(Host& host) {
    const Rewatch& rewatch = Rewatch::Get();
    const Take* take = rewatch.take();
    std::string line = "replay: ";
    if (rewatch.watching())
        line += "watching " + take->start().scene + " at " + std::to_string(rewatch.speed()) + "x, " +
                std::to_string(static_cast<int>(rewatch.progress() * 100)) + " %" + (rewatch.skipping() ? ", skipping" : "");
    else if (take)
        line += take->start().scene + " recorded, " + std::to_string(take->frames()) + " frames" +
                (take->overflowed() ? " (too long to watch)" : "");
    else
        line += "nothing recorded";
    Print(host, line);
    return Ok();
}

Reply ReplayCommand(const std::vector<Word>& a, Host& host) {
    const std::string verb = a.empty() ? "" : a[0].head;
    const bool alone = a.size() == 1;
    if (verb == "watch" && alone) return Watch(host);
    if (verb == "speed") return Speed(a);
    if (verb == "skip" && alone) {
        if (!Rewatch::Get().watching()) return Failed("replay skip: nothing is being watched");
        Rewatch::Get().SkipToEnd();
        return Ok();
    }
    if (verb == "wait") return Wait(a, host);
    if (verb == "check" && alone) return Check();
    if (verb == "status" && alone) return Status(host);
    return BadScript(kUsage);
}

}  // namespace
}  // namespace sb::replay

namespace sb {

void RegisterReplay() { console::Console::Get().Register("replay", replay::ReplayCommand, replay::kUsage); }

}  // namespace sb
