/*
 * Turns a figure's JSON text into a list of parts and measures how far a point lies from the body
 * they form. ParseSculpt reads the parts in order; its helpers throw a Fault naming the place,
 * which it catches and turns into the error text. SculptDistance folds the parts' own distances
 * into one, relying on the positive radii and blend that parsing ensures.
 */
#include "platform/figures/Sculpt.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

namespace sb::figures {
namespace {

using json = nlohmann::json;

struct Fault {
    std::string where, what;
};

float Number(const json& node, const char* key, float fallback, const std::string& where) {
    if (!node.contains(key)) return fallback;
    if (!node.at(key).is_number()) throw Fault{where + "." + key, "expected a number"};
    return node.at(key).get<float>();
}

glm::vec3 Vector(const json& node, const char* key, const std::string& where) {
    if (!node.contains(key)) throw Fault{where, std::string("expected \"") + key + "\""};
    const json& v = node.at(key);
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
        throw Fault{where + "." + key, "expected [x, y, z]"};
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

// "Hand.L" gives "Hand.R" and the reverse; a name without such an ending comes back unchanged, so
// a mirrored part on a middle bone stays on it. The size test keeps `size() - 2` from wrapping
// below zero.
std::string OtherSide(const std::string& bone) {
    if (bone.size() < 2 || bone[bone.size() - 2] != '.') return bone;
    const char side = bone.back();
    if (side != 'L' && side != 'R') return bone;
    return bone.substr(0, bone.size() - 1) + (side == 'L' ? 'R' : 'L');
}

int BoneOf(const animation::Skeleton& skeleton, const std::string& name, const std::string& where) {
    const int bone = skeleton.Find(name);
    if (bone < 0) throw Fault{where, "no bone \"" + name + "\" in the skeleton"};
    return bone;
}

// Besides the part, hands back the bone's name in `bone`: the part keeps only the index, and
// mirroring needs the name.
SculptPart ReadPart(const json& p, const animation::Skeleton& skeleton, const std::string& where, std::string& bone) {
    if (!p.is_object()) throw Fault{where, "expected a part"};
    SculptPart part;
    const std::string kind = p.value("kind", "");
    if (kind == "ellipsoid") {
        part.kind = SculptPart::Kind::Ellipsoid;
        part.centre = Vector(p, "centre", where);
        part.radii = Vector(p, "radii", where);
        // PartDistance divides by each radius.
        if (glm::any(glm::lessThanEqual(part.radii, glm::vec3(0.0f)))) throw Fault{where + ".radii", "must be above zero"};
    } else if (kind == "capsule") {
        part.kind = SculptPart::Kind::Capsule;
        part.centre = Vector(p, "from", where);
        part.end = Vector(p, "to", where);
        // A missing radius reads as 0 and is refused below; a missing endRadius copies radius,
        // giving a capsule without taper.
        part.radius = Number(p, "radius", 0, where);
        part.endRadius = Number(p, "endRadius", part.radius, where);
        if (part.radius <= 0 || part.endRadius <= 0) throw Fault{where + ".radius", "must be above zero"};
    } else {
        throw Fault{where + ".kind", "expected \"ellipsoid\" or \"capsule\""};
    }
    // The floor keeps SculptDistance from dividing by zero when a part asks for no blending.
    part.blend = std::max(Number(p, "blend", 0.1f, where), 0.001f);
    part.bare = std::clamp(Number(p, "bare", 0, where), 0.0f, 1.0f);
    part.shade = std::clamp(Number(p, "shade", 1, where), 0.0f, 2.0f);
    if (!p.contains("bone") || !p.at("bone").is_string()) throw Fault{where + ".bone", "expected a bone's name"};
    bone = p.at("bone").get<std::string>();
    part.bone = BoneOf(skeleton, bone, where + ".bone");
    return part;
}

}  // namespace

bool ParseSculpt(std::string_view text, std::string_view source, const animation::Skeleton& skeleton, Sculpt& out,
                 std::string& error) {
    const json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = std::string(source) + ": not a JSON object";
        return false;
    }
    // Everything is built in `read` and moved to `out` only at the end, so a Fault halfway leaves
    // the caller's sculpt untouched.
    try {
        Sculpt read;
        read.cell = Number(root, "cell", read.cell, "");
        if (read.cell < 0.01f) throw Fault{"cell", "at least 0.01 metres"};
        if (!root.contains("parts") || !root.at("parts").is_array()) throw Fault{"parts", "expected a list"};
        const json& parts = root.at("parts");
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const std::string where = "parts[" + std::to_string(i) + "]";
            std::string bone;
            const SculptPart part = ReadPart(parts[i], skeleton, where, bone);
            read.parts.push_back(part);
            if (!parts[i].value("mirror", false)) continue;
            // Only x changes sign: a centre at (0.3, 1, 0) is copied to (-0.3, 1, 0). If the
            // skeleton lacks the opposite bone, the whole shape is refused.
            SculptPart mirrored = part;
            mirrored.centre.x = -part.centre.x;
            mirrored.end.x = -part.end.x;
            mirrored.bone = BoneOf(skeleton, OtherSide(bone), where + ".mirror");
            read.parts.push_back(mirrored);
        }
        if (read.parts.empty()) throw Fault{"parts", "a figure needs at least one part"};
        out = std::move(read);
        return true;
    } catch (const Fault& f) {
        error = std::string(source) + ": " + (f.where.empty() ? "" : f.where + ": ") + f.what;
        return false;
    }
}

float PartDistance(const SculptPart& part, const glm::vec3& p) {
    if (part.kind == SculptPart::Kind::Ellipsoid) {
        // The usual bound for an ellipsoid: exact on its surface, close near it.
        const glm::vec3 q = p - part.centre;
        // k0 is 1 on the surface, and dividing by k1 turns the excess into metres. With all radii
        // 0.5 and p one metre from the centre, k0 is 2 and k1 is 4, giving 2 * 1 / 4 = 0.5. At the
        // centre k1 is 0, so the smallest radius, negated, stands in.
        const float k0 = glm::length(q / part.radii);
        const float k1 = glm::length(q / (part.radii * part.radii));
        return k1 > 1e-9f ? k0 * (k0 - 1.0f) / k1 : -std::min({part.radii.x, part.radii.y, part.radii.z});
    }
    const glm::vec3 pa = p - part.centre, ba = part.end - part.centre;
    const float lengthSq = glm::dot(ba, ba);
    // How far along the axis the nearest point lies, from 0 at the first end to 1 at the second;
    // the radius is interpolated by it. Ends that coincide give 0, so the capsule acts as a ball
    // of the first radius.
    const float h = lengthSq > 1e-12f ? std::clamp(glm::dot(pa, ba) / lengthSq, 0.0f, 1.0f) : 0.0f;
    return glm::length(pa - ba * h) - (part.radius + (part.endRadius - part.radius) * h);
}

float SculptDistance(const Sculpt& sculpt, const glm::vec3& p) {
    float d = 1e9f;
    for (const SculptPart& part : sculpt.parts) {
        const float e = PartDistance(part, p);
        // A smooth minimum: parts within `blend` of each other melt together.
        const float h = std::max(part.blend - std::abs(d - e), 0.0f) / part.blend;
        // Parts at least `blend` apart in distance give h = 0 and a plain minimum, as the first
        // part does against the huge starting value. Two equal distances with blend 0.1 give h = 1
        // and pull the result 0.025 lower, which fills the joint. The blend used is that of the
        // part being added, so the order of parts can matter.
        d = std::min(d, e) - h * h * part.blend * 0.25f;
    }
    return d;
}

}  // namespace sb::figures
