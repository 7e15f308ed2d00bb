// A level-wide singleton with no behaviour of its own; other code only asks
// whether it is there.
#pragma once

#include "platform/engine/Binding.h"
#include "platform/engine/Instance.h"

namespace sb {

class TaskManager : public Behaviour {
    SB_TYPE(TaskManager, Behaviour)
public:
    static inline InstanceSlot<TaskManager> instance;
    static TaskManager* Instance() { return instance.Get(); }
    static void SetInstance(TaskManager* m) { instance.Set(m); }
};

}  // namespace sb
