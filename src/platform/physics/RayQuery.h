// Nearest-hit ray casts on Bullet's broadphase trees.  The walk goes nearer
// branches first and drops every branch the ray enters beyond the nearest
// hit so far, so a long ray through a city tests the buildings in front of
// it and leaves the rest of the tree alone.  Each object found is tested with
// Bullet's own ray test for its shape.
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/physics/PhysicsTypes.h"

namespace sb::physics {

class RayQuery {
public:
    // A direction of zero length or a distance that is not positive finds
    // nothing; an endless distance reaches 100 km.
    std::optional<RayHit> Cast(const btDbvtBroadphase& broadphase, const glm::vec3& origin,
                               const glm::vec3& direction, float maxDistance, std::uint32_t layerMask,
                               bool hitTriggers);

    struct Branch {
        btScalar entry;  // how far along the ray it enters the branch's bounds
        const btDbvtNode* node;
    };

private:
    std::vector<Branch> toWalk_;  // kept between casts so they allocate nothing
};

}  // namespace sb::physics
