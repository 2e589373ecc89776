#include "platform/services/CallbackThread.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "engine/Log.h"

namespace platform::services {

namespace {

struct Registry {
    std::mutex mutex;
    std::vector<CallbackThread*> threads;  // in the order they were made
};

// Never destroyed: threads made or destroyed during static destruction still find it.
Registry& TheRegistry() {
    static auto* registry = new Registry;
    return *registry;
}

std::atomic<long long> gStartDelayMs{0};

}  // namespace

CallbackThread::CallbackThread() {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    r.threads.push_back(this);
}

CallbackThread::~CallbackThread() {
    Stop();
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    std::erase(r.threads, this);
}

// Called on the main thread, the only one that makes or destroys the services: the list
// copied stays valid while a callback still running makes a thread of its own.
void CallbackThread::StopAll() {
    std::vector<CallbackThread*> threads;
    {
        Registry& r = TheRegistry();
        std::lock_guard lock(r.mutex);
        threads = r.threads;
    }
    // Every thread told first, then each joined: none delivers while an earlier one is joined.
    for (CallbackThread* t : threads) t->RequestStop();
    for (CallbackThread* t : threads) t->Join();
}

void CallbackThread::SetStartDelay(std::chrono::milliseconds delay) { gStartDelayMs = delay.count(); }

void CallbackThread::Stop() {
    RequestStop();
    Join();
}

void CallbackThread::Join() {
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

void CallbackThread::RequestStop() {
    size_t dropped = 0;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        dropped = queue_.size();
        queue_.clear();
    }
    wake_.notify_all();
    idle_.notify_all();
    if (dropped) engine::Log::Debug("An outside service stopped with {} callbacks undelivered", dropped);
}

void CallbackThread::Post(std::function<void()> callback) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;  // the session is ending: nothing may be delivered any more
        queue_.push_back(std::move(callback));
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void CallbackThread::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return stopping_ || (queue_.empty() && !busy_); });
}

void CallbackThread::Run() {
    // Not woken by a stop: a thread the machine has not scheduled yet doesn't hear it either.
    if (long long delay = gStartDelayMs.load()) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_ || queue_.empty()) return;
        auto callback = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        try {
            callback();
        } catch (const std::exception& e) {
            engine::Log::Error("Exception in an outside service's callback: {}", e.what());
        } catch (...) {
            engine::Log::Error("Exception in an outside service's callback");
        }
        lock.lock();
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

}  // namespace platform::services
