// Animation controller: named triggers drive a small state machine.  The
// game only sets triggers; drawing reads the current state and how long it
// has run.  States and transitions are set by the scene (a default creature
// set is built in).  Given a figure's clips, it plays the clip named like each
// state on the figure's skeleton, cross-fading from the last, and keeps the
// events the clip passed this frame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/ClipPlayer.h"
#include "platform/animation/FigureAnimations.h"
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
    float fadeSeconds = 0.2f;  // how long one state's clip takes to give way to the next one's

    void Start() override;  // takes in the transitions the scene gave it
    void SetTrigger(std::string_view trigger);
    const std::vector<std::string>& TriggersSet() const { return triggersSet_; }  // history, for tests
    void Update() override;
    // The creature's states: Idle, Walk, Attack, Attack2, Jump, Death, Win, Hit, SpecialOn.
    void UseCreatureStates();

    // Plays `clips` from now on (the same ones again changes nothing); a state without a clip
    // of its name shows "Idle".
    void PlayClipsOf(const animation::FigureAnimations* clips);
    const animation::FigureAnimations* playingClipsOf() const { return clips_; }
    const animation::ClipPlayer& clips() const { return player_; }
    // The figure's pose now (blended while a cross-fade runs).
    void SamplePose(const animation::Skeleton& skeleton, animation::Pose& pose) { player_.Sample(skeleton, pose); }
    // The clip events passed in the last update, in time order.
    const std::vector<const animation::ClipEvent*>& EventsReached() const { return eventsReached_; }

    static void Bind(TypeBuilder<Animator>& t);

private:
    bool IsFinal(std::string_view s) const;
    const AnimatorTransition* TransitionFor(std::string_view trigger) const;
    const AnimatorTransition* FindTimedExit() const;
    void Enter(const std::string& next);
    const animation::AnimationClip* ClipFor(std::string_view s) const;
    void FollowState();  // the clip of the state now takes over

    std::vector<std::string> triggersSet_;
    const AnimatorTransition* timedExit_ = nullptr;  // of the current state, found on entering it
    const animation::FigureAnimations* clips_ = nullptr;
    animation::ClipPlayer player_;
    std::vector<const animation::ClipEvent*> eventsReached_;
    std::string lastEvent_;
    std::string clipState_;  // the state whose clip plays
};

}  // namespace sb
