#include "world/IdleCrowd.h"

#include <glm/geometric.hpp>

#include "world/RoamAnim1.h"

namespace sb {

IdleCrowd& IdleCrowd::Get() {
    static IdleCrowd* crowd = [] {
        auto* c = new IdleCrowd();
        Engine::Get().AddSystem(c);
        return c;
    }();
    return *crowd;
}

int IdleCrowd::GorillaIndex(GameObject& gorilla) {
    for (std::size_t i = 0; i < gorillas_.size(); ++i)
        if (gorillas_[i].Get() == &gorilla) return static_cast<int>(i);
    gorillas_.emplace_back(&gorilla);
    return static_cast<int>(gorillas_.size()) - 1;
}

void IdleCrowd::Add(RoamAnim1& person, const glm::vec3& at, float reach, GameObject& gorilla) {
    if (person.idleSlot_ >= 0) return;
    person.idleSlot_ = static_cast<int>(people_.size());
    const float within = reach + kWakeMargin;
    people_.push_back({&person, at, within * within, GorillaIndex(gorilla)});
    person.SetUpdating(false);
}

void IdleCrowd::Remove(RoamAnim1& person) {
    const int slot = person.idleSlot_;
    if (slot < 0 || slot >= static_cast<int>(people_.size()) || people_[static_cast<std::size_t>(slot)].person != &person)
        return;
    people_[static_cast<std::size_t>(slot)] = people_.back();
    people_[static_cast<std::size_t>(slot)].person->idleSlot_ = slot;
    people_.pop_back();
    person.idleSlot_ = -1;
    person.SetUpdating(true);
}

// A gorilla that has gone wakes everyone watching it, to find out for themselves.
void IdleCrowd::BeginFrame() {
    if (people_.empty()) {
        gorillas_.clear();
        return;
    }
    gorillaAt_.resize(gorillas_.size());
    gorillaGone_.resize(gorillas_.size());
    for (std::size_t i = 0; i < gorillas_.size(); ++i) {
        const GameObject* gorilla = gorillas_[i].Get();
        gorillaGone_[i] = !gorilla;
        if (gorilla) gorillaAt_[i] = gorilla->transform().Position();
    }
    // Waking moves the last person into the woken one's place, so that place is looked at again.
    for (std::size_t i = 0; i < people_.size();) {
        const Person& p = people_[i];
        const auto g = static_cast<std::size_t>(p.gorilla);
        const glm::vec3 gap = p.at - gorillaAt_[g];
        if (gorillaGone_[g] || glm::dot(gap, gap) <= p.wakeWithin2) Remove(*p.person);
        else ++i;
    }
}

// The people went with the objects; none will call again.
void IdleCrowd::EngineReset() {
    people_.clear();
    gorillas_.clear();
}

}  // namespace sb
