/*
 * Owns the handles of started sequences and resumes those whose wait is over. Start and ResumeDue
 * both step a copy of the list entry, because a resumed sequence can start others and make the
 * vector move. An ended sequence only has its handle emptied; ResumeDue removes such slots after
 * its pass, so indexes stay valid while sequences run.
 */
#include "platform/engine/TaskRunner.h"

#include <algorithm>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Time.h"

namespace sb {
namespace {
Behaviour* currentOwner = nullptr;
}

TaskRunner::~TaskRunner() { Clear(); }

Behaviour* TaskRunner::CurrentOwner() { return currentOwner; }

void TaskRunner::Start(Behaviour& owner, Task task) {
    Task::Handle handle = task.Release();
    if (!handle) return;
    tasks_.push_back(Running{Ref<Behaviour>(&owner), handle, Time::frameCount()});
    // Runs up to its first wait right away; Step may append, so no reference is kept.
    size_t index = tasks_.size() - 1;
    Running copy = tasks_[index];
    if (!Step(copy)) {
        tasks_[index].handle = {};
    }
}

bool TaskRunner::Step(Running& task) {
    // Steps nest: awaiting a sequence starts it from inside the outer one's resume, so the outer
    // owner must come back afterwards.
    Behaviour* previous = currentOwner;
    currentOwner = task.owner.Get();
    task.handle.resume();
    currentOwner = previous;
    if (task.handle.done()) {
        // A finished coroutine stays suspended at its end, so its frame must be freed here.
        task.handle.destroy();
        return false;
    }
    return true;
}

bool TaskRunner::IsDue(const WaitState& wait, std::uint64_t lastFrame) const {
    // A sequence started in frame 12 resumes in frame 13 at the earliest. This also holds back
    // sequences appended during the pass, which the loop in ResumeDue still reaches.
    if (Time::frameCount() <= lastFrame) return false;  // never twice in one frame
    switch (wait.kind) {
        case WaitState::Kind::GameTime: return Time::time() >= wait.until;
        case WaitState::Kind::RealTime: return Time::unscaledTime() >= wait.until;
        case WaitState::Kind::Condition: return !wait.condition || wait.condition();
        case WaitState::Kind::Frame:
        case WaitState::Kind::None: return true;
    }
    return true;
}

void TaskRunner::ResumeDue() {
    for (size_t i = 0; i < tasks_.size(); ++i) {
        if (!tasks_[i].handle) continue;
        if (!tasks_[i].owner) {
            tasks_[i].handle.destroy();
            tasks_[i].handle = {};
            continue;
        }
        if (!IsDue(tasks_[i].handle.promise().wait, tasks_[i].startedFrame)) continue;
        Running copy = tasks_[i];
        tasks_[i].startedFrame = Time::frameCount();
        bool alive = Step(copy);
        if (!alive) tasks_[i].handle = {};
    }
    std::erase_if(tasks_, [](const Running& t) { return !t.handle; });
}

void TaskRunner::StopAll(const Behaviour& owner) {
    for (Running& t : tasks_) {
        // A coroutine may be destroyed only while suspended, so nothing is ended while a sequence
        // of this owner is being resumed.
        if (t.handle && t.owner.Get() == &owner && currentOwner != &owner) {
            t.handle.destroy();
            t.handle = {};
        }
    }
}

void TaskRunner::Clear() {
    for (Running& t : tasks_)
        if (t.handle) t.handle.destroy();
    tasks_.clear();
}

}  // namespace sb
