#include "world/LOD.h"

#include "common/Tags.h"

namespace sb {

SB_REGISTER(LOD)

void LOD::Bind(TypeBuilder<LOD>& t) { t.SB_FIELD(ObjectYouWantToShow); }

void LOD::Start() { ShowGroup(false); }

// The zone does not count who is inside: any gorilla collider leaving hides
// the group, even while another one is still in the volume.
void LOD::OnTriggerEnter(Behaviour& otherCollider) {
    if (otherCollider.CompareTag(Tags::kPlayer)) ShowGroup(true);
}

void LOD::OnTriggerExit(Behaviour& otherCollider) {
    if (otherCollider.CompareTag(Tags::kPlayer)) ShowGroup(false);
}

// A detail object smashed or cleared away meanwhile is simply passed over.
void LOD::ShowGroup(bool shown) {
    for (const Ref<GameObject>& object : ObjectYouWantToShow)
        if (object) object->SetActive(shown);
}

}  // namespace sb
