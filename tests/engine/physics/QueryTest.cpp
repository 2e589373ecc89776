/*
 * Checks point and ray queries against colliders placed in a fresh engine. No test here runs a
 * step, so the answers come from the transforms, layers and live states as they stand at the call.
 * Point queries are checked for order and filtering, and rays run as a table of cases against one
 * fixed scene of three shapes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"

namespace {
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

struct Queries : testing::Test {
    engine::Engine e;
    // Bound to the engine above it, so e has to be declared first.
    engine::Physics2D& physics = e.physics();

    // Places the object before adding the collider, and passes the remaining arguments on to the
    // constructor of C.
    template <class C, class... A>
    C& Add(const char* name, Vec2 at, A&&... args) {
        auto* go = e.CreateObject(name);
        go->transform.localPosition = at;
        return go->AddComponent<C>(std::forward<A>(args)...);
    }
};

TEST_F(Queries, OverlapPointPrefersTheLastCreated) {
    auto& under = Add<engine::BoxCollider2D>("under", {0, 0}, Vec2{4, 4});
    auto& over = Add<engine::CircleCollider2D>("over", {1, 0}, 1.0f, true);
    EXPECT_EQ(physics.OverlapPoint({1, 0}), &over);
    // The circle covers x 0 to 2, so at x -1 just the 4 by 4 box, which reaches to -2, is left.
    EXPECT_EQ(physics.OverlapPoint({-1, 0}), &under);
    EXPECT_EQ(physics.OverlapPoint({9, 9}), nullptr);
    EXPECT_THAT(physics.OverlapPointAll({1, 0}), ElementsAre(&over, &under));
    // Queries read the transforms as they are, without waiting for a step.
    over.gameObject()->transform.localPosition = {-1, 0, 0};
    EXPECT_EQ(physics.OverlapPoint({-1, 0}), &over);
}

// Both boxes cover the origin and top, created last, would win, so getting box back shows that top
// was skipped.
TEST_F(Queries, SkipWhatIsNotLiveAndFilterByLayer) {
    auto& box = Add<engine::BoxCollider2D>("box", {0, 0}, Vec2{2, 2});
    auto& top = Add<engine::BoxCollider2D>("top", {0, 0}, Vec2{2, 2});
    top.gameObject()->layer = 5;
    // The mask has every bit set but bit 5, the layer top was put on.
    EXPECT_EQ(physics.OverlapPoint({0, 0}, ~(1 << 5)), &box);
    top.SetEnabled(false);
    EXPECT_EQ(physics.OverlapPoint({0, 0}), &box);
    box.gameObject()->SetActive(false);
    EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);
    EXPECT_THAT(physics.OverlapPointAll({0, 0}), IsEmpty());
}

struct RayCase {
    const char* name;
    Vec2 origin, direction;
    float distance;
    const char* hit;  // nullptr: a miss
    // Measured in world units whatever the length of the direction: {7, 0} still gives 4 to the
    // box face at x 4. From x 20 going left, the circle's edge at x 11 gives 9. A ray starting
    // inside gives 0, with a normal facing back along the ray. Misses ignore this field and the
    // normal.
    float hitDistance;
    Vec2 normal;
};

// A box at x 5 (4..6), a circle at x 10 (radius 1), and a box at y 5 above the origin.
const RayCase kRays[] = {
    {"NearestAlongX", {0, 0}, {1, 0}, 100, "near", 4, {-1, 0}},
    {"UnnormalisedDirection", {0, 0}, {7, 0}, 100, "near", 4, {-1, 0}},
    {"FromBehindReachesCircle", {20, 0}, {-1, 0}, 100, "far", 9, {1, 0}},
    {"TooShort", {0, 0}, {1, 0}, 3.9f, nullptr, 0, {}},
    {"StartsInside", {5, 0.5f}, {1, 0}, 100, "near", 0, {-1, 0}},
    {"Upwards", {0, 0}, {0, 1}, 100, "up", 4.5f, {0, -1}},
    {"Diagonal", {0, 0}, {1, 1}, 100, nullptr, 0, {}},
    {"ZeroDirection", {0, 0}, {0, 0}, 100, nullptr, 0, {}},
};

class Raycast : public testing::TestWithParam<RayCase> {};

TEST_P(Raycast, HitsTheNearest) {
    engine::Engine e;
    auto place = [&](const char* name, Vec2 at) {
        auto* go = e.CreateObject(name);
        go->transform.localPosition = at;
        return go;
    };
    // The far shape is created before the near one, so creation order alone does not give the
    // expected hit.
    place("far", {10, 0})->AddComponent<engine::CircleCollider2D>(1.0f);
    place("near", {5, 0})->AddComponent<engine::BoxCollider2D>(Vec2{2, 2});
    place("up", {0, 5})->AddComponent<engine::BoxCollider2D>(Vec2{1, 1});
    const RayCase& c = GetParam();
    engine::RaycastHit2D hit = e.physics().Raycast(c.origin, c.direction, c.distance);
    if (!c.hit) {
        EXPECT_FALSE(hit);
        return;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name, c.hit);
    EXPECT_NEAR(hit.distance, c.hitDistance, 1e-4);
    EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4);
    EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4);
    // The zero direction is listed as a miss and has returned by now, so this length is not zero.
    float len = std::hypot(c.direction.x, c.direction.y);
    EXPECT_NEAR(hit.point.x, c.origin.x + c.direction.x / len * c.hitDistance, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Physics, Raycast, testing::ValuesIn(kRays),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
