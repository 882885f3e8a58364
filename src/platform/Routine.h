#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace Vantry::Platform {

// Work that spans frames, written as a coroutine: `co_await NextFrame{}` waits one frame,
// `co_await WaitUntil{pred}` waits until `pred()` holds (tested once per frame). The runtime resumes it once
// per frame; it ends when the coroutine returns or its owner goes away.
class Routine {
public:
    struct promise_type {
        std::function<bool()> waitFor;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        // Runs to its first wait at once, like a plain call would.
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : m_handle(h) {}
    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Done() const { return !m_handle || m_handle.done(); }
    // One step: resumes the coroutine unless it is waiting for a condition that does not hold yet.
    void Step();

private:
    void Reset() {
        if (m_handle) {
            m_handle.destroy();
            m_handle = {};
        }
    }
    std::coroutine_handle<promise_type> m_handle;
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) { h.promise().waitFor = condition; }
    void await_resume() const noexcept {}
};

}  // namespace Vantry::Platform
