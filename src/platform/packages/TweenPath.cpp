// Path animation of the vehicles that drive authored routes.
#include "platform/packages/TweenPath.h"

#include <glm/geometric.hpp>

#include "platform/engine/Time.h"

namespace sb {

SB_REGISTER(TweenPath)

void TweenPath::Bind(TypeBuilder<TweenPath>& t) {
    t.SB_FIELD(points)
        .SB_FIELD(speed)
        .SB_FIELD(loop)
        .SB_FIELD(paused)
        .SB_OP(Pause)
        .SB_OP(Play);
}

void TweenPath::Start() {
    if (!points.empty()) transform().SetPosition(points.front());
}

void TweenPath::Update() {
    // With fewer than two points there is no segment to drive.
    if (paused || finished_ || points.size() < 2) return;
    Advance(speed * Time::deltaTime());
}

// Spends the distance over as many segments as it covers: with 3 to go and the next point 1 away,
// the object lands on that point and carries the remaining 2 into the next segment.
void TweenPath::Advance(float distance) {
    // Bounded by the number of points, so a path of coincident points cannot spin forever.
    for (size_t hops = 0; distance > 0 && hops <= points.size(); ++hops) {
        // Keeps the index valid if points has become shorter since the last frame.
        if (next_ >= points.size()) next_ = 0;
        const glm::vec3 here = transform().Position();
        const glm::vec3 target = points[next_];
        const glm::vec3 way = target - here;
        const float length = glm::length(way);
        // Past this test length is above zero, so the division is sound.
        if (length > distance) {
            transform().SetPosition(here + way * (distance / length));
            transform().LookAt(target);
            return;
        }
        transform().SetPosition(target);
        distance -= length;
        if (!StepToNextPoint()) return;
    }
}

bool TweenPath::StepToNextPoint() {
    ++next_;
    if (next_ < points.size()) return true;
    if (loop) {
        // Only the aim changes, so the way back to the first point is driven, not jumped.
        next_ = 0;
        return true;
    }
    // Stays set, so Play does not restart a finished path.
    finished_ = true;
    return false;
}

}  // namespace sb
