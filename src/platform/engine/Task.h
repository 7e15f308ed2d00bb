// Timed sequences as C++20 coroutines.  A sequence runs at once up to its
// first wait, then resumes in the frame's sequence phase once its wait is
// over: game seconds (halted at time scale 0, stretched below 1), real
// seconds, a condition, the next frame, a scene load, or another sequence.
// It ends when the object of the component that started it is destroyed.
//
//   Task Blink() { co_await Wait::Seconds(1); panel->SetActive(false); }
//   StartCoroutine(Blink());
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace sb {

class AsyncOperation;

struct WaitState {
    enum class Kind { None, GameTime, RealTime, Condition, Frame } kind = Kind::None;
    double until = 0;
    std::uint64_t frame = 0;
    std::function<bool()> condition;
};

class Task {
public:
    struct promise_type {
        WaitState wait;
        std::shared_ptr<bool> finished = std::make_shared<bool>(false);

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            *finished = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    ~Task();

    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a sequence inside another starts it and waits for its end.
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle waiting);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// What a sequence can wait for.
struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) { h.promise().wait = std::move(state); }
    void await_resume() const noexcept {}
};

namespace Wait {
WaitAwaiter Seconds(float gameSeconds);
WaitAwaiter RealSeconds(float seconds);
WaitAwaiter Until(std::function<bool()> condition);
WaitAwaiter NextFrame();
WaitAwaiter For(std::shared_ptr<AsyncOperation> load);  // until the load is done
}  // namespace Wait

}  // namespace sb
