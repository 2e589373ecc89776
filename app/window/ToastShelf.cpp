/*
 * Queues toasts newly added to the device's record and retires those whose time is up.
 */
#include "app/window/ToastShelf.h"

namespace app {

void ToastShelf::Update(const std::vector<platform::Toast>& asked, double now) {
    if (asked.size() < seen_) seen_ = 0;  // the device's record was cleared
    for (; seen_ < asked.size(); ++seen_) {
        if (queue_.empty()) shownSince_ = now;
        queue_.push_back({asked[seen_].text, asked[seen_].isLong ? kLongSeconds : kShortSeconds});
    }
    while (!queue_.empty() && now - shownSince_ >= queue_.front().seconds) {
        // Moves on by the toast's length, not to now, so a late update does not lengthen the next
        // one.
        shownSince_ += queue_.front().seconds;
        queue_.pop_front();
    }
}

}  // namespace app
