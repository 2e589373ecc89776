#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// The radius scales with the larger of the object's lossy x and y scale.
class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius_, bool trigger = false) : radius(radius_) { isTrigger = trigger; }
    float radius = 0.5f;

protected:
    void BuildShape(Shape2D& out) const override;
};

}  // namespace engine
