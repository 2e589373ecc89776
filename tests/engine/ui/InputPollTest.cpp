/*
 * Drives the engine's polled input one step at a time and checks what game code would read from
 * it. Each table row queues pointer or key events, runs one step and compares what a behaviour saw
 * during its Update with the expected snapshot. The rows share one engine, so each starts from the
 * state the row before it left, and their order matters. The second test checks the pointer's
 * world position through the main camera and the cursor flag.
 */
#include <functional>

#include "UiFixture.h"
#include "engine/ui/Input.h"

namespace uitest {
namespace {

using engine::Input;
using engine::Vec2;

// What a behaviour's Update saw of the polled input.
struct Seen {
    bool down, held, up, backUp;
    int touches;
    Vec2 at;
    bool operator==(const Seen&) const = default;
};

class Poller final : public engine::Behaviour {
public:
    std::vector<Seen> seen;
    void Update() override {
        const engine::Vec3 p = Input::mousePosition();
        // Sampled inside Update because the down, up and back flags hold for a single step and may
        // be gone by the time the test body reads them.
        seen.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
                        Input::GetKeyUp(engine::KeyCode::Escape), Input::touchCount(), {p.x, p.y}});
    }
};

struct PollStep {
    std::function<void(engine::EventSystem&)> queue;
    Seen expected;
};

using InputPoll = UiFixture;

TEST_F(InputPoll, StateHoldsForTheStepItWasDeliveredIn) {
    auto& poller = s.Object("Poller")->AddComponent<Poller>();
    const PollStep steps[] = {
        {[](auto& ev) { ev.QueuePointerDown({10, 20}); }, {true, true, false, false, 1, {10, 20}}},
        {[](auto&) {}, {false, true, false, false, 1, {10, 20}}},
        {[](auto& ev) { ev.QueuePointerMove({30, 40}); }, {false, true, false, false, 1, {30, 40}}},
        {[](auto& ev) { ev.QueuePointerUp({30, 40}); }, {false, false, true, false, 1, {30, 40}}},
        {[](auto&) {}, {false, false, false, false, 0, {30, 40}}},
        {[](auto& ev) { ev.QueueBackKey(); }, {false, false, false, true, 0, {30, 40}}},
        {[](auto&) {}, {false, false, false, false, 0, {30, 40}}},
        {[](auto& ev) {
             // A press and a release delivered in one step set both edges, yet the button does not
             // read as held, and the touch still counts as 1.
             ev.QueuePointerDown({5, 5});
             ev.QueuePointerUp({5, 5});
         },
         {true, false, true, false, 1, {5, 5}}},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        steps[i].queue(ev());
        e.Step();
        // One new sample per step shows that Update ran exactly once. It is an ASSERT because
        // back() below needs a sample.
        ASSERT_EQ(poller.seen.size(), i + 1);
        EXPECT_EQ(poller.seen.back(), steps[i].expected) << "step " << i;
    }
}

TEST_F(InputPoll, WorldPositionGoesThroughTheMainCameraAndTheCursorCanHide) {
    s.Camera("Main Camera", 5, {1, 2, -10});
    // The y of 960 is the middle of the screen, so the world point is the camera's own y of 2,
    // while x is 1 + 1 = 2.
    ev().QueuePointerMove({540 + 192, 960});  // 192 px = 1 unit at 1920 px per 10 units
    e.Step();
    EXPECT_NEAR(Input::mouseWorldPosition().x, 2, 1e-4);
    EXPECT_NEAR(Input::mouseWorldPosition().y, 2, 1e-4);
    EXPECT_EQ(Input::mouseWorldPosition().z, 0);

    EXPECT_TRUE(Input::cursorVisible());
    Input::SetCursorVisible(false);
    EXPECT_FALSE(Input::cursorVisible());
}

}  // namespace
}  // namespace uitest
