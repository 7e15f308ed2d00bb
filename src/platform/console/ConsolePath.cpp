#include "platform/console/ConsolePath.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/packages/BloodScreen.h"
#include "platform/packages/CameraShake.h"

namespace sb::console {
namespace {

std::vector<std::string> SplitDots(const std::string& text) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, '.')) parts.push_back(part);
    return parts;
}

PathResult Fail(std::string message) { return {Outcome::Failed, {}, std::move(message)}; }
PathResult Bad(std::string message) { return {Outcome::BadScript, {}, std::move(message)}; }
PathResult Got(Value v) { return {Outcome::Ok, std::move(v), {}}; }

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
        if (index < 0 || index >= static_cast<int>(list->size()))
            return Fail("index " + segment + " is outside the list of " + std::to_string(list->size()));
        return Got((*list)[static_cast<size_t>(index)]);
    }
    if (from.Is<glm::vec3>()) {
        const glm::vec3 v = from.AsVec3();
        if (segment == "x") return Got(v.x);
        if (segment == "y") return Got(v.y);
        if (segment == "z") return Got(v.z);
        return Bad("a vector answers .x, .y or .z, not ." + segment);
    }
    if (Behaviour* c = from.AsComponent()) {
        if (const FieldInfo* f = c->Type().FindField(segment)) return Got(f->get(*c));
        if (segment == "enabled") return Got(c->enabled());
    }
    GameObject* o = from.AsObject();
    if (!o) {
        if (from.IsNone()) return Fail("." + segment + " of nothing (the reference is empty)");
        return Bad("cannot take ." + segment + " of " + from.ToText());
    }
    if (segment == "active") return Got(o->activeInHierarchy());
    if (segment == "activeSelf") return Got(o->activeSelf());
    if (segment == "exists") return Got(true);
    if (segment == "name") return Got(o->name());
    if (segment == "tag") return Got(o->tag());
    if (segment == "position") return Got(o->transform().Position());
    if (segment == "localPosition") return Got(o->transform().LocalPosition());
    if (segment == "eulerAngles") return Got(o->transform().EulerAngles());
    if (segment == "childCount") return Got(o->transform().ChildCount());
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

struct Start {
    PathResult root;
    size_t next = 0;  // first segment still to walk
};

Start Root(const Word& path, const std::vector<std::string>& segments) {
    if (path.quoted) {
        GameObject* o = Engine::Get().FindIncludingInactive(path.head);
        if (!segments.empty() && segments[0] == "exists") return {Got(o != nullptr), 1};
        if (!o) return {Fail("no object named \"" + path.head + "\""), 0};
        return {Got(o), 0};
    }
    if (segments.empty()) return {Bad("empty path"), 0};
    const std::string& head = segments[0];
    if (head == "Time") {
        if (segments.size() != 2) return {Bad("Time answers .timeScale, .time or .deltaTime"), 0};
        if (segments[1] == "timeScale") return {Got(Time::timeScale()), 2};
        if (segments[1] == "time") return {Got(Time::time()), 2};
        if (segments[1] == "deltaTime") return {Got(Time::deltaTime()), 2};
        return {Bad("Time has no ." + segments[1]), 0};
    }
    // The screen effects are global amounts, not components.
    if (head == "BloodScreen" && segments.size() == 2 && segments[1] == "amount") return {Got(BloodScreen::Amount()), 2};
    if (head == "CameraShake" && segments.size() == 2 && segments[1] == "count") return {Got(CameraShake::ShakeCount()), 2};
    const TypeInfo* type = TypeRegistry::Find(head);
    if (!type) return {Bad("unknown type " + head), 0};
    Behaviour* c = Engine::Get().FindObjectOfType(*type);
    if (!c) return {Fail("no running " + head), 0};
    return {Got(c), 1};
}

}  // namespace

PathResult ReadPath(const Word& path) {
    const std::vector<std::string> segments =
        SplitDots(path.quoted ? (path.tail.empty() ? "" : path.tail.substr(1)) : path.head);
    Start start = Root(path, segments);
    if (start.root.outcome != Outcome::Ok) return start.root;
    Value v = start.root.value;
    for (size_t i = start.next; i < segments.size(); ++i) {
        PathResult r = Step(v, segments[i]);
        if (r.outcome != Outcome::Ok) return r;
        v = r.value;
    }
    return Got(v);
}

PathResult WritePath(const Word& path, const Value& value) {
    if (!path.quoted && path.head == "Time.timeScale") {
        if (!value.IsNumber() || !(value.AsFloat() >= 0 && value.AsFloat() <= Time::kMaxTimeScale))
            return Bad("Time.timeScale takes a number from 0 to " + std::to_string(static_cast<int>(Time::kMaxTimeScale)));
        Time::SetTimeScale(value.AsFloat());
        return Got(value);
    }
    // Walk to the owner of the last segment, then write it there.
    Word owner = path;
    std::string& text = path.quoted ? owner.tail : owner.head;
    const size_t dot = text.rfind('.');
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
        const FieldInfo* f = c->Type().FindField(last);
        if (!f) return Bad(c->Type().name + " has no field " + last);
        if (!f->set(*c, value)) return Bad(c->Type().name + "." + last + " cannot take " + value.ToText());
        return Got(value);
    }
    GameObject* o = target.value.AsObject();
    if (!o) return Fail("nothing to write ." + last + " on");
    if (last == "active") o->SetActive(value.AsBool());
    else if (last == "position" && value.Is<glm::vec3>()) o->transform().SetPosition(value.AsVec3());
    else if (last == "tag" && value.Is<std::string>()) o->SetTag(value.AsString());
    else return Bad("cannot write ." + last + " of an object");
    return Got(value);
}

PathResult ParseValue(const Word& word) {
    if (word.IsString()) return Got(word.head);
    if (word.quoted) return ReadPath(word);
    const std::string& s = word.head;
    if (s == "true") return Got(true);
    if (s == "false") return Got(false);
    if (s == "null") return Got(Value());
    int i = 0;
    if (ParseInt(s, i)) return Got(i);
    float f = 0;
    if (ParseFloat(s, f)) return Got(f);
    if (LooksNumeric(s)) return Bad("not a finite number: " + s);
    if (std::count(s.begin(), s.end(), ',') == 2) {
        const std::vector<std::string> parts = [&] {
            std::vector<std::string> out;
            std::string part;
            std::istringstream in(s);
            while (std::getline(in, part, ',')) out.push_back(part);
            return out;
        }();
        glm::vec3 v;
        if (parts.size() == 3 && ParseFloat(parts[0], v.x) && ParseFloat(parts[1], v.y) && ParseFloat(parts[2], v.z))
            return Got(v);
        return Bad("not a vector: " + s);
    }
    if (s.find('.') != std::string::npos) return ReadPath(word);
    return Got(s);  // a bare word: an enum value, a scene or an object name
}

}  // namespace sb::console
