/*
 * Checks that a world object with a collider hears the mouse callbacks, and that UI in front of it
 * takes them away. Pointer events are queued at the ball's screen position and delivered by one
 * step, and the log on the ball records the callbacks in order.
 */
#include "UiFixture.h"
#include "engine/physics/BoxCollider2D.h"

namespace uitest {
namespace {

using engine::Vec2;

class MouseLog final : public engine::Behaviour {
public:
    std::vector<std::string> lines;
    void OnMouseDown() override { lines.push_back("down"); }
    void OnMouseDrag() override { lines.push_back("drag"); }
    void OnMouseUp() override { lines.push_back("up"); }
};

class ColliderPress : public UiFixture {
protected:
    // Members are built in this order before the constructor body runs; the log needs the ball,
    // and the body then adds the collider.
    engine::GameObject* camera = s.Camera();
    engine::GameObject* ball = s.Object("Ball", nullptr, {2, -1, 0});
    MouseLog& log = ball->AddComponent<MouseLog>();
    ColliderPress() { ball->AddComponent<engine::BoxCollider2D>(Vec2{1, 1}); }

    void PressDragRelease(Vec2 at) {
        ev().QueuePointerDown(at);
        ev().QueuePointerMove(at + Vec2{5, 0});
        ev().QueuePointerMove(at + Vec2{10, 0});
        ev().QueuePointerUp(at + Vec2{10, 0});
        e.Step();
    }
};

TEST_F(ColliderPress, ColliderUnderThePointerGetsPressDragPerMoveAndRelease) {
    PressDragRelease(ev().ScreenPositionOf(*ball));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"down", "drag", "drag", "up"}));
}

TEST_F(ColliderPress, UiOverTheColliderTakesThePressInstead) {
    // Covers the whole screen, the ball included.
    NotingButton(canvas, "Panel", {0, 0}, {1080, 1920});
    PressDragRelease(ev().ScreenPositionOf(*ball));
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(clicks, std::vector<std::string>{"Panel"});
}

TEST_F(ColliderPress, PressBesideTheColliderReachesNothing) {
    PressDragRelease(ev().ScreenPositionOf(*ball) + Vec2{300, 0});
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ColliderPress, ReleaseReachesTheColliderPressedEvenAfterLeavingIt) {
    const Vec2 at = ev().ScreenPositionOf(*ball);
    ev().QueuePointerDown(at);
    // No move is queued, so no drag is heard between the two, and the release goes to the object
    // that was pressed.
    ev().QueuePointerUp(at + Vec2{500, 500});
    e.Step();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"down", "up"}));
}

}  // namespace
}  // namespace uitest
