#pragma once
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

// A 3D box: no physics runs on it; scenes find it and switch it on or off.
class BoxCollider : public Behaviour {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vec3 size_) : size(size_) {}
    Vec3 size{1, 1, 1};
    Vec3 center{};
    bool isTrigger = false;
};

}  // namespace engine
