#pragma once
#include <SDL.h>

#include <cstddef>
#include <span>
#include <vector>

namespace app {

// The opaque boxes of a frame, each with its place in the drawing order, and what of a
// rect drawn earlier stays in sight around those drawn after it. Pixels a later opaque
// box overwrites anyway are not drawn at all.
//   occluders.Clear(); occluders.Add(7, rect); ...      // in drawing order
//   for (const SDL_Rect& part : occluders.Visible(3, rect)) ...
class Occluders {
public:
    void Clear() { boxes_.clear(); }
    // Boxes come in drawing order.
    void Add(size_t order, const SDL_Rect& box);
    // The parts of `rect` that no box from `order` on covers. When that would take too many
    // parts, some covered pixels stay in: that costs time, never the picture.
    std::span<const SDL_Rect> Visible(size_t order, const SDL_Rect& rect);

private:
    struct Box {
        size_t order;
        SDL_Rect rect;
    };
    void Subtract(const SDL_Rect& box);

    std::vector<Box> boxes_;
    std::vector<SDL_Rect> parts_, next_;
};

}  // namespace app
