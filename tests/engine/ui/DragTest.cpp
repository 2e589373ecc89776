/*
 * Checks which object hears pointer and drag events, in what order and with what numbers, and how
 * a scrolling list uses them. Moves are queued and delivered by a step, one event per move, to the
 * nearest handler at or above the object hit. The list tests work in content offsets, where -300
 * shows the top and 300 the bottom.
 */
#include <fmt/format.h>

#include "UiFixture.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollRect.h"

namespace uitest {
namespace {

using engine::PointerEventData;
using engine::Vec2;

// Hears every UI pointer event and writes it down.
class PointerLog final : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerClickHandler,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    std::vector<std::string> lines;
    void OnPointerDown(const PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(const PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(const PointerEventData& e) override { Note("click", e); }
    void OnBeginDrag(const PointerEventData& e) override { Note("begin", e); }
    void OnDrag(const PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(const PointerEventData& e) override { Note("end", e); }

private:
    // Writes position, movement since the previous event and where the press began. A move from
    // 550,960 to 560,970 after a press at 540,960 gives "drag 560,970 d10,10 from 540,960".
    void Note(const char* what, const PointerEventData& e) {
        lines.push_back(fmt::format("{} {},{} d{},{} from {},{}", what, e.position.x, e.position.y, e.delta.x, e.delta.y,
                                    e.pressPosition.x, e.pressPosition.y));
    }
};

using Drag = UiFixture;

TEST_F(Drag, OneDragEventPerDeliveredMoveOnTheNearestHandler) {
    auto* card = s.Object("Card", canvas);
    auto& log = card->AddComponent<PointerLog>();
    s.Image(card, "Face", {0, 0}, {200, 200});  // the hit lands on the child

    ev().QueuePointerDown({540, 960});
    // The first move after the press gives both a begin and a drag, with the same delta.
    ev().QueuePointerMove({550, 960});
    ev().QueuePointerMove({560, 970});
    e.Step();
    e.Step();  // no moves: no drag events
    ev().QueuePointerMove({560, 990});
    // The release sends up, click and end in that order, each with a zero delta because the last
    // move already reached this point. The click comes even though the pointer travelled.
    ev().QueuePointerUp({560, 990});
    e.Step();

    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "down 540,960 d0,0 from 540,960",
                             "begin 550,960 d10,0 from 540,960",
                             "drag 550,960 d10,0 from 540,960",
                             "drag 560,970 d10,10 from 540,960",
                             "drag 560,990 d0,20 from 540,960",
                             "up 560,990 d0,0 from 540,960",
                             "click 560,990 d0,0 from 540,960",
                             "end 560,990 d0,0 from 540,960",
                         }));
}

TEST_F(Drag, HoveringWithoutAPressSendsNothing) {
    auto& log = s.Image(canvas, "Face", {0, 0}, {200, 200})->AddComponent<PointerLog>();
    ev().QueuePointerMove({540, 960});
    ev().QueuePointerMove({550, 960});
    e.Step();
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(Drag, ScrollingAListMovesItsContentAndCancelsTheButtonClick) {
    auto* view = s.ScrollView(canvas, "List", {0, 0}, {400, 400}, {400, 1000});
    auto& scroll = *view->GetComponent<engine::ScrollRect>();
    auto* content = scroll.content.Get();
    // The content is 1000 high in a view of 400, so it can move (1000 - 400) / 2 = 300 either way
    // from the middle.
    ASSERT_FLOAT_EQ(content->anchoredPosition().y, -300);  // top edge shown
    auto* item = NotingButton(content, "Item", {0, 300}, {400, 100});  // at the view's centre

    const Vec2 at = ev().ScreenPositionOf(*item);
    ev().QueuePointerDown(at);
    // Dragging up moves the content by the same amount: -300 + 150 = -150. As the release is still
    // on the item, only the scrolling can have cancelled its click.
    ev().QueuePointerMove(at + Vec2{0, 150});
    ev().QueuePointerUp(at + Vec2{0, 150});  // the item moved along: still under the pointer
    e.Step();
    EXPECT_TRUE(clicks.empty());
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, -150);

    // The item now sits 150 higher and is 100 tall, so this press lands below it, and the list
    // still scrolls.
    ev().QueuePointerDown(at);
    // -150 + 1000 would be 850; the content stops at 300, which is normalized position 0.
    ev().QueuePointerMove(at + Vec2{0, 1000});  // past the bottom edge: stops there
    ev().QueuePointerUp(at + Vec2{0, 1000});
    e.Step();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 300);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0);
    EXPECT_FALSE(scroll.dragging());

    // Halfway between -300 and 300.
    scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

TEST_F(Drag, ListItemsScrolledOutOfViewTakeNoPress) {
    auto* view = s.ScrollView(canvas, "List", {0, 0}, {400, 400}, {400, 1000});
    // 400 below the content's centre, itself 300 below the view's, puts the button at 700 below
    // the view's centre. That is still on the screen, so it is the view's edge at 200 below that
    // keeps the press away.
    auto* hidden = NotingButton(view->Find("Content"), "Hidden", {0, -400}, {400, 100});
    Tap(hidden);  // below the view's bottom edge
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(Selected(), "");
}

}  // namespace
}  // namespace uitest
