/*
 * Checks which collider is told that the pointer is over it while a press is held. Boxes count
 * their OnMouseOver calls, the tests queue pointer events and step the engine, and the counts show
 * who was reached and how often. Queued events take effect only at the next step, so the number of
 * steps, not of events, sets the counts.
 */
#include "UiFixture.h"
#include "engine/physics/BoxCollider2D.h"

namespace uitest {
namespace {

using engine::Vec2;

class OverCount final : public engine::Behaviour {
public:
    int overs = 0;
    void OnMouseOver() override { ++overs; }
};

// Two boxes on top of each other under a one-to-one camera, and a third beside them.
class PointerOver : public UiFixture {
protected:
    // A half height of 960 units over 1920 pixels makes a pixel a unit, and centring on (540, 960)
    // makes world and screen coordinates equal, so box positions can be used as pointer positions.
    engine::GameObject* camera = s.Camera("Main Camera", 960, {540, 960, -10});
    OverCount& below = Box("Below", {300, 300});
    // Same place and depth as the box before it; this one, made later, is the one the tests expect
    // on top. Member order is therefore part of the setup.
    OverCount& above = Box("Above", {300, 300});
    OverCount& beside = Box("Beside", {800, 300});

    OverCount& Box(const char* name, Vec2 at) {
        engine::GameObject* go = s.Object(name, nullptr, {at.x, at.y, 0});
        go->AddComponent<engine::BoxCollider2D>(Vec2{100, 100});
        return go->AddComponent<OverCount>();
    }
};

TEST_F(PointerOver, ReachesTheTopmostColliderOnceAStepWhileHeld) {
    ev().QueuePointerDown({300, 300});
    // The box spans 250 to 350 in x, so these moves stay on it. Three events in the first step
    // still give one call, and the two steps without events give one each.
    ev().QueuePointerMove({310, 300});
    ev().QueuePointerMove({320, 300});
    e.Step();
    e.Step();
    e.Step();
    EXPECT_EQ(above.overs, 3);
    EXPECT_EQ(below.overs, 0);
    // The held pointer is dragged without a new press, and the box it arrives at is reached in the
    // same step.
    ev().QueuePointerMove({800, 300});
    e.Step();
    EXPECT_EQ(beside.overs, 1);
    EXPECT_EQ(above.overs, 3);
}

TEST_F(PointerOver, StopsAtTheRelease) {
    // Press and release in one step leave nothing held at its end, so no call is made.
    ev().QueuePointerDown({300, 300});
    ev().QueuePointerUp({300, 300});
    e.Step();
    e.Step();
    EXPECT_EQ(above.overs, 0);
    ev().QueuePointerDown({300, 300});
    e.Step();
    ev().QueuePointerUp({300, 300});
    e.Step();
    e.Step();
    EXPECT_EQ(above.overs, 1);
}

TEST_F(PointerOver, APressTheUiTakesReachesNoCollider) {
    // The button fills the whole canvas, so the press and the later drag to the third box both lie
    // on it.
    NotingButton(canvas, "Panel", {0, 0}, {1080, 1920});
    ev().QueuePointerDown({300, 300});
    e.Step();
    ev().QueuePointerMove({800, 300});
    e.Step();
    EXPECT_EQ(above.overs + beside.overs, 0);
}

TEST_F(PointerOver, AColliderSwitchedOffIsPassedForTheOneBelow) {
    above.gameObject()->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
    ev().QueuePointerDown({300, 300});
    e.Step();
    EXPECT_EQ(below.overs, 1);
    EXPECT_EQ(above.overs, 0);
}

}  // namespace
}  // namespace uitest
