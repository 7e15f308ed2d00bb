// The class-wide accessor of a manager other components reach: the stored
// instance, or — when none is stored or it went with its scene — the first
// active component of the class, which is then stored.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"

namespace sb {

template <typename T>
class InstanceSlot {
public:
    T* Get() {
        if (!stored_) stored_ = FindObjectOfType<T>();
        return stored_.Get();
    }
    void Set(T* instance) { stored_ = instance; }

private:
    Ref<T> stored_;
};

}  // namespace sb
