// A figure's shape as data: ellipsoids and capsules (tapered), each held by a bone and
// painted coat or bare, blended smoothly into one body.  The distance to that body is what
// the mesher samples; which parts lie near a point decides its bones and its paint.
#pragma once

#include "platform/animation/Skeleton.h"

#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace sb::figures {

struct SculptPart {
    enum class Kind { Ellipsoid, Capsule };
    Kind kind = Kind::Ellipsoid;
    glm::vec3 centre{0.0f};       // an ellipsoid's centre; a capsule's first end
    glm::vec3 end{0.0f};          // a capsule's second end
    glm::vec3 radii{0.5f};        // an ellipsoid's half sizes
    float radius = 0.2f, endRadius = 0.2f;  // a capsule's at its two ends
    float blend = 0.1f;           // metres over which it melts into what it touches
    int bone = 0;
    float bare = 0;               // 1: bare skin (face, chest, hands, feet), 0: coat
    float shade = 1;              // darkens the paint (a nose, the eyes' hollows)
};

struct Sculpt {
    std::vector<SculptPart> parts;
    float cell = 0.06f;  // the mesher's grid, metres
};

// Reads a figure's shape; bones are named from `skeleton`, and a part with "mirror": true is
// also made on the other side (x negated, a bone ending ".L" swapped for ".R").  False with
// `error` naming the place when a part is wrong; `out` is then left as it was.
bool ParseSculpt(std::string_view text, std::string_view source, const animation::Skeleton& skeleton, Sculpt& out,
                 std::string& error);

// Signed distance, near enough (negative inside), from `p` to one part and to the whole body.
float PartDistance(const SculptPart& part, const glm::vec3& p);
float SculptDistance(const Sculpt& sculpt, const glm::vec3& p);

}  // namespace sb::figures
