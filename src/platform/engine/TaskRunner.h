// Runs the timed sequences of every component, once per frame, and ends each
// with its owner.
#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace sb {

class Behaviour;

class TaskRunner {
public:
    ~TaskRunner();
    void Start(Behaviour& owner, Task task);
    void StopAll(const Behaviour& owner);
    void ResumeDue();  // the frame's sequence phase
    void Clear();
    size_t Count() const { return tasks_.size(); }

    // The sequence being resumed, so a nested sequence gets the same owner.
    static Behaviour* CurrentOwner();

private:
    struct Running {
        Ref<Behaviour> owner;
        Task::Handle handle;
        std::uint64_t startedFrame;
    };
    bool Step(Running& task);  // false when it ended
    bool IsDue(const WaitState& wait, std::uint64_t startedFrame) const;

    std::vector<Running> tasks_;
};

}  // namespace sb
