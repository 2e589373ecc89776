/*
 * Drives pairs of box colliders through engine steps and compares the enter and exit lines their
 * ContactLog components write to one shared list. Enters come out of a step; exits come out of a
 * step too, or at once when a collider is switched off. Reading the lines empties the list, so
 * each expectation covers just what happened since the previous read. The last tests leave the
 * messages aside and check IsTouching and the overlap count, at the end against a brute-force
 * search.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/ContactLog.h"

namespace {
using engine::Vec2;
using physicstest::ContactLog;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Unit boxes named by the caller, each with a ContactLog.
struct Scene {
    // Members are destroyed in reverse order, so this has to stay declared above e.
    std::vector<std::string> lines;  // outlives the engine, whose teardown still raises exits
    engine::Engine e;

    Scene() { engine::Log::SetEcho(false); }
    // The box is centred on its object, so one placed at x 5 spans 4.5 to 5.5. The log sits on the
    // same object as the collider, which decides who still hears an exit when that object goes
    // away.
    engine::BoxCollider2D& Box(const char* name, Vec2 at, bool trigger = false) {
        auto* go = e.CreateObject(name);
        go->transform.localPosition = at;
        auto& c = go->AddComponent<engine::BoxCollider2D>(Vec2{1, 1}, trigger);
        go->AddComponent<ContactLog>(&lines);
        return c;
    }
    // Discarding the result is a way to clear the list: the caller then sees later lines alone.
    std::vector<std::string> Step() {
        e.Step();
        return physicstest::Take(lines);
    }
};

struct KindCase {
    bool aTrigger, bTrigger;
    const char *enter, *exit;
};

class ContactKind : public testing::TestWithParam<KindCase> {};

// A moves to x 4.5 and spans 4 to 5, which overlaps B's 4.5 to 5.5. ElementsAre also fixes the
// order: A, created first, hears each event before B.
TEST_P(ContactKind, EnterAndExitOnceEachOnBothObjects) {
    const KindCase& k = GetParam();
    Scene s;
    auto& a = s.Box("A", {0, 0}, k.aTrigger);
    s.Box("B", {5, 0}, k.bTrigger);
    EXPECT_THAT(s.Step(), IsEmpty());
    a.gameObject()->transform.localPosition = {4.5f, 0, 0};
    // Copied into strings because two C string pointers cannot be joined with +.
    const std::string enter = k.enter, exit = k.exit;
    EXPECT_THAT(s.Step(), ElementsAre("A " + enter + " B", "B " + enter + " A"));
    EXPECT_THAT(s.Step(), IsEmpty());  // still overlapping: nothing new
    a.gameObject()->transform.localPosition = {0, 0, 0};
    EXPECT_THAT(s.Step(), ElementsAre("A " + exit + " B", "B " + exit + " A"));
    EXPECT_THAT(s.Step(), IsEmpty());
}

// One trigger on either side makes the whole pair a trigger pair; collision messages need two
// plain colliders.
INSTANTIATE_TEST_SUITE_P(Physics, ContactKind,
                         testing::Values(KindCase{true, false, "TriggerEnter", "TriggerExit"},
                                         KindCase{false, true, "TriggerEnter", "TriggerExit"},
                                         KindCase{true, true, "TriggerEnter", "TriggerExit"},
                                         KindCase{false, false, "CollisionEnter", "CollisionExit"}));

// Each way of leaving raises the exits at once, on whoever is still live to hear them.
struct LeaveCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing and get the engine
    // and collider as arguments.
    void (*leave)(engine::Engine&, engine::BoxCollider2D&);
    std::vector<std::string> heard;
};

class Leaving : public testing::TestWithParam<LeaveCase> {};

TEST_P(Leaving, RaisesExitAtOnce) {
    Scene s;
    auto& a = s.Box("A", {0, 0}, true);
    s.Box("B", {0.5f, 0});
    // Clears the enter lines, so the list read after leaving holds exits alone.
    s.Step();
    GetParam().leave(s.e, a);
    EXPECT_EQ(physicstest::Take(s.lines), GetParam().heard);
    EXPECT_EQ(s.e.physics().overlapCount(), 0u);
    // The exits already raised must not come a second time from the step.
    EXPECT_THAT(s.Step(), IsEmpty());
}

// A's log lives on A's object. Disabling or destroying just the collider leaves the log able to
// hear the exit, while deactivating or destroying the object silences it and B alone reports.
const LeaveCase kLeaves[] = {
    {"DisableCollider", [](engine::Engine&, engine::BoxCollider2D& c) { c.SetEnabled(false); },
     {"A TriggerExit B", "B TriggerExit A"}},
    {"DeactivateObject", [](engine::Engine&, engine::BoxCollider2D& c) { c.gameObject()->SetActive(false); },
     {"B TriggerExit A"}},
    {"DestroyObject", [](engine::Engine& e, engine::BoxCollider2D& c) {
         e.Destroy(c.gameObject());
         // Steps the engine directly, since Scene::Step would take the lines before the test
         // compares them.
         e.Step();
     },
     {"B TriggerExit A"}},
    {"DestroyCollider", [](engine::Engine& e, engine::BoxCollider2D& c) {
         e.Destroy(&c);
         e.Step();
     },
     {"A TriggerExit B", "B TriggerExit A"}},
};

INSTANTIATE_TEST_SUITE_P(Physics, Leaving, testing::ValuesIn(kLeaves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Contacts, ReenablingEntersAgainOnTheNextStep) {
    Scene s;
    auto& a = s.Box("A", {0, 0}, true);
    s.Box("B", {0.5f, 0});
    s.Step();
    // Off and on again between two steps still counts as leaving: the exits come from the first
    // call, and the enters wait for the next step.
    a.SetEnabled(false);
    a.SetEnabled(true);
    EXPECT_THAT(physicstest::Take(s.lines), ElementsAre("A TriggerExit B", "B TriggerExit A"));
    EXPECT_THAT(s.Step(), ElementsAre("A TriggerEnter B", "B TriggerEnter A"));
}

// A handler that switches a collider off (a painted area going quiet) ends that collider's
// other overlaps of the same step before they begin: no exit is ever heard without an enter.
TEST(Contacts, HandlerDisablingAColliderDropsItsPendingEnters) {
    Scene s;
    auto& brush = s.Box("Brush", {10, 0}, true);
    auto& first = s.Box("First", {0, 0});
    s.Box("Second", {0.6f, 0});
    s.Step();
    physicstest::Take(s.lines);
    // The handler runs inside First's enter message, after Brush has heard its own, so both enters
    // are in the list before the exits.
    first.gameObject()->GetComponent<ContactLog>()->onEnter = [&](engine::Collider2D& other) {
        if (&other == &brush) brush.SetEnabled(false);
    };
    // Brush now spans -0.2 to 0.8 and overlaps both First (-0.5 to 0.5) and Second (0.1 to 1.1),
    // yet no line may name Second.
    brush.gameObject()->transform.localPosition = {0.3f, 0, 0};
    EXPECT_THAT(s.Step(), ElementsAre("Brush TriggerEnter First", "First TriggerEnter Brush", "Brush TriggerExit First",
                                      "First TriggerExit Brush"));
    EXPECT_FALSE(brush.IsTouching(first));
}

TEST(Contacts, CollidersOnOneObjectNeverPair) {
    Scene s;
    auto& a = s.Box("A", {0, 0});
    // The circle covers the box completely, so a pair would be reported if colliders of one object
    // were compared.
    a.gameObject()->AddComponent<engine::CircleCollider2D>(1.0f, true);
    EXPECT_THAT(s.Step(), IsEmpty());
}

TEST(Contacts, IsTouchingFollowsTheLastStep) {
    Scene s;
    auto& a = s.Box("A", {0, 0});
    auto& b = s.Box("B", {3, 0});
    s.Step();
    EXPECT_FALSE(a.IsTouching(b));
    b.gameObject()->transform.localPosition = {0.5f, 0, 0};
    // Moving the transform changes nothing here until a step has run.
    EXPECT_FALSE(a.IsTouching(b));
    s.Step();
    EXPECT_TRUE(a.IsTouching(b));
    EXPECT_TRUE(b.IsTouching(a));
}

// Many colliders crossing each other: the sweep must find what a brute-force check finds.
TEST(Contacts, SweepFindsEveryOverlapOfACrowd) {
    Scene s;
    std::vector<engine::BoxCollider2D*> boxes;
    engine::Random& r = s.e.random();
    for (int i = 0; i < 60; ++i) {
        boxes.push_back(&s.Box("box", {r.Range(0.0f, 20.0f), r.Range(0.0f, 5.0f)}));
        // Replaces the unit size given by Box, before any step has run.
        boxes.back()->size = {r.Range(0.2f, 3.0f), r.Range(0.2f, 3.0f)};
    }
    for (int round = 0; round < 5; ++round) {
        for (auto* b : boxes) b->gameObject()->transform.localPosition = {r.Range(0.0f, 20.0f), r.Range(0.0f, 5.0f), 0};
        s.Step();
        size_t expected = 0;
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                // The boxes are not rotated, so their bounds are the exact shapes and can serve as
                // the reference answer.
                bool hit = boxes[i]->bounds().Overlaps(boxes[j]->bounds());
                expected += hit;
                ASSERT_EQ(boxes[i]->IsTouching(*boxes[j]), hit) << i << " " << j;
            }
        // The total catches what the pair checks cannot, such as an overlap counted twice or kept
        // from an earlier round.
        EXPECT_EQ(s.e.physics().overlapCount(), expected);
    }
}

}  // namespace
