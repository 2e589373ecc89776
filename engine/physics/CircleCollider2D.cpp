/*
 * Builds the world circle; absolute scales keep mirroring harmless, so radius 0.5 under scale (-3,
 * 2) gives 1.5.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::BuildShape(Shape2D& out) const {
    const Placement at = WorldPlacement();
    out.points.clear();
    out.SetCircle(at.Apply(offset), radius * std::max(std::fabs(at.scale.x), std::fabs(at.scale.y)));
}

}  // namespace engine
