// Animation controller: named triggers drive a small state machine.  The
// game only sets triggers; drawing reads the current state and how long it
// has run.  States and transitions are set by the scene (a default creature
// set is built in).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Binding.h"

namespace sb {

struct AnimatorTransition {
    std::string trigger;   // "isWalk", "isAttack", ...; empty for a timed exit
    std::string from;      // empty: from any state
    std::string to;
    float exitAfter = -1;  // a state with a timed exit: back to `to` after this many seconds
};

class Animator : public Behaviour {
    SB_TYPE(Animator, Behaviour)
public:
    std::string state = "Idle";
    float stateTime = 0;
    std::vector<AnimatorTransition> transitions;
    std::vector<std::string> finalStates;  // no trigger leaves these ("Death")

    void Start() override;  // takes in the transitions the scene gave it
    void SetTrigger(std::string_view trigger);
    const std::vector<std::string>& TriggersSet() const { return triggersSet_; }  // history, for tests
    void Update() override;
    // The creature's states: Idle, Walk, Attack, Attack2, Jump, Death, Win, Hit, SpecialOn.
    void UseCreatureStates();

    static void Bind(TypeBuilder<Animator>& t);

private:
    bool IsFinal(std::string_view s) const;
    const AnimatorTransition* TransitionFor(std::string_view trigger) const;
    const AnimatorTransition* FindTimedExit() const;
    void Enter(const std::string& next);

    std::vector<std::string> triggersSet_;
    const AnimatorTransition* timedExit_ = nullptr;  // of the current state, found on entering it
};

}  // namespace sb
