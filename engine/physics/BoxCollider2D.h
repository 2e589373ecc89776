#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vec2 size_, bool trigger = false) : size(size_) { isTrigger = trigger; }
    Vec2 size{1, 1};  // local units, centred on the offset

protected:
    void BuildShape(Shape2D& out) const override;
};

}  // namespace engine
