// Ray casts and overlap queries against the colliders in the world now,
// callable from any hook.
#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <limits>
#include <vector>

namespace sb {

class Collider;
class Rigidbody;
class GameObject;

struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    glm::vec3 point{0};
    glm::vec3 normal{0};
    float distance = 0;
    GameObject* gameObject() const;  // the collider's own object
};

namespace Physics {
constexpr std::uint32_t kAllLayers = ~0u;
// Nearest hit along the ray; triggers are not hit.
bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
             float maxDistance = std::numeric_limits<float>::infinity(), std::uint32_t layerMask = kAllLayers);
// Every collider touching or inside the sphere, triggers included, in the
// order the colliders were created.
void OverlapSphere(const glm::vec3& centre, float radius, std::vector<Collider*>& out,
                   std::uint32_t layerMask = kAllLayers);
}  // namespace Physics

}  // namespace sb
