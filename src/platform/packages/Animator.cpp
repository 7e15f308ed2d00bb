// Animation controller: triggers move the state machine at once; a state with
// a timed exit goes back on its own once it has run long enough.
#include "platform/packages/Animator.h"

#include <algorithm>

#include "platform/engine/Time.h"

namespace sb {

SB_REGISTER(Animator)

void Animator::Bind(TypeBuilder<Animator>& t) {
    t.SB_FIELD(state)
        .SB_FIELD(stateTime)
        .Property(
            "lastTrigger",
            [](Animator& a) { return a.triggersSet_.empty() ? std::string() : a.triggersSet_.back(); },
            [](Animator&, const Value&) { return false; })
        .Property(
            "lastEvent", [](Animator& a) { return a.lastEvent_; }, [](Animator&, const Value&) { return false; })
        .SB_FIELD(fadeSeconds)
        .SB_OP(UseCreatureStates);
}

// Enters the state it already has, because only Enter looks up the timed exit among the scene's
// transitions.
void Animator::Start() { Enter(state); }

void Animator::SetTrigger(std::string_view trigger) {
    // Recorded before the checks, so the history also holds triggers that moved nothing.
    triggersSet_.emplace_back(trigger);
    if (IsFinal(state)) return;
    // The target may be the current state: "isAttack" during Attack restarts its time, and the
    // one-second exit counts from zero again.
    if (const AnimatorTransition* t = TransitionFor(trigger)) Enter(t->to);
}

void Animator::Update() {
    stateTime += Time::deltaTime();
    // With an exit after 1 s and frames of 0.25 s, the fourth update leaves the state. This comes
    // before the clip advances, so the new state's clip already moves in this frame.
    if (timedExit_ && stateTime >= timedExit_->exitAfter) Enter(timedExit_->to);
    // Cleared ahead of the early return, so events never outlast one update.
    eventsReached_.clear();
    if (!clips_) return;
    if (state != clipState_) FollowState();  // the state was written from outside (a script)
    player_.Advance(Time::deltaTime(), eventsReached_);
    if (!eventsReached_.empty()) lastEvent_ = eventsReached_.back()->name;
}

void Animator::PlayClipsOf(const animation::FigureAnimations* clips) {
    if (clips == clips_) return;
    clips_ = clips;
    // Starts the new set's clip directly instead of fading. The set is held by plain pointer and
    // must outlive its use here.
    player_.Play(ClipFor(state));
    clipState_ = state;
}

void Animator::FollowState() {
    player_.CrossFade(ClipFor(state), fadeSeconds);
    // Keeps the state's name even when "Idle" stands in for its clip; otherwise Update would start
    // the fade again every frame.
    clipState_ = state;
}

const animation::AnimationClip* Animator::ClipFor(std::string_view s) const {
    if (!clips_) return nullptr;
    const animation::AnimationClip* clip = clips_->Find(s);
    return clip ? clip : clips_->Find("Idle");
}

bool Animator::IsFinal(std::string_view s) const {
    return std::find(finalStates.begin(), finalStates.end(), s) != finalStates.end();
}

// A transition from the current state wins over one from any state.
const AnimatorTransition* Animator::TransitionFor(std::string_view trigger) const {
    const AnimatorTransition* fromAny = nullptr;
    for (const AnimatorTransition& t : transitions) {
        // Entries without a trigger are timed exits, which even an empty trigger must not fire.
        if (t.trigger.empty() || t.trigger != trigger) continue;
        if (t.from == state) return &t;
        // The first match from any state is only remembered, since a later entry may name the
        // current state.
        if (t.from.empty() && !fromAny) fromAny = &t;
    }
    return fromAny;
}

// The state must match exactly here: an empty `from` does not mean any state, as it does for
// triggers.
const AnimatorTransition* Animator::FindTimedExit() const {
    for (const AnimatorTransition& t : transitions)
        if (t.trigger.empty() && t.exitAfter >= 0 && t.from == state) return &t;
    return nullptr;
}

void Animator::Enter(const std::string& next) {
    state = next;
    stateTime = 0;
    // Looks up by `state`, so that is set first. The result points into `transitions`; after
    // changing that list, Enter must run before the next Update.
    timedExit_ = FindTimedExit();
    if (clips_) FollowState();
}

void Animator::UseCreatureStates() {
    transitions = {
        {"isWalk", "", "Walk"},
        {"isIdle", "", "Idle"},
        {"isAttack", "", "Attack"},
        {"", "Attack", "Idle", 1.0f},
        {"isAttack2", "", "Attack2"},
        {"", "Attack2", "Idle", 1.0f},
        {"isJump", "", "Jump"},
        {"isDeath", "", "Death"},
        {"isWin", "", "Win"},
        {"isHit", "", "Hit"},
        {"", "Hit", "Idle", 0.4f},
        {"isSpecialOn", "", "SpecialOn"},
    };
    finalStates = {"Death"};
    // Also replaces the timed exit, which pointed into the old list.
    Enter("Idle");
}

}  // namespace sb
