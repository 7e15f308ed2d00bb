// A level-of-detail zone: a trigger volume whose group of detail objects is
// shown only while the gorilla is inside it, so the street clutter of a
// district costs nothing while the gorilla is elsewhere.
#pragma once

#include <vector>

#include "platform/engine/Binding.h"

namespace sb {

class LOD : public Behaviour {
    SB_TYPE(LOD, Behaviour)
public:
    std::vector<Ref<GameObject>> ObjectYouWantToShow;

    void Start() override;
    void OnTriggerEnter(Behaviour& otherCollider) override;
    void OnTriggerExit(Behaviour& otherCollider) override;

    static void Bind(TypeBuilder<LOD>& t);

private:
    void ShowGroup(bool shown);
};

}  // namespace sb
