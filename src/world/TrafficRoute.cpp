/*
 * Sets up a route once, when its object wakes, and does no work per frame. The listed points
 * become child objects first, then the path on the same object collects them, and only then are
 * the cars placed, because their positions and next stops are read from the collected path.
 * Without a path or points nothing is built; without a car template the path is still built but
 * stays empty of traffic.
 */
#include "world/TrafficRoute.h"

#include <string>

#include "common/LookRotation.h"
#include "platform/engine/Engine.h"
#include "world/EditorPathCreate.h"
#include "world/MoveOnEditorPath.h"

namespace sb {

SB_REGISTER(TrafficRoute)

void TrafficRoute::Bind(TypeBuilder<TrafficRoute>& t) {
    t.SB_FIELD(points)
        .SB_FIELD(cars)
        .SB_FIELD(cruisingSpeed)
        .SB_FIELD(car);
}

void TrafficRoute::Awake() {
    EditorPathCreate* path = GetComponent<EditorPathCreate>();
    if (!path || points.empty()) return;
    PlacePoints();
    path->CollectPoints();
    if (!car.IsSet()) return;
    const int pointCount = static_cast<int>(path->path_objs.size());
    // Integer division spreads the starts: 4 cars on 10 points begin at 0, 2, 5 and 7. With more
    // cars than points some share a start, and a count of zero or less never enters the loop, so
    // it never divides by zero.
    for (int n = 0; n < cars; ++n) PlaceCar(*path, n + 1, n * pointCount / cars);
}

void TrafficRoute::PlacePoints() {
    for (size_t i = 0; i < points.size(); ++i) {
        GameObject& point = Engine::Get().CreateObject("Point " + std::to_string(i + 1), &transform());
        point.transform().SetLocalPosition(points[i]);
    }
}

// A car sits on its start point facing the next one, which it drives to first.
void TrafficRoute::PlaceCar(EditorPathCreate& path, int number, int startPoint) {
    const auto& stops = path.path_objs;
    // The route is a loop: on 5 points, a car starting at index 4 heads for index 0.
    const int next = (startPoint + 1) % static_cast<int>(stops.size());
    const glm::vec3 at = stops[static_cast<size_t>(startPoint)]->transform().Position();
    const glm::vec3 ahead = stops[static_cast<size_t>(next)]->transform().Position();
    // Two points in the same place give no direction to look in, so the car takes the route's own
    // rotation.
    GameObject* placed = Instantiate(car.name, at, LookRotation(ahead - at).value_or(transform().Rotation()));
    MoveOnEditorPath* driver = placed ? placed->GetComponent<MoveOnEditorPath>() : nullptr;
    if (!driver) return;
    placed->SetName(gameObject().name() + " Car " + std::to_string(number));
    placed->transform().SetParent(transform().Parent());
    driver->pathToFollow = &path;
    driver->CurretWayPointID = next;
    driver->speed = cruisingSpeed;
}

}  // namespace sb
