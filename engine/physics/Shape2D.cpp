/*
 * Answers three questions about shapes already placed in world space: whether a point lies inside,
 * whether two shapes overlap, and where a ray first meets one. SetCircle or FinishPolygon must run
 * first, since they set the kind and bounds that the queries rely on. The queries branch on kind,
 * so a shape of kind None matches nothing and the polygon helpers can count on three points or
 * more. Overlap tests reject on bounds before any exact work, while a ray goes straight to the
 * exact test.
 */
#include "engine/physics/Shape2D.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kEdgeEpsilon = 1e-5f;

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float LengthSq(Vec2 v) { return Dot(v, v); }

float DistanceSqToSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len = LengthSq(ab);
    // The clamp keeps the nearest point on the segment. A zero-length edge uses its start, which
    // avoids dividing by zero.
    float t = len > 0 ? std::clamp(Dot(p - a, ab) / len, 0.0f, 1.0f) : 0.0f;
    return LengthSq(p - (a + ab * t));
}

// Sign of the turn from a to b to p, or 0 when p is close to the line. The cross product is edge
// length times distance, so the tolerance scales too: for an edge of length 10 it is 1e-5 * 100 =
// 1e-3, a distance of 1e-4.
int Side(Vec2 a, Vec2 b, Vec2 p) {
    float c = Cross(b - a, p - a);
    float scale = std::max(LengthSq(b - a), 1.0f);
    if (std::fabs(c) <= kEdgeEpsilon * scale) return 0;
    return c > 0 ? 1 : -1;
}

bool OnSegment(Vec2 a, Vec2 b, Vec2 p) {
    return std::min(a.x, b.x) - kEdgeEpsilon <= p.x && p.x <= std::max(a.x, b.x) + kEdgeEpsilon &&
           std::min(a.y, b.y) - kEdgeEpsilon <= p.y && p.y <= std::max(a.y, b.y) + kEdgeEpsilon;
}

// Touching counts: a shared end point or a collinear overlap intersects.
bool SegmentsIntersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    int s1 = Side(a, b, c), s2 = Side(a, b, d), s3 = Side(c, d, a), s4 = Side(c, d, b);
    // Each segment's ends lie strictly on opposite sides of the other. A zero side fails this test
    // and needs the OnSegment check, because being on the line does not mean being between its
    // ends.
    if (s1 * s2 < 0 && s3 * s4 < 0) return true;
    return (s1 == 0 && OnSegment(a, b, c)) || (s2 == 0 && OnSegment(a, b, d)) || (s3 == 0 && OnSegment(c, d, a)) ||
           (s4 == 0 && OnSegment(c, d, b));
}

bool PolygonContains(const std::vector<Vec2>& pts, Vec2 p) {
    bool inside = false;
    const size_t n = pts.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        Vec2 a = pts[j], b = pts[i];
        if (DistanceSqToSegment(p, a, b) <= kEdgeEpsilon * kEdgeEpsilon) return true;
        // Even-odd rule: each edge crossed to the right of p flips the answer. Comparing one end
        // with > and the other alike counts a shared vertex once, and skips horizontal edges, so
        // b.y - a.y is never zero here.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
    }
    return inside;
}

bool CirclePolygon(const Shape2D& circle, const Shape2D& poly) {
    // Catches a circle wholly inside the polygon, whose edges may all be farther away than the
    // radius.
    if (PolygonContains(poly.points, circle.center)) return true;
    const float r2 = circle.radius * circle.radius;
    const size_t n = poly.points.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++)
        if (DistanceSqToSegment(circle.center, poly.points[j], poly.points[i]) <= r2) return true;
    return false;
}

bool PolygonPolygon(const Shape2D& a, const Shape2D& b) {
    if (a.axisAligned && b.axisAligned) return true;  // the bounds already overlap
    const size_t n = a.points.size(), m = b.points.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++)
        for (size_t k = 0, l = m - 1; k < m; l = k++)
            if (SegmentsIntersect(a.points[j], a.points[i], b.points[l], b.points[k])) return true;
    // No edges cross: either one holds the other whole, or they are apart.
    return PolygonContains(b.points, a.points[0]) || PolygonContains(a.points, b.points[0]);
}

// Solves |m + d*t| = radius for the nearer root, which needs d to be unit length. With centre (5,
// 0), radius 1 and a ray from (0, 0) along (1, 0): c = 24, b = -5, disc = 1, so t = 4.
bool RayCircle(const Shape2D& s, Vec2 o, Vec2 d, float maxDistance, float& distance, Vec2& normal) {
    Vec2 m = o - s.center;
    float c = LengthSq(m) - s.radius * s.radius;
    if (c <= 0) {
        distance = 0, normal = d * -1.0f;
        return true;
    }
    float b = Dot(m, d);
    float disc = b * b - c;
    // The origin is outside by now, so b > 0 means the ray is heading away from the circle.
    if (b > 0 || disc < 0) return false;
    float t = -b - std::sqrt(disc);
    if (t > maxDistance) return false;
    distance = t;
    Vec2 n = (o + d * t) - s.center;
    float len = std::sqrt(LengthSq(n));
    normal = len > 0 ? n * (1.0f / len) : d * -1.0f;
    return true;
}

bool RayPolygon(const Shape2D& s, Vec2 o, Vec2 d, float maxDistance, float& distance, Vec2& normal) {
    if (PolygonContains(s.points, o)) {
        distance = 0, normal = d * -1.0f;
        return true;
    }
    bool hit = false;
    // Shrinks with each hit, so later edges must be at least as near to replace it.
    float best = maxDistance;
    const size_t n = s.points.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        Vec2 a = s.points[j], e = s.points[i] - a;
        float denom = Cross(d, e);
        if (std::fabs(denom) < 1e-12f) continue;  // parallel
        Vec2 ao = a - o;
        // Solves o + d*t = a + e*u, where t is the distance along the ray and u the fraction along
        // the edge. The slack on u keeps a ray from slipping between two edges at a corner.
        float t = Cross(ao, e) / denom;
        float u = Cross(ao, d) / denom;
        if (t < 0 || t > best || u < -kEdgeEpsilon || u > 1 + kEdgeEpsilon) continue;
        best = t, hit = true;
        Vec2 perp{e.y, -e.x};
        if (Dot(perp, d) > 0) perp = perp * -1.0f;  // face the ray
        float len = std::sqrt(LengthSq(perp));
        normal = perp * (1.0f / len);
    }
    if (hit) distance = best;
    return hit;
}

}  // namespace

void Shape2D::SetCircle(Vec2 c, float r) {
    kind = Kind::Circle;
    axisAligned = false;
    center = c;
    radius = std::fabs(r);
    bounds = {{c.x - radius, c.y - radius}, {c.x + radius, c.y + radius}};
}

void Shape2D::FinishPolygon(bool isAxisAlignedBox) {
    if (points.size() < 3) {
        // The bounds keep their old values here, so kind must be checked before they are read.
        kind = Kind::None;
        return;
    }
    kind = Kind::Polygon;
    axisAligned = isAxisAlignedBox;
    bounds = {points[0], points[0]};
    for (Vec2 p : points) {
        bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)};
        bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)};
    }
}

bool ShapeContains(const Shape2D& s, Vec2 p) {
    switch (s.kind) {
        case Shape2D::Kind::Circle: return LengthSq(p - s.center) <= s.radius * s.radius;
        case Shape2D::Kind::Polygon:
            if (!s.bounds.Contains(p)) return false;
            return s.axisAligned || PolygonContains(s.points, p);
        case Shape2D::Kind::None: break;
    }
    return false;
}

bool ShapesOverlap(const Shape2D& a, const Shape2D& b) {
    using K = Shape2D::Kind;
    if (a.kind == K::None || b.kind == K::None || !a.bounds.Overlaps(b.bounds)) return false;
    if (a.kind == K::Circle && b.kind == K::Circle) {
        // Radii 1 and 2 with centres 3 apart give 9 <= 9: touching counts.
        float r = a.radius + b.radius;
        return LengthSq(a.center - b.center) <= r * r;
    }
    if (a.kind == K::Circle) return CirclePolygon(a, b);
    if (b.kind == K::Circle) return CirclePolygon(b, a);
    return PolygonPolygon(a, b);
}

bool RayShape(const Shape2D& s, Vec2 origin, Vec2 direction, float maxDistance, float& distance, Vec2& normal) {
    switch (s.kind) {
        case Shape2D::Kind::Circle: return RayCircle(s, origin, direction, maxDistance, distance, normal);
        case Shape2D::Kind::Polygon: return RayPolygon(s, origin, direction, maxDistance, distance, normal);
        case Shape2D::Kind::None: break;
    }
    return false;
}

}  // namespace engine
