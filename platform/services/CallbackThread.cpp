#include "platform/services/CallbackThread.h"

#include "engine/Log.h"

namespace platform::services {

CallbackThread::~CallbackThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void CallbackThread::Post(std::function<void()> callback) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(callback));
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void CallbackThread::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void CallbackThread::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, with nothing left to deliver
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
