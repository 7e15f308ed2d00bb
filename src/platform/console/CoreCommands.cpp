/*
 * Holds the handlers of the core commands and registers each with the usage text that Help prints.
 * A handler checks its words, then acts on the engine, the input queue or the recorded events, and
 * answers with a Reply. Of the handlers here, load, frames, wait and until run game frames through
 * the host; the others act at once, so a script that wants to see the game react follows them with
 * one of those four. Malformed or out-of-range arguments are BadScript, while an unmet expectation
 * or a missing object is Failed.
 */
#include "platform/console/CoreCommands.h"

#include <cmath>

#include "platform/console/Checks.h"
#include "platform/console/Console.h"
#include "platform/console/PrefsCommands.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Templates.h"
#include "platform/render/Screenshot.h"
#include "platform/services/PlayerPrefs.h"

namespace sb::console {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr float kDefaultUntilSeconds = 30;
// The longest a script may run the game in one command: an hour of frames, far beyond any
// test, so a typo cannot hang a run for days.
constexpr int kMaxFrames = 60 * 60 * kFramesPerSecond;
// The integer division comes out even: 216000 / 60 = 3600 seconds.
constexpr float kMaxSeconds = kMaxFrames / kFramesPerSecond;
// Where a script may put the pointer (pixels, off screen allowed) and spawn an object
// (metres): far past any screen or city, short of where floats stop meaning positions.
constexpr float kMaxPointer = 100'000;
constexpr float kMaxSpawn = 1'000'000;

// A finite number (the parser refuses NaN, infinities and overflow).
bool ReadNumber(const Word& w, float& out) {
    // ParseValue also reads paths, so an argument may name a field and use its current value. Such
    // a value has not passed the parser's number checks, hence the bool and isfinite tests here.
    PathResult r = ParseValue(w);
    if (r.outcome != Outcome::Ok || !r.value.IsNumber() || r.value.Is<bool>()) return false;
    out = r.value.AsFloat();
    return std::isfinite(out);
}

// The upper bound also keeps FramesFor's cast in range: 3600 s is 216000 frames.
bool ReadSeconds(const Word& w, float& out) { return ReadNumber(w, out) && out >= 0 && out <= kMaxSeconds; }

const std::string kSecondsRange = "SECONDS from 0 to " + std::to_string(static_cast<int>(kMaxSeconds));

// Rounds up, so 0.01 s, or 0.6 frames, still runs one frame. Taking off 1e-4 first stops a product
// that rounding left just above a whole number, such as 6.0000005, from costing an extra frame; 0
// s stays at 0 frames.
int FramesFor(float seconds) { return static_cast<int>(std::ceil(seconds * kFramesPerSecond - 1e-4f)); }

void RunFrames(Host& host, int n) {
    for (int i = 0; i < n; ++i) host.runFrame();
}

// Drops the value and keeps the outcome, so a path's Failed and BadScript reach the script
// unchanged.
Reply FromPath(const PathResult& r) {
    if (r.outcome == Outcome::Ok) return Ok();
    return {r.outcome, r.message};
}

Reply Load(const std::vector<Word>& a, Host& host) {
    if (a.size() != 1) return BadScript("load SCENE");
    // Looked up first, so an unknown name is answered before any frame runs.
    if (!SceneCatalogue::Find(a[0].head)) return BadScript("no scene named " + a[0].head + " in the build");
    SceneManager::LoadScene(a[0].head);
    host.runFrame();  // a load takes effect at the end of a frame,
    host.runFrame();  // and the scene's components start in the next
    return Ok();
}

Reply Frames(const std::vector<Word>& a, Host& host) {
    // Read as an integer: through a float, 60000001 would be 60000000.
    const PathResult n = a.size() == 1 ? ParseValue(a[0]) : PathResult{};
    // The word count is tested first because n is an empty placeholder when it is wrong. 10.0 is
    // refused, being a float, and so are digits too large for an int, which also parse as a float.
    if (a.size() != 1 || n.outcome != Outcome::Ok || !n.value.Is<int>() || n.value.AsInt() < 0 ||
        n.value.AsInt() > kMaxFrames)
        return BadScript("frames N, a whole number from 0 to " + std::to_string(kMaxFrames) + " (an hour)");
    RunFrames(host, n.value.AsInt());
    return Ok();
}

Reply WaitSeconds(const std::vector<Word>& a, Host& host) {
    float s = 0;
    if (a.size() != 1 || !ReadSeconds(a[0], s)) return BadScript("wait " + kSecondsRange);
    RunFrames(host, FramesFor(s));
    return Ok();
}

Reply Expect(const std::vector<Word>& a, Host&) {
    if (a.empty()) return BadScript("expect CHECK");
    // These words select a special form only when unquoted, so an object that happens to be called
    // "log" can still be checked by its quoted name.
    const std::string& first = a[0].head;
    if (!a[0].quoted && (first == "log" || first == "sound" || first == "music" || first == "music-stop" ||
                         first == "link" || first == "ad"))
        return ExpectRecorded(a, true);
    // The leading word is cut off, so ExpectRecorded gets the same word layout with and without
    // "no".
    if (!a[0].quoted && first == "no") return ExpectRecorded({a.begin() + 1, a.end()}, false);
    if (!a[0].quoted && first == "pref") return ExpectPref({a.begin() + 1, a.end()});
    CheckResult r = EvaluateCheck(a);
    if (r.outcome == Outcome::Ok) return Ok();
    // For a check that makes no sense, actual carries the reason instead of a value.
    if (r.outcome == Outcome::BadScript) return BadScript(r.actual);
    return Failed("expected " + r.expected + ", got " + r.actual);
}

Reply Until(const std::vector<Word>& a, Host& host) {
    std::vector<Word> check = a;
    float seconds = kDefaultUntilSeconds;
    // A trailing number after a complete check is the time limit.
    const bool hasLimit = (check.size() == 4 || check.size() == 6 ||
                           (check.size() == 3 && !check[0].quoted && check[0].head == "scene"));
    // A check is 3 words (PATH OP VALUE), 5 (count tag TAG OP VALUE) or 2 (scene NAME), so a limit
    // makes it 4, 6 or 3. In `until scene Menu 5` the 5 is read as seconds and popped, leaving
    // `scene Menu` to evaluate.
    if (hasLimit) {
        if (!ReadSeconds(check.back(), seconds)) return BadScript("until CHECK [" + kSecondsRange + "]");
        check.pop_back();
    }
    const int limit = FramesFor(seconds);
    CheckResult r;
    // The check comes before the first frame and again after each one, so a condition that already
    // holds costs no time. A limit of 1 s runs at most 60 frames and checks 61 times; a limit of 0
    // checks once and runs none.
    for (int frame = 0;; ++frame) {
        r = EvaluateCheck(check);
        if (r.outcome == Outcome::Ok) return Ok();
        // Ends the wait at once, as more frames cannot mend a line that makes no sense.
        if (r.outcome == Outcome::BadScript) return BadScript(r.actual);
        if (frame >= limit) break;
        host.runFrame();
    }
    return Failed("expected " + r.expected + " within " + std::to_string(static_cast<int>(seconds)) +
                  " s, got " + r.actual);
}

// Reads the operation arguments a[1…].
PathResult ReadArguments(const std::vector<Word>& a, std::vector<Value>& args) {
    // Starts at 1 because a[0] is the call's target. The first argument that cannot be read ends
    // the loop, and its failure becomes the command's answer.
    for (size_t i = 1; i < a.size(); ++i) {
        PathResult v = ParseValue(a[i]);
        if (v.outcome != Outcome::Ok) return v;
        args.push_back(v.value);
    }
    // A default PathResult is Ok; the values themselves went out through args.
    return {};
}

// The call as it was written, to print its result after.
std::string Joined(const std::vector<Word>& a) {
    std::string line;
    for (const Word& w : a) line += (line.empty() ? "" : " ") + w.Text();
    return line;
}

// `call Globals.GetMaterialID Glass`: a static function, its result printed.
Reply CallStatic(const StaticFunction& function, const std::vector<Word>& a, Host& host) {
    std::vector<Value> args;
    if (PathResult read = ReadArguments(a, args); read.outcome != Outcome::Ok) return FromPath(read);
    // The arity is settled before the call, since the function receives a plain vector of any
    // length.
    if (static_cast<int>(args.size()) != function.arity)
        return BadScript(a[0].head + " takes " + std::to_string(function.arity) + " argument(s)");
    const Value result = function.call(args);
    Print(host, Joined(a) + " = " + result.ToText());
    return Ok();
}

Reply Call(const std::vector<Word>& a, Host& host) {
    if (a.empty()) return BadScript("call TARGET.OP [ARGS]");
    // Static functions are looked up by the whole dotted word, before it is split into a target
    // and an operation. A quoted word names an object and skips this.
    if (const StaticFunction* function = a[0].quoted ? nullptr : StaticFunctions::Find(a[0].head))
        return CallStatic(*function, a, host);
    // Cut down on a copy, so that a[0] keeps the full text for the messages and for Joined.
    Word target = a[0];
    std::string& text = target.quoted ? target.tail : target.head;
    const size_t dot = text.rfind('.');
    // For a quoted name the dot must not be the first character of the tail: "Ball".Jump would
    // leave the object itself as target, and operations belong to components, as in
    // "Ball".TYPE.Jump.
    if (dot == std::string::npos || (dot == 0 && target.quoted)) return BadScript("call TARGET.OP [ARGS]");
    const std::string op = text.substr(dot + 1);
    text.erase(dot);
    PathResult resolved = ReadPath(target);
    if (resolved.outcome != Outcome::Ok) return FromPath(resolved);
    Behaviour* component = resolved.value.AsComponent();
    if (!component) return BadScript(a[0].Text() + " does not name a component");
    std::vector<Value> args;
    // Arguments are read before the lookup, which needs their number.
    if (PathResult read = ReadArguments(a, args); read.outcome != Outcome::Ok) return FromPath(read);
    const OperationInfo* info = component->Type().FindOperation(op, static_cast<int>(args.size()));
    if (!info) return BadScript(component->Type().name + " has no operation " + op);
    // Compared again although the lookup was given the count, so a mismatch is reported before
    // RangeRefusal and call see the arguments.
    if (static_cast<int>(args.size()) != info->arity)
        return BadScript(component->Type().name + "." + op + " takes " + std::to_string(info->arity) + " argument(s)");
    if (const std::string refusal = info->RangeRefusal(args); !refusal.empty())
        return BadScript(component->Type().name + "." + op + ": " + refusal);
    const std::optional<Value> result = info->call(*component, args);
    // An empty optional means the arguments could not be fitted to the operation; one without a
    // return value still gives a filled optional, and info->returns decides whether it is printed.
    if (!result) return BadScript("the arguments do not fit " + component->Type().name + "." + op);
    if (info->returns) Print(host, Joined(a) + " = " + result->ToText());
    return Ok();
}

Reply Set(const std::vector<Word>& a, Host&) {
    if (a.size() != 2) return BadScript("set PATH VALUE");
    // The value is read before the write, so a path as VALUE copies what it holds now; the two are
    // not linked afterwards.
    PathResult v = ParseValue(a[1]);
    if (v.outcome != Outcome::Ok) return FromPath(v);
    return FromPath(WritePath(a[0], v.value));
}

Reply Get(const std::vector<Word>& a, Host& host) {
    if (a.empty()) return BadScript("get PATH");
    Value v;
    // IsCount guards the word accesses in ReadCount. Exactly three words are asked for, as a get
    // has no OP or VALUE after them.
    if (a.size() == 3 && IsCount(a)) {
        PathResult r = ReadCount(a);
        if (r.outcome != Outcome::Ok) return FromPath(r);
        v = r.value;
    } else if (a.size() == 1 && a[0].head == "scene") {
        v = SceneManager::GetActiveScene().name;
    } else {
        PathResult r = ReadPath(a[0]);
        if (r.outcome != Outcome::Ok) return FromPath(r);
        v = r.value;
    }
    std::string path;
    // Text puts the quotes back, so the printed left side reads as it was given.
    for (size_t i = 0; i < a.size(); ++i) path += (i ? " " : "") + a[i].Text();
    Print(host, path + " = " + v.ToText());
    return Ok();
}

Reply Key(const std::vector<Word>& a, Host&) {
    if (a.size() != 2 || (a[1].head != "down" && a[1].head != "up")) return BadScript("key NAME down|up");
    // Queues one change of state, so a full key press takes a down and an up, with frames run
    // between them if the game is to see the key held.
    Input::QueueKey(a[0].head, a[1].head == "down");
    return Ok();
}

Reply Pointer(const std::vector<Word>& a, Host&) {
    float x = 0, y = 0, button = 0;
    // The size tests stand first so that the words read after them exist. Without a fourth word,
    // button keeps its 0.
    if (a.size() < 3 || a.size() > 4 || !ReadNumber(a[0], x) || !ReadNumber(a[1], y) ||
        (a.size() == 4 && !ReadNumber(a[3], button)))
        return BadScript("pointer X Y down|up|move [BUTTON]");
    if (std::fabs(x) > kMaxPointer || std::fabs(y) > kMaxPointer)
        return BadScript("pointer X Y: each from -" + std::to_string(static_cast<int>(kMaxPointer)) + " to " +
                         std::to_string(static_cast<int>(kMaxPointer)) + " pixels");
    // The button arrives as a float, so 1.5 has to be refused here before the cast would turn it
    // into 1.
    if (button < 0 || button > 2 || std::trunc(button) != button) return BadScript("pointer BUTTON: 0, 1 or 2");
    Input::PointerAction action;
    if (a[2].head == "down") action = Input::PointerAction::Down;
    else if (a[2].head == "up") action = Input::PointerAction::Up;
    else if (a[2].head == "move") action = Input::PointerAction::Move;
    else return BadScript("pointer X Y down|up|move [BUTTON]");
    Input::QueuePointer({x, y}, action, static_cast<int>(button));
    return Ok();
}

Reply Wheel(const std::vector<Word>& a, Host&) {
    float notches = 0;
    // Takes fractions and negative numbers too; only a value that is not finite is refused.
    if (a.size() != 1 || !ReadNumber(a[0], notches)) return BadScript("wheel NOTCHES");
    Input::QueueWheel(notches);
    return Ok();
}

Reply Spawn(const std::vector<Word>& a, Host&) {
    glm::vec3 p;
    // The word count is tested before a[1] to a[3] are read. A fifth word is the new object's
    // name.
    if ((a.size() != 4 && a.size() != 5) || !ReadNumber(a[1], p.x) || !ReadNumber(a[2], p.y) || !ReadNumber(a[3], p.z))
        return BadScript("spawn TEMPLATE X Y Z [NAME]");
    if (std::fabs(p.x) > kMaxSpawn || std::fabs(p.y) > kMaxSpawn || std::fabs(p.z) > kMaxSpawn)
        return BadScript("spawn X Y Z: each from -" + std::to_string(static_cast<int>(kMaxSpawn)) + " to " +
                         std::to_string(static_cast<int>(kMaxSpawn)) + " metres");
    if (!Templates::Exists(a[0].head)) return BadScript("no template named " + a[0].head);
    // The quaternion is written w first, so 1, 0, 0, 0 is no rotation.
    GameObject* o = Instantiate(a[0].head, p, glm::quat(1, 0, 0, 0));
    if (o && a.size() == 5) o->SetName(a[4].head);
    return Ok();
}

Reply Add(const std::vector<Word>& a, Host&) {
    if (a.size() != 2) return BadScript("add \"NAME\" TYPE");
    GameObject* o = Engine::Get().FindIncludingInactive(a[0].head);
    // A missing object is Failed, while an unknown type below is BadScript: the object may exist
    // at another time, the type will not.
    if (!o) return Failed("no object named \"" + a[0].head + "\"");
    const TypeInfo* type = TypeRegistry::Find(a[1].head);
    // A type can be registered without a create function; it can then be found in paths but not
    // added.
    if (!type || !type->create) return BadScript("no component type " + a[1].head);
    o->AddComponent(*type);
    return Ok();
}

Reply DestroyObject(const std::vector<Word>& a, Host&) {
    if (a.size() != 1) return BadScript("destroy \"NAME\"");
    // Inactive objects are found too, so one that has been switched off can still be destroyed.
    GameObject* o = Engine::Get().FindIncludingInactive(a[0].head);
    if (!o) return Failed("no object named \"" + a[0].head + "\"");
    Destroy(o);
    return Ok();
}

Reply Clear(const std::vector<Word>& a, Host&) {
    if (!a.empty()) return BadScript("clear");
    ClearRecorded();
    return Ok();
}

Reply Screenshot(const std::vector<Word>& a, Host& host) {
    if (a.size() != 1) return BadScript("screenshot FILE");
    // Checked before the window, so a refused file name is reported in a headless run as well.
    if (const std::string refusal = render::ScreenshotRefusal(a[0].head); !refusal.empty()) return BadScript(refusal);
    // The function is tested before it is called, as calling an empty std::function throws. Having
    // no window only prints a note and still answers Ok, which lets one script run with and
    // without a display.
    if (!host.screenshot || !host.screenshot(a[0].head)) Print(host, "screenshot " + a[0].head + ": needs a window, skipped");
    return Ok();
}

}  // namespace

// Called while the Console is being constructed, so it works through the reference it is given.
// Register overwrites, so a name used twice keeps the later command. The usage texts here serve
// Help, while the handlers spell out their own in refusals; a changed form needs both edited.
void RegisterCoreCommands(Console& c) {
    c.Register("load", Load, "load SCENE");
    c.Register("frames", Frames, "frames N");
    c.Register("wait", WaitSeconds, "wait SECONDS");
    c.Register("expect", Expect,
               "expect CHECK | expect [no] log|sound|music|music-stop|link|ad TEXT | expect pref int|float|string KEY VALUE | "
               "expect pref absent KEY");
    c.Register("until", Until, "until CHECK [SECONDS]");
    c.Register("call", Call, "call TARGET.OP [ARGS]");
    c.Register("set", Set, "set PATH VALUE");
    c.Register("get", Get, "get PATH");
    c.Register("key", Key, "key NAME down|up");
    c.Register("pointer", Pointer, "pointer X Y down|up|move [BUTTON]");
    c.Register("wheel", Wheel, "wheel NOTCHES");
    c.Register("spawn", Spawn, "spawn TEMPLATE X Y Z [NAME]");
    c.Register("add", Add, "add \"NAME\" TYPE");
    c.Register("destroy", DestroyObject, "destroy \"NAME\"");
    c.Register("clear", Clear, "clear");
    c.Register("prefs", PrefsCommand, "prefs clear | prefs set int|float|string KEY VALUE | prefs del KEY");
    c.Register("screenshot", Screenshot, "screenshot FILE");
}

}  // namespace sb::console
