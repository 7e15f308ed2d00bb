// A traffic route as level data lays it out: the path's points (relative to
// the route object) become its child objects, collected into the path as
// laying out a level does, and cars are spread evenly along it, each one
// driving on from the point it starts on.
#pragma once

#include <vector>

#include "platform/engine/Binding.h"
#include "platform/engine/Prefab.h"

namespace sb {

class EditorPathCreate;

class TrafficRoute : public Behaviour {
    SB_TYPE(TrafficRoute, Behaviour)
public:
    std::vector<glm::vec3> points;  // in driving order, relative to the route
    int cars = 1;
    float cruisingSpeed = 6;
    Prefab car;                     // a car template with its own path follower

    void Awake() override;

    static void Bind(TypeBuilder<TrafficRoute>& t);

private:
    void PlacePoints();
    void PlaceCar(EditorPathCreate& path, int number, int startPoint);
};

}  // namespace sb
