// The tutorial's teacher: one prompt at a time (walk, smash, leap, find the
// target on the minimap), each giving way to the next once the player has
// done it, then a banner shortly before the hand-over that says the first
// level starts now, so the change of scene does not look like a reset.
#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/Binding.h"
#include "platform/ui/Text.h"

namespace sb {

class TutorialPrompt : public Behaviour {
    SB_TYPE(TutorialPrompt, Behaviour)
public:
    enum Step { Walk, Smash, Leap, FindTarget, Done };

    Ref<Text> prompt;          // the Text named "TutorialPrompt"
    Ref<GameObject> banner;    // shown from `bannerAt` on
    float bannerAt = 15.5f;    // game seconds after the tutorial starts
    float walkDistance = 2;    // metres the gorilla must cover
    float findDistance = 22;   // metres from a target that count as found

    int step = Walk;           // read by scripts

    void Start() override;
    void Update() override;

    static void Bind(TypeBuilder<TutorialPrompt>& t);

private:
    bool StepDone() const;
    bool NearATarget(const glm::vec3& at) const;
    void ShowStep();

    float startedAt_ = 0;
    glm::vec3 walkFrom_{0};
};

}  // namespace sb
