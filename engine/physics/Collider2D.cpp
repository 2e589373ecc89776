/*
 * Ties a collider's live time to its registration with the physics world and rebuilds its world
 * shape on demand. WorldShape overwrites one cached shape, so a reference from an earlier call
 * shows the newest build.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/Physics2D.h"

namespace engine {

Collider2D::Collider2D() {
    if (Engine* e = Engine::TryCurrent()) order_ = e->physics().NextOrder();
}

const Shape2D& Collider2D::WorldShape() const {
    BuildShape(shape_);
    return shape_;
}

bool Collider2D::OverlapPoint(Vec2 world) const { return ShapeContains(WorldShape(), world); }

bool Collider2D::IsTouching(const Collider2D& other) const { return engine().physics().IsTouching(*this, other); }

void Collider2D::OnEnable() {
    Physics2D& physics = engine().physics();
    // An order of 0 means no engine was current at construction.
    if (order_ == 0) order_ = physics.NextOrder();
    registeredWith_ = &physics;
    physics.Add(*this);
}

void Collider2D::OnDisable() {
    if (Physics2D* p = registeredWith_) {
        // Cleared first, because Remove runs handlers that may disable this collider again.
        registeredWith_ = nullptr;
        p->Remove(*this);
    }
}

// A parent's skew (rotation under a non-uniform scale) is not carried.
Collider2D::Placement Collider2D::WorldPlacement() const {
    const GameObject* go = gameObject();
    Vec3 s = go->lossyScale();
    float r = go->rotationZ() * kDegToRad;
    return {go->position().xy(), {s.x, s.y}, std::cos(r), std::sin(r)};
}

}  // namespace engine
