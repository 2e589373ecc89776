#pragma once
#include <string>

#include "engine/Math.h"

namespace engine {

// A picture by name with its native size; the window draws a placeholder for it.
struct Sprite {
    std::string name;
    Vec2 nativeSize{0, 0};
    bool empty() const { return name.empty(); }
    bool operator==(const Sprite& o) const { return name == o.name; }
};

}  // namespace engine
