#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform::services {

// The thread on which a simulated outside service delivers its callbacks, as the real
// services do. Started on the first post; joined when stopped or destroyed.
//
// Every one of them is known to a registry, so the session can stop them all, in the order
// they were made, before anything their callbacks reach is destroyed.
class CallbackThread {
public:
    CallbackThread();
    ~CallbackThread();
    CallbackThread(const CallbackThread&) = delete;
    CallbackThread& operator=(const CallbackThread&) = delete;

    void Post(std::function<void()> callback);
    // Blocks until every posted callback has run (tests and the driver; never sleeps).
    void WaitIdle();
    // Drops what is still queued, lets a running callback end and joins the thread; later
    // posts are dropped. Safe to call more than once.
    void Stop();

    // Stops every callback thread alive, in the order they were made.
    static void StopAll();
    // A loaded machine: each new thread waits this long before its first delivery.
    static void SetStartDelay(std::chrono::milliseconds delay);

private:
    void RequestStop();
    void Join();
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform::services
