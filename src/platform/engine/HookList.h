// The behaviours whose update (or fixed or late update) hook runs each frame,
// in the order they joined: when they started, or came back after leaving
// (disabled, or out of the pass while they had nothing to do).  Removal
// leaves a hole that the next pass sweeps, so a behaviour may disable itself
// or others mid-pass.
#pragma once

#include <cstddef>
#include <vector>

namespace sb {

class Behaviour;

class HookList {
public:
    explicit HookList(int slot) : slot_(slot) {}
    void Add(Behaviour& b);
    void Remove(Behaviour& b);
    template <typename Fn>
    void Run(Fn&& fn) {
        const size_t count = items_.size();  // behaviours added mid-pass wait a frame
        for (size_t i = 0; i < count; ++i)
            if (Behaviour* b = items_[i]) fn(*b);
        if (holes_) Sweep();
    }
    void Clear();
    size_t Size() const { return items_.size() - holes_; }

private:
    void Sweep();
    int slot_;
    std::vector<Behaviour*> items_;
    size_t holes_ = 0;
};

}  // namespace sb
