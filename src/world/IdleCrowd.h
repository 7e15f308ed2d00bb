// The people and creatures standing well out of the gorilla's reach, watched together.  One
// that has nothing to do (the gorilla far beyond its reaction radius, its look ramp run down)
// leaves the update pass and is listed here with where it stands; at the start of each frame
// those the gorilla has come near rejoin the pass and react in that same frame.  A margin
// beyond the radius keeps the watch exact for a gorilla that moves less than that in a frame,
// and a city's crowd costs a few sums per person instead of a visit to each.
// Nothing moves a person standing idle but the person itself, so where it
// stood when it went idle is where it stands.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/Engine.h"

namespace sb {

class RoamAnim1;

class IdleCrowd : public FrameSystem {
public:
    static constexpr float kWakeMargin = 20;  // metres the gorilla may cover in one frame

    static IdleCrowd& Get();  // takes part in the frame from its first use

    // `at`: where the person stands; `gorilla`: what it reacts to.
    void Add(RoamAnim1& person, const glm::vec3& at, float reach, GameObject& gorilla);
    void Remove(RoamAnim1& person);
    int Count() const { return static_cast<int>(people_.size()); }

    void BeginFrame() override;
    void EngineReset() override;

private:
    IdleCrowd() = default;
    struct Person {
        RoamAnim1* person;
        glm::vec3 at;
        float wakeWithin2;  // squared: its reaction radius and the margin
        int gorilla;        // in gorillas_
    };
    int GorillaIndex(GameObject& gorilla);

    std::vector<Person> people_;
    std::vector<Ref<GameObject>> gorillas_;  // almost always the one
    std::vector<glm::vec3> gorillaAt_;
    std::vector<bool> gorillaGone_;
};

}  // namespace sb
