#pragma once
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/physics/Shape2D.h"

namespace engine {

class Physics2D;

// A 2D collider, placed in the world from its object's transform (position, rotation and
// lossy scale). While live it is checked in every physics step: with another live collider
// it raises trigger enter/exit when either is a trigger, contact start/end otherwise, on
// the live behaviours of both objects. Going unlive (disabled, object deactivated or
// destroyed) raises the exits at once.
class Collider2D : public Behaviour {
public:
    bool isTrigger = false;
    Vec2 offset{};  // in the object's local space

    // Creation order within its engine: later colliders lie on top for point queries.
    uint64_t creationOrder() const { return order_; }
    // The world shape as the transforms stand now.
    const Shape2D& WorldShape() const;
    Bounds2D bounds() const { return WorldShape().bounds; }
    bool OverlapPoint(Vec2 world) const;
    bool IsTouching(const Collider2D& other) const;  // as of the last step

    void OnEnable() final;
    void OnDisable() final;

protected:
    Collider2D();
    // Writes the shape in world space from the owner's transform.
    virtual void BuildShape(Shape2D& out) const = 0;

    // The owner's world position, rotation and lossy scale, read once per shape.
    struct Placement {
        Vec2 origin, scale;
        float cs, sn;
        Vec2 Apply(Vec2 local) const {
            Vec2 p{local.x * scale.x, local.y * scale.y};
            return {origin.x + cs * p.x - sn * p.y, origin.y + sn * p.x + cs * p.y};
        }
    };
    Placement WorldPlacement() const;

private:
    friend class Physics2D;
    uint64_t order_ = 0;
    Physics2D* registeredWith_ = nullptr;
    mutable Shape2D shape_;
};

}  // namespace engine
