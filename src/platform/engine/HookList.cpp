/*
 * Stores each behaviour's list index in the behaviour itself, so joining and leaving need no
 * search; a negative index means it is not listed.
 */
#include "platform/engine/HookList.h"

#include "platform/engine/Behaviour.h"

namespace sb {

void HookList::Add(Behaviour& b) {
    if (b.hookSlots_[slot_] >= 0) return;
    b.hookSlots_[slot_] = static_cast<int>(items_.size());
    items_.push_back(&b);
}

void HookList::Remove(Behaviour& b) {
    int& slot = b.hookSlots_[slot_];
    if (slot < 0) return;
    items_[static_cast<size_t>(slot)] = nullptr;
    slot = -1;
    ++holes_;
}

void HookList::Sweep() {
    size_t out = 0;
    for (Behaviour* b : items_) {
        if (!b) continue;
        b->hookSlots_[slot_] = static_cast<int>(out);
        // Writing never overtakes reading, so order survives: [A, null, C] becomes [A, C], and C's
        // slot drops from 2 to 1.
        items_[out++] = b;
    }
    items_.resize(out);
    holes_ = 0;
}

void HookList::Clear() {
    for (Behaviour* b : items_)
        if (b) b->hookSlots_[slot_] = -1;
    items_.clear();
    holes_ = 0;
}

}  // namespace sb
