/*
 * Keeps delayed calls and destructions in a map by id, beside a heap of due times and ids that
 * sets their order. Cancel touches only the map; RunDue skips heap places whose id has no entry,
 * and DropTheGone rebuilds the heap from the map. Ids grow with each Push, so entries due at the
 * same moment run in the order they were added.
 */
#include "platform/engine/Scheduler.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"

namespace sb {

void Scheduler::Invoke(Behaviour& target, std::string_view operation, float delay, float period) {
    const OperationInfo* op = target.Type().FindOperation(operation);
    if (!op) return;  // a name the component does not define does nothing
    Entry e;
    // A negative delay counts as zero.
    e.due = static_cast<double>(Time::time()) + std::max(0.0f, delay);
    e.period = period;
    e.target = &target;
    e.operation = op;
    e.name = std::string(operation);
    Push(std::move(e));
}

void Scheduler::DestroyLater(GameObject& object, float delay) {
    Entry e;
    e.due = static_cast<double>(Time::time()) + std::max(0.0f, delay);
    e.period = -1;
    e.doomed = &object;
    Push(std::move(e));
}

void Scheduler::Push(Entry entry) {
    std::uint64_t id = nextId_++;
    queue_.push(Due{entry.due, id});
    entries_.emplace(id, std::move(entry));
}

// An empty operation matches every call on the target. Delayed destructions have no target, so
// they are not affected.
void Scheduler::Cancel(const Behaviour& target, std::string_view operation) {
    std::erase_if(entries_, [&](const auto& item) {
        const Entry& e = item.second;
        return e.target.Get() == &target && (operation.empty() || e.name == operation);
    });
}

bool Scheduler::IsInvoking(const Behaviour& target, std::string_view operation) const {
    for (const auto& [id, e] : entries_)
        if (e.target.Get() == &target && (operation.empty() || e.name == operation)) return true;
    return false;
}

void Scheduler::RunDue() {
    const double now = Time::time();
    while (!queue_.empty() && queue_.top().due <= now) {
        const std::uint64_t id = queue_.top().id;
        queue_.pop();
        auto it = entries_.find(id);
        if (it == entries_.end()) continue;  // cancelled
        // Moved out and erased before the call, because the operation may schedule more entries
        // and a growing unordered_map invalidates its iterators.
        Entry entry = std::move(it->second);
        entries_.erase(it);
        if (GameObject* doomed = entry.doomed.Get()) {
            Engine::Get().Destroy(doomed);
            continue;
        }
        Behaviour* target = entry.target.Get();
        if (!target) continue;
        entry.operation->call(*target, {});
        // The target is tested again because the operation may have destroyed it. Missed beats
        // shrink to one: with period 0.5, due 2.0 and now 3.2, the next due time is 3.2, which
        // runs in this same pass, and then 3.7.
        if (entry.period >= 0 && entry.target) {
            // Repeats keep their rhythm; a zero period still waits one frame.
            entry.due = std::max(entry.due + entry.period, now + (entry.period > 0 ? 0.0 : 1e-9));
            Push(std::move(entry));
        }
    }
}

void Scheduler::DropTheGone() {
    std::erase_if(entries_, [](const auto& item) { return !item.second.target.Get() && !item.second.doomed.Get(); });
    std::vector<Due> kept;
    kept.reserve(entries_.size());
    for (const auto& [id, entry] : entries_) kept.push_back(Due{entry.due, id});
    queue_ = decltype(queue_)(std::greater<Due>(), std::move(kept));
}

void Scheduler::Clear() {
    entries_.clear();
    queue_ = {};
}

}  // namespace sb
