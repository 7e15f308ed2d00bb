/*
 * Manages the lifetime of coroutine frames and builds the wait states that TaskRunner checks. A
 * Wait function fixes the end of the wait when it is called, and co_await then moves that state
 * into the promise, where the runner reads it.
 */
#include "platform/engine/Task.h"

#include <exception>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Time.h"
#include "platform/services/DebugLog.h"

namespace sb {

// Rethrowing gives access to the error's text. The error goes no further: the coroutine moves on
// to its final suspend, which sets the finished flag and so releases a sequence waiting for this
// one.
void Task::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::Log(std::string("A timed sequence stopped on an error: ") + e.what());
    } catch (...) {
        Debug::Log("A timed sequence stopped on an error");
    }
}

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Task::~Task() {
    if (handle_) handle_.destroy();
}

void Task::await_suspend(Handle waiting) {
    // The flag is shared, not read through the handle, because the runner destroys the inner frame
    // and its promise when that sequence ends.
    std::shared_ptr<bool> finished = handle_.promise().finished;
    waiting.promise().wait = Wait::Until([finished] { return *finished; }).state;
    if (Behaviour* owner = TaskRunner::CurrentOwner())
        Engine::Get().tasks().Start(*owner, std::move(*this));
}

namespace Wait {

WaitAwaiter Seconds(float gameSeconds) {
    WaitState s;
    s.kind = WaitState::Kind::GameTime;
    s.until = static_cast<double>(Time::time()) + gameSeconds;
    return {std::move(s)};
}

WaitAwaiter RealSeconds(float seconds) {
    WaitState s;
    s.kind = WaitState::Kind::RealTime;
    s.until = static_cast<double>(Time::unscaledTime()) + seconds;
    return {std::move(s)};
}

WaitAwaiter Until(std::function<bool()> condition) {
    WaitState s;
    s.kind = WaitState::Kind::Condition;
    s.condition = std::move(condition);
    return {std::move(s)};
}

WaitAwaiter NextFrame() {
    WaitState s;
    s.kind = WaitState::Kind::Frame;
    return {std::move(s)};
}

WaitAwaiter For(std::shared_ptr<AsyncOperation> load) {
    // A null load counts as done, and the captured pointer keeps the operation alive while the
    // wait lasts.
    return Until([load] { return !load || load->isDone(); });
}

}  // namespace Wait
}  // namespace sb
