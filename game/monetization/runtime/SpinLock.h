#pragma once
#include <atomic>
#include <thread>

namespace game::monetization {

// The dispatcher's lock. It guards a push or a swap of two vectors, a few nanoseconds,
// so a waiter spins briefly instead of sleeping in the kernel, and yields if the holder was
// descheduled.
class SpinLock {
public:
    void lock() noexcept {
        for (int spins = 0; locked_.exchange(true, std::memory_order_acquire);) {
            while (locked_.load(std::memory_order_relaxed)) {
                if (++spins < 64) Pause();
                else std::this_thread::yield();
            }
        }
    }
    void unlock() noexcept { locked_.store(false, std::memory_order_release); }

private:
    static void Pause() noexcept {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
    std::atomic<bool> locked_{false};
};

}  // namespace game::monetization
