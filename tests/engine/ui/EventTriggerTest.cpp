/*
 * Checks that pointer events on an image call methods bound by name on another object. A counter
 * offers its methods through a table, the trigger on the image ties an event name to one of them,
 * and the counts after each step show how often it ran. Presses start at the centre, where the
 * image lies.
 */
#include "UiFixture.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"

namespace uitest {
namespace {

// Counts the calls it gets by name.
class Counter final : public engine::Behaviour {
public:
    int drags = 0, downs = 0, ends = 0;
    void Dragged() { ++drags; }
    void Pressed() { ++downs; }
    void Ended() { ++ends; }
    // A binding finds a method by the string given here, so a method left out of the table cannot
    // be bound by name. The table is static and shared by the counters, as it holds member
    // pointers and no object.
    const engine::MethodTable& Methods() const override {
        static const engine::MethodTableOf<Counter> table{
            {"Dragged", &Counter::Dragged}, {"Pressed", &Counter::Pressed}, {"Ended", &Counter::Ended}};
        return table;
    }
};

class Trigger : public UiFixture {
protected:
    engine::GameObject* msg = s.Image(canvas, "Msg", {0, 0}, {400, 200});
    Counter& counter = s.Object("Counter")->AddComponent<Counter>();
};

TEST_F(Trigger, OneCallPerDragEventFromTheSceneBuilder) {
    s.OnDrag(msg, counter, "Dragged");
    ev().QueuePointerDown(kCentre);
    // All 50 moves wait for one step and none are merged, so each counts as a drag.
    for (int i = 1; i <= 50; ++i) ev().QueuePointerMove({540.0f + float(i), 960});
    e.Step();
    EXPECT_EQ(counter.drags, 50);
    ev().QueuePointerMove({600, 960});
    // The release adds no drag of its own: 50 + 1 = 51.
    ev().QueuePointerUp({600, 960});
    e.Step();
    EXPECT_EQ(counter.drags, 51);
    // A pointer that moves with nothing held drags nothing.
    ev().QueuePointerMove({610, 960});
    e.Step();
    EXPECT_EQ(counter.drags, 51);
}

TEST_F(Trigger, EachEventRunsOnlyItsOwnBindings) {
    auto& trigger = msg->AddComponent<engine::EventTrigger>();
    EXPECT_TRUE(trigger.Bind("PointerDown", counter, "Pressed"));
    EXPECT_TRUE(trigger.Bind("EndDrag", counter, "Ended"));
    ev().QueuePointerDown(kCentre);
    // Starts a drag, without which no EndDrag would follow. Nothing is bound to Drag, so drags
    // stays 0.
    ev().QueuePointerMove({560, 960});
    ev().QueuePointerUp({560, 960});
    e.Step();
    EXPECT_EQ(counter.downs, 1);
    EXPECT_EQ(counter.ends, 1);
    EXPECT_EQ(counter.drags, 0);
}

TEST_F(Trigger, AnUnknownEventNameIsALoggedErrorAndBindsNothing) {
    engine::Log::StartCapture();
    auto& trigger = msg->AddComponent<engine::EventTrigger>();
    // The method name is valid, so the event name alone is what gets refused.
    EXPECT_FALSE(trigger.Bind("Rub", counter, "Dragged"));
    EXPECT_TRUE(engine::Log::Contains("no pointer event 'Rub'", engine::LogLevel::Error));
    EXPECT_EQ(trigger.Count(engine::EventTrigger::Type::Drag), 0u);
}

TEST_F(Trigger, AnObjectThatStopsTakingPressesStillEndsTheDragInProgress) {
    s.OnDrag(msg, counter, "Dragged");
    ev().QueuePointerDown(kCentre);
    ev().QueuePointerMove({550, 960});
    e.Step();
    // The drag keeps the object it began on, so the move after this still counts: one before, one
    // after.
    msg->GetComponent<engine::Image>()->raycastTarget = false;
    ev().QueuePointerMove({560, 960});
    e.Step();
    EXPECT_EQ(counter.drags, 2);
    // The next press does not reach it.
    ev().QueuePointerUp({560, 960});
    // Same spot as the first press, but the hit is looked up anew and now passes the image by.
    ev().QueuePointerDown(kCentre);
    ev().QueuePointerMove({550, 960});
    e.Step();
    EXPECT_EQ(counter.drags, 2);
}

}  // namespace
}  // namespace uitest
