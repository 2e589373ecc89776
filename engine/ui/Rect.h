#pragma once
#include "engine/Math.h"

namespace engine {

// An axis-aligned rectangle: x, y is the lower-left corner (screen pixels grow right and up).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

}  // namespace engine
