/*
 * Checks collider geometry with tables of shapes that are moved, turned, scaled and offset. Make
 * turns a table entry into an object with a collider; the pair cases go through ShapesOverlap and
 * the point cases through OverlapPoint, with no step in between. A last test follows a parent's
 * transform into the bounds of a child's collider.
 */
#include <gtest/gtest.h>

#include <variant>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace {
using engine::Vec2;
using engine::Vec3;

struct Box {
    Vec2 size;
};
struct Circle {
    float radius;
};
struct Poly {
    std::vector<Vec2> points;
};
using ShapeDef = std::variant<Box, Circle, Poly>;

// A collider on an object placed in the world.
struct Placed {
    ShapeDef shape;
    Vec3 position{};
    // In degrees, counterclockwise: at 45 a 2 by 2 box reaches 1.41 along the axes.
    float rotation = 0;
    Vec3 scale{1, 1, 1};
    Vec2 offset{};
};

// Creates the object in the given engine, so the returned collider must not be used after that
// engine is gone.
engine::Collider2D& Make(engine::Engine& e, const Placed& p) {
    auto* go = e.CreateObject("shape");
    go->transform.localPosition = p.position;
    go->transform.localRotationZ = p.rotation;
    go->transform.localScale = p.scale;
    engine::Collider2D* c = nullptr;
    // The variant holds one alternative, so one of these three tests matches and c is set before
    // it is used below.
    if (auto* b = std::get_if<Box>(&p.shape)) c = &go->AddComponent<engine::BoxCollider2D>(b->size);
    if (auto* r = std::get_if<Circle>(&p.shape)) c = &go->AddComponent<engine::CircleCollider2D>(r->radius);
    if (auto* q = std::get_if<Poly>(&p.shape)) c = &go->AddComponent<engine::PolygonCollider2D>(q->points);
    c->offset = p.offset;
    return *c;
}

// An L: the square (0,0)-(4,4) without its top right quarter.
const Poly kL{{{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}}};

struct PairCase {
    const char* name;
    Placed a, b;
    bool overlap;
};

// Touching edges count as overlap. Several misses have overlapping bounds and need the exact
// shapes: the circle of radius 1 and the box corner at (0.8, 0.8) are 1.13 apart, and two unit
// circles at (1.5, 1.5) are 2.12 apart. A circle scaled by {1, 3} grows to radius 3 in every
// direction, so it reaches a circle whose edge is at x 2.7. Two points make no area, even inside
// the other box.
const PairCase kPairs[] = {
    {"BoxBoxOverlap", {Box{{2, 2}}}, {Box{{2, 2}}, {1.5f, 0.5f}}, true},
    {"BoxBoxApart", {Box{{2, 2}}}, {Box{{2, 2}}, {2.5f, 0}}, false},
    {"BoxBoxTouchingEdges", {Box{{2, 2}}}, {Box{{2, 2}}, {2, 0}}, true},
    {"BoxInsideBox", {Box{{10, 10}}}, {Box{{1, 1}}, {1, 1}}, true},
    {"RotatedBoxMissesCorner", {Box{{2, 2}}, {}, 45}, {Box{{0.4f, 0.4f}}, {1.2f, 1.2f}}, false},
    {"RotatedBoxReachesAlongAxis", {Box{{2, 2}}, {}, 45}, {Box{{0.2f, 0.2f}}, {1.35f, 0}}, true},
    {"ScaledBoxReaches", {Box{{1, 1}}, {}, 0, {4, 1, 1}}, {Box{{1, 1}}, {2.2f, 0}}, true},
    {"OffsetMovesTheBox", {Box{{1, 1}}, {}, 0, {1, 1, 1}, {3, 0}}, {Box{{1, 1}}, {3.9f, 0}}, true},
    {"CircleCircleOverlap", {Circle{1}}, {Circle{1}, {1.9f, 0}}, true},
    {"CircleCircleApart", {Circle{1}}, {Circle{1}, {1.5f, 1.5f}}, false},
    {"ScaledCircleUsesLargerAxis", {Circle{1}, {}, 0, {1, 3, 1}}, {Circle{0.5f}, {3.2f, 0}}, true},
    {"CircleBoxEdge", {Circle{1}}, {Box{{2, 2}}, {1.9f, 0}}, true},
    {"CircleBoxCornerGap", {Circle{1}}, {Box{{2, 2}}, {1.8f, 1.8f}}, false},
    {"CircleInsideBox", {Circle{0.5f}}, {Box{{10, 10}}}, true},
    {"PolygonArmHoldsBox", {kL}, {Box{{0.5f, 0.5f}}, {1, 3}}, true},
    {"PolygonNotchIsEmpty", {kL}, {Box{{0.5f, 0.5f}}, {3, 3}}, false},
    {"PolygonNotchHoldsNoCircle", {kL}, {Circle{0.5f}, {3.2f, 3.2f}}, false},
    {"PolygonEdgeMeetsCircle", {kL}, {Circle{0.5f}, {3, 2.4f}}, true},
    {"PolygonHoldsPolygon", {kL}, {Poly{{{0.5f, 0.5f}, {1, 0.5f}, {1, 1}}}}, true},
    {"TwoPointPolygonHasNoArea", {Poly{{{0, 0}, {1, 1}}}}, {Box{{4, 4}}}, false},
};

class PairOverlap : public testing::TestWithParam<PairCase> {};

TEST_P(PairOverlap, MatchesTheGeometry) {
    engine::Log::SetEcho(false);
    engine::Engine e;
    const PairCase& c = GetParam();
    auto& a = Make(e, c.a);
    auto& b = Make(e, c.b);
    EXPECT_EQ(engine::ShapesOverlap(a.WorldShape(), b.WorldShape()), c.overlap);
    // The answer may not depend on argument order, which matters most for mixed kinds such as
    // circle and box.
    EXPECT_EQ(engine::ShapesOverlap(b.WorldShape(), a.WorldShape()), c.overlap);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PairOverlap, testing::ValuesIn(kPairs),
                         [](const auto& info) { return std::string(info.param.name); });

struct PointCase {
    const char* name;
    Placed shape;
    Vec2 point;
    bool inside;
};

// The circle cases sit just either side of radius 1: (0.7, 0.7) is 0.99 from the centre and (0.72,
// 0.72) is 1.02. For the polygon turned by 90 at x 10, a local (x, y) lands on (10 - y, x), so the
// point (7, 1) is local (1, 3), inside the upper arm of the L.
const PointCase kPoints[] = {
    {"BoxInside", {Box{{2, 2}}, {5, 5}}, {5.9f, 4.1f}, true},
    {"BoxEdgeCounts", {Box{{2, 2}}, {5, 5}}, {6, 5}, true},
    {"BoxOutside", {Box{{2, 2}}, {5, 5}}, {6.1f, 5}, false},
    {"RotatedBoxCorner", {Box{{2, 2}}, {}, 45}, {0.9f, 0.9f}, false},
    {"RotatedBoxTip", {Box{{2, 2}}, {}, 45}, {1.4f, 0}, true},
    {"CircleInside", {Circle{1}, {0, 0}}, {0.7f, 0.7f}, true},
    {"CircleOutside", {Circle{1}, {0, 0}}, {0.72f, 0.72f}, false},
    {"PolygonArm", {kL}, {1, 3.5f}, true},
    {"PolygonNotch", {kL}, {3, 3}, false},
    {"MovedRotatedPolygon", {kL, {10, 0}, 90}, {7, 1}, true},
    {"ZeroScaleHoldsNothing", {Box{{2, 2}}, {}, 0, {0, 1, 1}}, {0.5f, 0}, false},
};

class PointOverlap : public testing::TestWithParam<PointCase> {};

TEST_P(PointOverlap, MatchesTheGeometry) {
    engine::Engine e;
    const PointCase& c = GetParam();
    // The engine must outlive the call, since the collider is used directly from the reference
    // Make returns.
    EXPECT_EQ(Make(e, c.shape).OverlapPoint(c.point), c.inside);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PointOverlap, testing::ValuesIn(kPoints),
                         [](const auto& info) { return std::string(info.param.name); });

// The parent's scale applies to the child's position as well as its size: 100 + 2 * 10 puts the
// centre at 120, and half of the doubled width is 10 on either side.
TEST(ColliderPlacement, FollowsParentScaleAndPosition) {
    engine::Engine e;
    auto* parent = e.CreateObject("parent");
    parent->transform.localPosition = {100, 0, 0};
    parent->transform.localScale = {2, 2, 1};
    auto* child = e.CreateObject("child", parent);
    child->transform.localPosition = {10, 0, 0};  // world x 120
    auto& box = child->AddComponent<engine::BoxCollider2D>(Vec2{10, 10});  // world 20 wide
    auto b = box.bounds();
    EXPECT_FLOAT_EQ(b.min.x, 110);
    EXPECT_FLOAT_EQ(b.max.x, 130);
    EXPECT_FLOAT_EQ(b.max.y, 10);
}

}  // namespace
