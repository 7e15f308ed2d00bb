// The path the tower-defence enemies walk: the direct children of its object,
// in child order.  One path serves every enemy of the level.
#pragma once

#include <vector>

#include "platform/engine/Binding.h"

namespace sb {

class Waypoints : public Behaviour {
    SB_TYPE(Waypoints, Behaviour)
public:
    static inline std::vector<Ref<GameObject>> points;

    void Awake() override;

    static void Bind(TypeBuilder<Waypoints>& t);
};

}  // namespace sb
