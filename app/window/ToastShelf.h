#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "platform/Device.h"

namespace app {

// The device's toasts as a phone shows them: one at a time, in the order asked, each for
// its length (short 2 s, long 3.5 s of real time), the next once the last has gone.
//   shelf.Update(device.toasts, engine.clocks().unscaledTime);
//   if (const std::string* t = shelf.Showing()) draw *t;
class ToastShelf {
public:
    static constexpr double kShortSeconds = 2.0, kLongSeconds = 3.5;

    void Update(const std::vector<platform::Toast>& asked, double now);
    const std::string* Showing() const { return queue_.empty() ? nullptr : &queue_.front().text; }

private:
    struct Queued {
        std::string text;
        double seconds;
    };
    std::deque<Queued> queue_;
    double shownSince_ = 0;
    size_t seen_ = 0;  // how many of the device's toasts are already queued
};

}  // namespace app
