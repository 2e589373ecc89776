#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::BuildShape(Shape2D& out) const {
    const Placement at = WorldPlacement();
    const Vec2 h{size.x * 0.5f, size.y * 0.5f};
    const Vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    out.points.resize(4);
    for (size_t i = 0; i < 4; ++i) out.points[i] = at.Apply(offset + corners[i]);
    // At a quarter turn the corners still span an exact axis-aligned box.
    out.FinishPolygon(std::fabs(at.cs * at.sn) < 1e-6f);
}

}  // namespace engine
