// Nearest-hit ray casts.  Bullet's broadphase lists the objects whose bounds
// the ray crosses; they are tried in the order the ray enters their bounds,
// and the search stops once the nearest hit is closer than the next bounds,
// so a long ray through a city tests one or two buildings, not every one.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/physics/PhysicsTypes.h"

namespace sb::physics {

class RayQuery {
public:
    // A direction of zero length or a distance that is not positive finds
    // nothing; an endless distance reaches 100 km.
    std::optional<RayHit> Cast(btBroadphaseInterface& broadphase, const glm::vec3& origin, const glm::vec3& direction,
                               float maxDistance, std::uint32_t layerMask, bool hitTriggers);

    struct Candidate {
        btScalar entry;  // fraction of the ray where it enters the object's bounds
        btCollisionObject* object;
    };

private:
    std::vector<Candidate> candidates_;  // kept between casts so they allocate nothing
};

}  // namespace sb::physics
