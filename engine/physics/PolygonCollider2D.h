#pragma once
#include <utility>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// A simple polygon (convex or not) in local space, points in order; fewer than three
// points make a collider that touches nothing.
class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D() = default;
    explicit PolygonCollider2D(std::vector<Vec2> points_, bool trigger = false) : points(std::move(points_)) {
        isTrigger = trigger;
    }
    std::vector<Vec2> points;

protected:
    void BuildShape(Shape2D& out) const override;
};

}  // namespace engine
