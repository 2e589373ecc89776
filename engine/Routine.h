#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/Object.h"

namespace engine {

class Behaviour;

// Something the engine finishes over several steps: a scene load, a web request,
// releasing unreferenced assets.
struct AsyncOperation {
    virtual ~AsyncOperation() = default;
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
};
using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

enum class WaitKind : uint8_t { Frame, GameTime, RealTime, Stopwatch, Until, Operation, Child };

// A timed routine: a C++20 coroutine owned by a behaviour (or by nobody, for a main-thread
// task). It starts at once inside the starting call and runs up to its first wait.
class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::Frame;
        bool stopped = false;
        bool running = false;
        bool inTimedQueue = false;  // its wake-up waits in the scheduler's queue
        double resumeAt = 0;
        uint64_t beganStep = 0;
        uint64_t id = 0;
        size_t slot = 0;
        Behaviour* owner = nullptr;
        LifeToken ownerLife;
        std::function<bool()> until;
        AsyncOperationPtr operation;
        std::coroutine_handle<promise_type> parent{};
        std::coroutine_handle<promise_type> child{};
        // The owner's routines, chained so stopping them all costs what it owns.
        std::coroutine_handle<promise_type> prevOfOwner{}, nextOfOwner{};

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(h_, {}); }
    explicit operator bool() const { return bool(h_); }

    // co_await a routine: it starts at once and the caller resumes when it ends.
    bool await_ready() const noexcept { return !h_; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_{};
};

// A started routine, for stopping it by hand.
struct Coroutine {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// Waits. Game seconds follow the time scale; real seconds do not.
struct WaitForSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitForSecondsRealtime {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
// Real time on the engine's monotonic stopwatch (the services' asynchronous delays).
struct WaitForStopwatch {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
// The next step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
// The two waits that own something have constructors: GCC 12 destroys a braced aggregate
// awaiter twice when it is built inside the co_await, which double-releases what it owns.
struct WaitUntil {
    WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
struct WaitForOperation {
    WaitForOperation(AsyncOperationPtr op) : operation(std::move(op)) {}
    AsyncOperationPtr operation;
    bool await_ready() const noexcept { return !operation || operation->isDone; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

}  // namespace engine
