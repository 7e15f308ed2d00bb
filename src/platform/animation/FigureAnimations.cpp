/*
 * Reads a figure's JSON into a skeleton and its clips, checking each value as it goes, and keeps
 * the result by figure name. The small readers throw a Fault at the first problem, and
 * ParseFigureAnimations catches it and turns it into one error line. The skeleton is read before
 * the clips because tracks are stored by bone index. The checks uphold what sampling relies on,
 * such as sorted keys and a duration above zero.
 */
#include "platform/animation/FigureAnimations.h"

#include "platform/services/BoundedFile.h"
#include "platform/services/DataPaths.h"
#include "platform/services/DebugLog.h"

#include <algorithm>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

namespace sb::animation {
namespace {

using json = nlohmann::json;

// The byte limit handed to ReadBoundedFile: 1,048,576.
constexpr size_t kMaxFileBytes = 1u << 20;

// The reader's failures: what is wrong, at which place in the file.
struct Fault {
    // An empty `where` stands for the top level of the file and is left out of the message.
    std::string where, what;
};

// The result refers into `node`, so it is valid only while the parsed document lives. A node that
// is not an object fails in the same way as a missing key.
const json& Need(const json& node, const char* key, const std::string& where) {
    if (!node.is_object() || !node.contains(key)) throw Fault{where, std::string("expected \"") + key + "\""};
    return node.at(key);
}

float Number(const json& v, const std::string& where) {
    if (!v.is_number()) throw Fault{where, "expected a number"};
    return v.get<float>();
}

glm::vec3 Vector(const json& v, const std::string& where) {
    if (!v.is_array() || v.size() != 3) throw Fault{where, "expected [x, y, z]"};
    return {Number(v[0], where), Number(v[1], where), Number(v[2], where)};
}

// A missing key means zero, so a bone or keyframe may leave out its turn or its move.
glm::vec3 VectorOr(const json& node, const char* key, const std::string& where) {
    return node.contains(key) ? Vector(node.at(key), where + "." + key) : glm::vec3(0.0f);
}

// Degrees about x (pitch), y (yaw) and z (roll), applied in that order.
glm::quat Turn(const glm::vec3& degrees) { return glm::quat(glm::radians(degrees)); }

// Resolves parent names to indices while reading, looking only at the bones already read. The
// limit on bones, the single root and the unique names are left to Skeleton::Make.
Skeleton ReadSkeleton(const json& root) {
    const json& list = Need(root, "bones", "");
    if (!list.is_array()) throw Fault{"bones", "expected a list"};
    std::vector<Bone> bones;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = "bones[" + std::to_string(i) + "]";
        const json& b = list[i];
        const json& name = Need(b, "name", where);
        if (!name.is_string()) throw Fault{where + ".name", "expected a string"};
        // The parent stays -1 when the file names none, which Make accepts for the first bone
        // only.
        Bone bone{name.get<std::string>(), -1, {VectorOr(b, "position", where), Turn(VectorOr(b, "rotation", where))}};
        if (b.contains("parent")) {
            const json& parent = b.at("parent");
            // Compares the JSON value itself with each name, so a parent that is not a string
            // matches nothing and ends in the fault below.
            auto found = std::find_if(bones.begin(), bones.end(), [&](const Bone& o) { return parent == o.name; });
            if (found == bones.end()) throw Fault{where + ".parent", "no bone " + parent.dump() + " listed before it"};
            bone.parent = static_cast<int>(found - bones.begin());
        }
        bones.push_back(std::move(bone));
    }
    std::string error;
    Skeleton skeleton = Skeleton::Make(std::move(bones), error);
    if (!error.empty()) throw Fault{"bones", error};
    return skeleton;
}

// Returns at least one key, in time order and within the clip. SampleTrack's binary search depends
// on that order.
std::vector<Keyframe> ReadKeys(const json& list, const std::string& where, float duration) {
    if (!list.is_array() || list.empty()) throw Fault{where, "expected a list of keyframes"};
    std::vector<Keyframe> keys;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = where + "[" + std::to_string(i) + "]";
        Keyframe k{Number(Need(list[i], "time", at), at + ".time"), Turn(VectorOr(list[i], "rotate", at)),
                   VectorOr(list[i], "move", at)};
        if (k.time < 0 || k.time > duration) throw Fault{at + ".time", "outside the clip (0 to its duration)"};
        // Equal times pass: two keys at 0.5 make the bone jump there instead of gliding.
        if (!keys.empty() && k.time < keys.back().time) throw Fault{at + ".time", "before the keyframe ahead of it"};
        keys.push_back(k);
    }
    return keys;
}

// The duration is read ahead of the keys and events because their times are checked against it.
// Without a "loop" entry the clip keeps the default and loops.
AnimationClip ReadClip(const json& c, const Skeleton& skeleton, const std::string& where) {
    AnimationClip clip;
    const json& name = Need(c, "name", where);
    if (!name.is_string()) throw Fault{where + ".name", "expected a string"};
    clip.name = name.get<std::string>();
    clip.duration = Number(Need(c, "duration", where), where + ".duration");
    if (clip.duration <= 0) throw Fault{where + ".duration", "must be above zero"};
    if (c.contains("loop")) {
        if (!c.at("loop").is_boolean()) throw Fault{where + ".loop", "expected true or false"};
        clip.loop = c.at("loop").get<bool>();
    }
    const json& keys = Need(c, "keys", where);
    if (!keys.is_object()) throw Fault{where + ".keys", "expected {BONE: [keyframes]}"};
    // Names are unique within a parsed JSON object, so a bone gets at most one track. Two would
    // add up in SampleClip.
    for (const auto& [boneName, list] : keys.items()) {
        const int bone = skeleton.Find(boneName);
        if (bone < 0) throw Fault{where + ".keys", "no bone \"" + boneName + "\" in the skeleton"};
        clip.tracks.push_back({bone, ReadKeys(list, where + ".keys." + boneName, clip.duration)});
    }
    if (c.contains("events")) {
        const json& events = c.at("events");
        if (!events.is_array()) throw Fault{where + ".events", "expected a list"};
        for (size_t i = 0; i < events.size(); ++i) {
            const std::string at = where + ".events[" + std::to_string(i) + "]";
            const json& eventName = Need(events[i], "name", at);
            if (!eventName.is_string()) throw Fault{at + ".name", "expected a string"};
            const float time = Number(Need(events[i], "time", at), at + ".time");
            if (time < 0 || time > clip.duration) throw Fault{at + ".time", "outside the clip (0 to its duration)"};
            clip.events.push_back({time, eventName.get<std::string>()});
        }
        // Unlike keyframes, events may be listed in any order. The stable sort keeps the file's
        // order for events at the same time.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    }
    return clip;
}

// Created on first use. The transparent comparison lets a string_view be looked up without
// building a string, and a null entry records a figure that failed to load.
std::map<std::string, std::unique_ptr<FigureAnimations>, std::less<>>& Cache() {
    static std::map<std::string, std::unique_ptr<FigureAnimations>, std::less<>> cache;
    return cache;
}

}  // namespace

// The pointer leads into `clips`, so adding to or moving that list's elements would leave it
// dangling.
const AnimationClip* FigureAnimations::Find(std::string_view name) const {
    for (const AnimationClip& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

bool ParseFigureAnimations(std::string_view text, std::string_view source, FigureAnimations& out,
                           std::string& error) {
    // With exceptions turned off, bad JSON comes back as a discarded value rather than a throw.
    const json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        error = std::string(source) + ": not JSON";
        return false;
    }
    try {
        // Everything is read into a local, so a fault halfway through leaves `out` untouched.
        FigureAnimations read;
        read.skeleton = ReadSkeleton(root);
        const json& clips = Need(root, "clips", "");
        if (!clips.is_array()) throw Fault{"clips", "expected a list"};
        for (size_t i = 0; i < clips.size(); ++i) {
            const std::string where = "clips[" + std::to_string(i) + "]";
            read.clips.push_back(ReadClip(clips[i], read.skeleton, where));
            // Find returns the first clip of that name. If that is not the one just added, an
            // earlier clip already has the name.
            if (read.Find(read.clips.back().name) != &read.clips.back())
                throw Fault{where + ".name", "clip \"" + read.clips.back().name + "\" is named twice"};
        }
        out = std::move(read);
        return true;
    } catch (const Fault& f) {
        error = std::string(source) + ": " + (f.where.empty() ? "" : f.where + ": ") + f.what;
        return false;
    }
}

const FigureAnimations* FigureAnimationsFor(std::string_view name) {
    auto found = Cache().find(name);
    // A stored null is returned too, so a failed file is neither read nor reported again.
    if (found != Cache().end()) return found->second.get();
    const std::string path = DataPaths::Asset("animations/" + std::string(name) + ".json");
    auto read = std::make_unique<FigureAnimations>();
    std::string error;
    const BoundedRead file = ReadBoundedFile(path, kMaxFileBytes);
    if (!file.text) error = path + ": cannot be read: " + file.error;
    else ParseFigureAnimations(*file.text, path, *read, error);
    if (!error.empty()) {
        Debug::Error(error + " (the figure is drawn without its animations)");
        // Dropping the object makes the entry below null, which callers get as "no animations".
        read.reset();
    }
    return Cache().emplace(std::string(name), std::move(read)).first->second.get();
}

}  // namespace sb::animation
