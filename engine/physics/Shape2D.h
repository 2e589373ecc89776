#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

// An axis-aligned box in world space.
struct Bounds2D {
    Vec2 min{}, max{};
    bool Overlaps(const Bounds2D& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// A collider's shape placed in the world: a circle, or a simple polygon (boxes are
// four-point polygons). Edges count as inside, so touching shapes overlap.
struct Shape2D {
    enum class Kind : uint8_t { None, Circle, Polygon };
    Kind kind = Kind::None;
    bool axisAligned = false;  // a box without rotation: its bounds are exact
    Vec2 center{};
    float radius = 0;
    std::vector<Vec2> points;  // reused between steps
    Bounds2D bounds;

    void SetCircle(Vec2 c, float r);
    // Takes the points already in `points`; computes the bounds.
    void FinishPolygon(bool isAxisAlignedBox);
    void Clear() { kind = Kind::None, points.clear(); }
};

bool ShapeContains(const Shape2D& s, Vec2 p);
bool ShapesOverlap(const Shape2D& a, const Shape2D& b);

// Distance along a unit direction to the shape's boundary, or 0 when the origin is inside;
// false when the ray misses within maxDistance.
bool RayShape(const Shape2D& s, Vec2 origin, Vec2 direction, float maxDistance, float& distance, Vec2& normal);

}  // namespace engine
