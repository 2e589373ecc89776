/*
 * Places each local point, shifted by the offset, in the world, then leaves validity and bounds to
 * FinishPolygon.
 */
#include "engine/physics/PolygonCollider2D.h"

namespace engine {

void PolygonCollider2D::BuildShape(Shape2D& out) const {
    const Placement at = WorldPlacement();
    out.points.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) out.points[i] = at.Apply(offset + points[i]);
    out.FinishPolygon(false);
}

}  // namespace engine
