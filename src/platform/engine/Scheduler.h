// Delayed calls by name (once, or repeating with a period) and delayed
// destruction, both due in game time.  Entries die with their component or
// object: a due entry whose target is gone is dropped.
#pragma once

#include <cstdint>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Ref.h"

namespace sb {

class Behaviour;
class GameObject;
struct OperationInfo;

class Scheduler {
public:
    void Invoke(Behaviour& target, std::string_view operation, float delay, float period = -1);
    void DestroyLater(GameObject& object, float delay);
    void Cancel(const Behaviour& target, std::string_view operation = {});
    bool IsInvoking(const Behaviour& target, std::string_view operation) const;
    void RunDue();  // the frame's delayed-call phase
    // Forgets the entries whose target is gone, and the queue's places of cancelled ones,
    // which would otherwise wait until their time came: after a scene is unloaded, most.
    void DropTheGone();
    void Clear();
    size_t Pending() const { return entries_.size(); }

private:
    struct Entry {
        double due;
        double period;  // negative: once
        Ref<Behaviour> target;
        const OperationInfo* operation = nullptr;
        std::string name;
        Ref<GameObject> doomed;
    };
    struct Due {
        double due;
        std::uint64_t id;
        bool operator>(const Due& o) const { return due != o.due ? due > o.due : id > o.id; }
    };
    void Push(Entry entry);

    std::unordered_map<std::uint64_t, Entry> entries_;
    std::priority_queue<Due, std::vector<Due>, std::greater<Due>> queue_;
    std::uint64_t nextId_ = 1;
};

}  // namespace sb
