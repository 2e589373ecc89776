/*
 * Works out which parts of a rect are left to draw once the opaque boxes above it are taken away.
 * Visible starts from the whole rect and lets Subtract cut it up box by box, with parts_ and next_
 * as reused working lists. Its binary search needs the boxes in rising order.
 */
#include "app/window/Occluders.h"

#include <algorithm>

namespace app {
namespace {

constexpr size_t kMaxParts = 64;

bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

void Occluders::Add(size_t order, const SDL_Rect& box) {
    if (box.w > 0 && box.h > 0) boxes_.push_back({order, box});
}

void Occluders::Subtract(const SDL_Rect& b) {
    next_.clear();
    for (const SDL_Rect& p : parts_) {
        if (!Overlap(p, b)) {
            next_.push_back(p);
            continue;
        }
        // Above and below the box at full width, then left and right of it between them.
        const int top = std::max(p.y, b.y), bottom = std::min(p.y + p.h, b.y + b.h);
        // A 100 x 100 part at 0,0 under a 50 x 50 box at 25,25 leaves 100 x 25 strips above and
        // below and 25 x 50 ones beside it.
        if (b.y > p.y) next_.push_back({p.x, p.y, p.w, b.y - p.y});
        if (b.y + b.h < p.y + p.h) next_.push_back({p.x, b.y + b.h, p.w, p.y + p.h - b.y - b.h});
        if (b.x > p.x) next_.push_back({p.x, top, b.x - p.x, bottom - top});
        if (b.x + b.w < p.x + p.w) next_.push_back({b.x + b.w, top, p.x + p.w - b.x - b.w, bottom - top});
    }
    parts_.swap(next_);
}

// The span points into parts_, so the next call overwrites it.
std::span<const SDL_Rect> Occluders::Visible(size_t order, const SDL_Rect& rect) {
    parts_.clear();
    if (rect.w <= 0 || rect.h <= 0) return {};
    parts_.push_back(rect);
    auto it = std::lower_bound(boxes_.begin(), boxes_.end(), order, [](const Box& b, size_t o) { return b.order < o; });
    for (; it != boxes_.end() && !parts_.empty(); ++it) {
        if (!Overlap(rect, it->rect)) continue;
        // Stops once there are 17 parts or more, so at most 64 come back.
        if (parts_.size() * 4 > kMaxParts) break;  // one box cuts each part in at most four
        Subtract(it->rect);
    }
    return parts_;
}

}  // namespace app
