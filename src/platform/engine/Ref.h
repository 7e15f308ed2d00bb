// Weak handles to objects and components.  A destroyed object reads as null
// through every Ref that still points at it, so game code can keep references
// to things other code may remove (targets, the running menu, a spawned car).
#pragma once

#include <cstdint>

namespace sb {

// Shared between an object and the Refs to it; freed when both are gone.
// Single-threaded by design: everything runs on the game thread.
struct LifeBlock {
    std::uint32_t refs = 1;  // the owner counts as one
    bool alive = true;

    static LifeBlock* Create() { return new LifeBlock; }
    void Retain() { ++refs; }
    void Release() {
        if (--refs == 0) delete this;
    }
    void Kill() {
        alive = false;
        Release();
    }
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) { Reset(target); }  // NOLINT: implicit, as assigning a pointer reads naturally
    Ref(const Ref& other) { Assign(other.target_, other.life_); }
    template <typename U>
    Ref(const Ref<U>& other) { Assign(other.Get(), other.Life()); }
    Ref& operator=(const Ref& other) {
        if (this != &other) {
            Drop();
            Assign(other.target_, other.life_);
        }
        return *this;
    }
    Ref& operator=(T* target) {
        Drop();
        Reset(target);
        return *this;
    }
    ~Ref() { Drop(); }

    T* Get() const { return life_ && life_->alive ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    LifeBlock* Life() const { return Get() ? life_ : nullptr; }

private:
    void Reset(T* target) {
        if (target) Assign(target, target->Life());
    }
    void Assign(T* target, LifeBlock* life) {
        if (!target || !life || !life->alive) return;
        target_ = target;
        life_ = life;
        life_->Retain();
    }
    void Drop() {
        if (life_) life_->Release();
        life_ = nullptr;
        target_ = nullptr;
    }

    T* target_ = nullptr;
    LifeBlock* life_ = nullptr;
};

}  // namespace sb
