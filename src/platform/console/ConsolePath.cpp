/*
 * Reads and writes live game values by dotted path. A read splits the word into segments, lets
 * Root find the starting value and say how many segments it used up, then applies Step to each one
 * left, stopping at the first failure. A write reads everything but the last segment and sets that
 * last one on the component or object found. When the owner is a plain value instead,
 * WriteInsideField changes a copy of the enclosing component field and sets it back whole. Failed
 * stands for state that could be otherwise at another moment, BadScript for a path that makes no
 * sense.
 */
#include "platform/console/ConsolePath.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "platform/console/ServicePaths.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/packages/AdSimulation.h"
#include "platform/packages/BloodScreen.h"
#include "platform/packages/CameraShake.h"

namespace sb::console {
namespace {

// getline gives no part for an empty text or after a final separator: "" has no parts and "a.b."
// has two, while "a..b" has three, the middle one empty. ParseValue counts commas and parts
// separately because of this.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

PathResult Fail(std::string message) { return {Outcome::Failed, {}, std::move(message)}; }
PathResult Bad(std::string message) { return {Outcome::BadScript, {}, std::move(message)}; }
PathResult Got(Value v) { return {Outcome::Ok, std::move(v), {}}; }

// The whole text must be used up, so "12x" is refused, and so is a number too large for an int.
bool ParseInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// A finite number written out in full; "nan", "inf" and 1e400 are not numbers to a script.
bool ParseFloat(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(out);
}

// Asked after ParseFloat has refused: strtod still consumes nan, inf and 1e400 whole, which lets
// ParseValue report them instead of passing them on as bare words.
bool LooksNumeric(const std::string& s) {
    if (s.empty()) return false;
    char* end = nullptr;
    (void)std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size();
}

// The value a step of the path leads to from the value before it.
PathResult Step(const Value& from, const std::string& segment) {
    if (const Value::List* list = from.AsList()) {
        if (segment == "count") return Got(static_cast<int>(list->size()));
        int index = 0;
        if (!ParseInt(segment, index)) return Bad("a list answers .count or .N, not ." + segment);
        // The index is checked as a signed int before the cast; -1 cast to size_t first would
        // become a huge position.
        if (index < 0 || index >= static_cast<int>(list->size()))
            return Fail("index " + segment + " is outside the list of " + std::to_string(list->size()));
        return Got((*list)[static_cast<size_t>(index)]);
    }
    if (const Value::Record* record = from.AsRecord()) {
        if (const Value* field = record->Find(segment)) return Got(*field);
        return Bad("no field ." + segment + " in " + from.ToText());
    }
    if (from.Is<glm::vec3>()) {
        const glm::vec3 v = from.AsVec3();
        if (segment == "x") return Got(v.x);
        if (segment == "y") return Got(v.y);
        if (segment == "z") return Got(v.z);
        return Bad("a vector answers .x, .y or .z, not ." + segment);
    }
    // The component's registered fields come first, so one called "enabled" would hide the
    // built-in flag. A segment that matches neither is not an error yet: it goes on to the object
    // tests below.
    if (Behaviour* c = from.AsComponent()) {
        if (const FieldInfo* f = c->Type().FindField(segment)) return Got(f->get(*c));
        if (segment == "enabled") return Got(c->enabled());
    }
    GameObject* o = from.AsObject();
    if (!o) {
        // An empty reference is Failed rather than BadScript, since the path is well formed and
        // the reference may be filled later.
        if (from.IsNone()) return Fail("." + segment + " of nothing (the reference is empty)");
        return Bad("cannot take ." + segment + " of " + from.ToText());
    }
    // These names win over type names and component fields. If a component on "Ball" has its own
    // position field, "Ball".position still gives the transform's, and the component's needs its
    // type in the path.
    if (segment == "active") return Got(o->activeInHierarchy());
    if (segment == "activeSelf") return Got(o->activeSelf());
    // Reaching this line means there is an object; Root answers the false case for a quoted name.
    if (segment == "exists") return Got(true);
    if (segment == "name") return Got(o->name());
    if (segment == "tag") return Got(o->tag());
    if (segment == "position") return Got(o->transform().Position());
    if (segment == "localPosition") return Got(o->transform().LocalPosition());
    if (segment == "eulerAngles") return Got(o->transform().EulerAngles());
    if (segment == "localEulerAngles") return Got(o->transform().LocalEulerAngles());
    if (segment == "scale") return Got(o->transform().LocalScale());
    if (segment == "lossyScale") return Got(o->transform().LossyScale());
    if (segment == "childCount") return Got(o->transform().ChildCount());
    // A registered type name selects that component, and is tried before the fields of the
    // object's components. Lacking it is Failed, because the object may gain one later.
    if (const TypeInfo* type = TypeRegistry::Find(segment)) {
        if (Behaviour* c = o->GetComponent(*type)) return Got(c);
        return Fail("\"" + o->name() + "\" has no " + segment);
    }
    // A field of one of the object's components ("Ball".velocity).
    if (!from.AsComponent())
        for (const auto& c : o->Components())
            if (const FieldInfo* f = c->Type().FindField(segment)) return Got(f->get(*c));
    if (from.AsComponent()) return Bad(from.AsComponent()->Type().name + " has no field " + segment);
    return Bad("unknown property ." + segment);
}

// Root's answer: the first value, and how many segments went into finding it. After a failure next
// has no meaning, as ReadPath looks at the outcome first.
struct Start {
    PathResult root;
    size_t next = 0;  // first segment still to walk
};

Start Root(const Word& path, const std::vector<std::string>& segments) {
    if (path.quoted) {
        GameObject* o = Engine::Get().FindActiveFirst(path.head);
        // Must come before the null test below, or a missing object would be a failure instead of
        // the answer false. The 1 marks "exists" as used up.
        if (!segments.empty() && segments[0] == "exists") return {Got(o != nullptr), 1};
        if (!o) return {Fail("no object named \"" + path.head + "\""), 0};
        return {Got(o), 0};
    }
    if (segments.empty()) return {Bad("empty path"), 0};
    const std::string& head = segments[0];
    if (head == "Time") {
        // Time has no value of its own to step through, so both segments are taken here and next
        // is 2, leaving ReadPath nothing to walk.
        if (segments.size() != 2) return {Bad("Time answers .timeScale, .time or .deltaTime"), 0};
        if (segments[1] == "timeScale") return {Got(Time::timeScale()), 2};
        if (segments[1] == "time") return {Got(Time::time()), 2};
        if (segments[1] == "deltaTime") return {Got(Time::deltaTime()), 2};
        return {Bad("Time has no ." + segments[1]), 0};
    }
    // Services are asked before the type registry, so a path they match never reaches a type of
    // the same name. A matched reading is final even when its result is a failure.
    if (ServiceReading service = ReadService(segments); service.matched) return {service.result, service.next};
    // The screen effects are global amounts, not components.
    if (head == "BloodScreen" && segments.size() == 2 && segments[1] == "amount") return {Got(BloodScreen::Amount()), 2};
    if (head == "CameraShake" && segments.size() == 2 && segments[1] == "count") return {Got(CameraShake::ShakeCount()), 2};
    const TypeInfo* type = TypeRegistry::Find(head);
    if (!type) return {Bad("unknown type " + head), 0};
    Behaviour* c = Engine::Get().FindObjectOfType(*type);
    // A known type with no instance is Failed, while an unknown name above is BadScript: only the
    // first can come right as the game runs.
    if (!c) return {Fail("no running " + head), 0};
    return {Got(c), 1};
}

// A quoted word's tail starts with the dot, which substr(1) drops: "Front".position gives one
// segment, position. The quoted name is never a segment itself, whereas in Time.time the first
// segment is Time.
std::vector<std::string> Segments(const Word& path) {
    return Split(path.quoted ? (path.tail.empty() ? "" : path.tail.substr(1)) : path.head, '.');
}

// The path cut after its first `n` segments.
Word Prefix(const Word& path, const std::vector<std::string>& segments, size_t n) {
    // A quoted head always stays and only its tail is cut: for "Front".A.b.c, n = 2 gives
    // "Front".A.b and n = 0 gives the object alone. Unquoted, A.b.c with n = 2 gives A.b.
    std::string joined;
    for (size_t i = 0; i < n; ++i) joined += (i ? "." : "") + segments[i];
    Word w = path;
    if (path.quoted) w.tail = n ? "." + joined : "";
    else w.head = joined;
    return w;
}

// A list written through `.count` keeps its first elements or grows by copies of its last, up
// to the bound its field registers.
PathResult Resize(Value::List& list, const Value& value, std::size_t maxItems) {
    // The sign is tested before the cast to size_t, and the bound before any memory is taken, so a
    // mistyped count cannot ask for a huge list.
    if (!value.Is<int>() || value.AsInt() < 0 || static_cast<std::size_t>(value.AsInt()) > maxItems)
        return Bad(".count takes a whole number from 0 to " + std::to_string(maxItems));
    const size_t size = static_cast<size_t>(value.AsInt());
    // A list of 2 set to 4 gains two copies of its second element, and set to 1 keeps its first.
    // An empty list may be set to 0 but cannot grow.
    if (size > list.size() && list.empty()) return Fail("an empty list has no element to copy");
    list.resize(size, list.empty() ? Value() : list.back());
    return Got(value);
}

// " (a number from 0 to 1)": what the field says of a value it refused, when it says anything.
std::string Why(const FieldInfo& f, const Value& value) {
    // explain is optional; a field without it, or with nothing to say, adds no text to the
    // message.
    const FieldProblem problem = f.explain ? f.explain(value) : FieldProblem{};
    return problem.what.empty() ? std::string() : " (" + problem.what + ")";
}

// Writes `value` at inner[at…] inside `v`: an element of a list, a field of a
// record, an axis of a vector.
PathResult SetInside(Value& v, const std::vector<std::string>& inner, size_t at, const Value& value, std::size_t maxItems) {
    // With no segments left, v is itself the target and is replaced whole. Each recursion below
    // goes one segment deeper by reference, so the change lands inside the caller's value.
    if (at == inner.size()) {
        v = value;
        return Got(value);
    }
    const std::string& segment = inner[at];
    const bool last = at + 1 == inner.size();
    if (auto* list = std::get_if<Value::List>(&v.data)) {
        // Only a final count resizes; anywhere else it falls to ParseInt and is refused.
        if (segment == "count" && last) return Resize(*list, value, maxItems);
        int index = 0;
        if (!ParseInt(segment, index)) return Bad("a list answers .count or .N, not ." + segment);
        if (index < 0 || index >= static_cast<int>(list->size()))
            return Fail("index " + segment + " is outside the list of " + std::to_string(list->size()));
        return SetInside((*list)[static_cast<size_t>(index)], inner, at + 1, value, maxItems);
    }
    if (auto* record = std::get_if<Value::Record>(&v.data)) {
        Value* field = record->Find(segment);
        // A write cannot add a field to a record, only change one it has.
        if (!field) return Bad("no field ." + segment + " in " + v.ToText());
        return SetInside(*field, inner, at + 1, value, maxItems);
    }
    // An axis takes a whole number as well as a float, and must be the last segment, having
    // nothing inside it.
    if (auto* axes = std::get_if<glm::vec3>(&v.data); axes && last && value.IsNumber()) {
        const int axis = segment == "x" ? 0 : segment == "y" ? 1 : segment == "z" ? 2 : -1;
        if (axis < 0) return Bad("a vector answers .x, .y or .z, not ." + segment);
        (*axes)[axis] = value.AsFloat();
        return Got(value);
    }
    return Bad("cannot write ." + segment + " of " + v.ToText());
}

// A write that ends inside a component's field (`WaveSpawner.waves.0.count`):
// the field is read, changed where the path says, and written back whole, so
// the component's own conversion checks the result.
PathResult WriteInsideField(const Word& path, const Value& value) {
    const std::vector<std::string> segments = Segments(path);
    // Tries the longest prefix first, so the component nearest the end of the path is the one
    // written. For WaveSpawner.waves.0.count, n = 1 reads WaveSpawner.waves, a list, and moves on;
    // n = 0 reads WaveSpawner, finds its field waves and leaves 0 and count as the inner path. The
    // start at size - 2 guarantees at least one inner segment.
    for (size_t n = segments.size() >= 2 ? segments.size() - 2 : 0; n-- > 0;) {
        PathResult owner = ReadPath(Prefix(path, segments, n + 1));
        Behaviour* c = owner.outcome == Outcome::Ok ? owner.value.AsComponent() : nullptr;
        const FieldInfo* f = c ? c->Type().FindField(segments[n + 1]) : nullptr;
        if (!f) continue;
        Value whole = f->get(*c);
        const std::vector<std::string> inner(segments.begin() + static_cast<std::ptrdiff_t>(n + 2), segments.end());
        PathResult changed = SetInside(whole, inner, 0, value, f->maxItems);
        // A bad index or name returns before set is called.
        if (changed.outcome != Outcome::Ok) return changed;
        // Why is given the whole field, since that is what the setter refused, while the message
        // shows the value the script wrote.
        if (!f->set(*c, whole)) return Bad(path.Text() + " cannot take " + value.ToText() + Why(*f, whole));
        return Got(value);
    }
    // "Ball".position.x ends here: with two segments the loop has no turn, so an object's vector
    // has to be set whole.
    return Bad("cannot write " + path.Text());
}

// Writes of an object's own properties; false for a property it cannot take.
bool WriteObject(GameObject& o, const std::string& property, const Value& value) {
    Transform& t = o.transform();
    // The vector properties need a vec3 and tag needs a string; a mismatch falls to the final else
    // and is refused. Only active takes whatever AsBool makes of the value. Names such as
    // lossyScale and childCount can be read but not written.
    const bool vector = value.Is<glm::vec3>();
    if (property == "active") o.SetActive(value.AsBool());
    else if (property == "position" && vector) t.SetPosition(value.AsVec3());
    else if (property == "localPosition" && vector) t.SetLocalPosition(value.AsVec3());
    else if (property == "eulerAngles" && vector) t.SetEulerAngles(value.AsVec3());
    else if (property == "localEulerAngles" && vector) t.SetLocalEulerAngles(value.AsVec3());
    else if (property == "scale" && vector) t.SetLocalScale(value.AsVec3());
    else if (property == "tag" && value.Is<std::string>()) o.SetTag(value.AsString());
    else return false;
    return true;
}

}  // namespace

PathResult ReadPath(const Word& path) {
    const std::vector<std::string> segments = Segments(path);
    Start start = Root(path, segments);
    if (start.root.outcome != Outcome::Ok) return start.root;
    Value v = start.root.value;
    // Starts after the segments Root used. For "Ball".velocity.x that is 0, so Step runs for
    // velocity and then x; for "Ball" alone the loop is skipped and the object is the result.
    for (size_t i = start.next; i < segments.size(); ++i) {
        PathResult r = Step(v, segments[i]);
        if (r.outcome != Outcome::Ok) return r;
        v = r.value;
    }
    return Got(v);
}

PathResult WritePath(const Word& path, const Value& value) {
    // Handled before the owner walk, which would try to read Time alone and fail.
    if (!path.quoted && path.head == "Time.timeScale") {
        // Written as a negated range so that NaN, for which both comparisons are false, is refused
        // too.
        if (!value.IsNumber() || !(value.AsFloat() >= 0 && value.AsFloat() <= Time::kMaxTimeScale))
            return Bad("Time.timeScale takes a number from 0 to " + std::to_string(static_cast<int>(Time::kMaxTimeScale)));
        Time::SetTimeScale(value.AsFloat());
        return Got(value);
    }
    // Services see the full path before it is split, and one that does not match lets the write go
    // on.
    if (!path.quoted)
        if (ServiceReading service = WriteService(Segments(path), value); service.matched) return service.result;
    // Walk to the owner of the last segment, then write it there.
    Word owner = path;
    // A reference into the copy: erasing from it shortens owner, while path stays whole for the
    // messages and for WriteInsideField.
    std::string& text = path.quoted ? owner.tail : owner.head;
    const size_t dot = text.rfind('.');
    // Refuses a word with no dot, and a quoted name followed by a lone dot. For "Ball".position
    // the dot is at 0, so last is position and the owner becomes "Ball" itself.
    if (dot == std::string::npos || (path.quoted && dot == 0 && text.size() <= 1))
        return Bad("cannot write " + path.Text());
    const std::string last = text.substr(dot + 1);
    text.erase(dot);
    PathResult target = ReadPath(owner);
    if (target.outcome != Outcome::Ok) return target;
    if (Behaviour* c = target.value.AsComponent()) {
        if (last == "enabled") {
            c->SetEnabled(value.AsBool());
            return Got(value);
        }
        // Unlike a read, a write on a component does not go on to the object's properties: a name
        // that is no field is refused.
        const FieldInfo* f = c->Type().FindField(last);
        if (!f) return Bad(c->Type().name + " has no field " + last);
        if (!f->set(*c, value)) return Bad(c->Type().name + "." + last + " cannot take " + value.ToText() + Why(*f, value));
        return Got(value);
    }
    if (GameObject* o = target.value.AsObject()) {
        // A component's field needs its type in the path when written; the short form
        // "Ball".velocity works for reading only.
        if (!WriteObject(*o, last, value)) return Bad("cannot write ." + last + " of an object");
        return Got(value);
    }
    if (target.value.IsNone()) return Fail("nothing to write ." + last + " on");
    // What is left is an owner that is a list, a record, a vector or another plain value. ReadPath
    // returned a copy of it, so changing that would not reach the game.
    return WriteInsideField(path, value);
}

bool IsCount(const std::vector<Word>& words) { return words.size() >= 3 && !words[0].quoted && words[0].head == "count"; }

// Takes words[1] and words[2] unchecked, so IsCount must have held first.
PathResult ReadCount(const std::vector<Word>& words) {
    const std::string& kind = words[1].head;
    const std::string& name = words[2].head;
    if (kind == "tag") return Got(Engine::Get().CountWithTag(name));
    if (kind == "spawned") {
        // An unknown template is BadScript instead of a count of 0, so a misspelt name cannot pass
        // as "none spawned".
        if (!Templates::Exists(name)) return Bad("no template named " + name);
        return Got(Templates::SpawnCount(name));
    }
    if (kind == "ad") return Got(AdSimulation::CountShown(name));
    return Bad("count " + kind + ": one of tag, spawned, ad");
}

PathResult ParseValue(const Word& word) {
    // Quotes alone make a string, so "true" and "5" in quotes stay text; quotes followed by a path
    // are read as that path.
    if (word.IsString()) return Got(word.head);
    if (word.quoted) return ReadPath(word);
    const std::string& s = word.head;
    if (s == "true") return Got(true);
    if (s == "false") return Got(false);
    if (s == "null") return Got(Value());
    int i = 0;
    // Whole numbers are tried before floats: 5 is an int and 5.0 a float, a difference that .count
    // and the frames command depend on. Digits too large for an int go on to ParseFloat.
    if (ParseInt(s, i)) return Got(i);
    float f = 0;
    if (ParseFloat(s, f)) return Got(f);
    if (LooksNumeric(s)) return Bad("not a finite number: " + s);
    if (std::count(s.begin(), s.end(), ',') == 2) {
        const std::vector<std::string> parts = Split(s, ',');
        glm::vec3 v;
        // The parts are counted again because "1,2," has two commas but only two parts.
        if (parts.size() == 3 && ParseFloat(parts[0], v.x) && ParseFloat(parts[1], v.y) && ParseFloat(parts[2], v.z))
            return Got(v);
        return Bad("not a vector: " + s);
    }
    // Four numbers are a colour, r,g,b,a.
    if (std::count(s.begin(), s.end(), ',') == 3) {
        Value::List colour;
        for (const std::string& part : Split(s, ',')) {
            float f = 0;
            if (!ParseFloat(part, f)) return Bad("not a colour: " + s);
            colour.emplace_back(f);
        }
        // "1,2,3," has three commas yet yields three parts, so the size decides here as well.
        if (colour.size() == 4) return Got(std::move(colour));
        return Bad("not a colour: " + s);
    }
    // Comes after the number tests so that 0.5 is not taken for a path. A dotted word whose read
    // fails gives that failure, never a string; text with a dot in it needs quotes.
    if (s.find('.') != std::string::npos) return ReadPath(word);
    return Got(s);  // a bare word: an enum value, a scene or an object name
}

}  // namespace sb::console
