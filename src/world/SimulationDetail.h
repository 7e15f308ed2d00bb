// Where the game can afford to simulate coarsely: a place beyond a given
// distance from the gorilla and from the main camera, and outside what that
// camera could show, can neither be seen nor reach the player.  The gorilla
// and the camera are looked up once a frame, so asking costs a few sums.
#pragma once

#include <glm/vec3.hpp>

namespace sb {

class SimulationDetail {
public:
    // The widest screen the game is shown on (20:9 phones, with room to
    // spare), so the view is never judged narrower than any player sees it.
    static constexpr float kWidestAspect = 2.4f;

    // True only when every one of the gorilla and the main camera that is
    // there is beyond `distance` and the place is out of the camera's view;
    // with neither there, nothing is far and everything is simulated exactly.
    static bool IsFar(const glm::vec3& position, float distance);
};

}  // namespace sb
