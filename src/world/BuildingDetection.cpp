#include "world/BuildingDetection.h"

#include "gameplay/Tags.h"

namespace sb {

SB_REGISTER(BuildingDetection)

void BuildingDetection::Bind(TypeBuilder<BuildingDetection>& t) { t.Field("counter", &BuildingDetection::counter); }

void BuildingDetection::OnCollisionEnter(const Collision& collision) {
    if (collision.gameObject && collision.gameObject->CompareTag(Tags::kPlayerCol)) ++counter;
}

}  // namespace sb
