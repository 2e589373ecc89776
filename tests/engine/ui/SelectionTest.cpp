/*
 * Checks which object the event system holds as selected around presses, clicks, code calls and
 * destruction. Taps go through the pointer queue and a step, while some tests set the selection or
 * invoke a click list directly to show that those paths differ.
 */
#include "UiFixture.h"

namespace uitest {
namespace {

using Selection = UiFixture;

TEST_F(Selection, IsTheButtonWhileItsClickListRuns) {
    auto* first = NotingButton(canvas, "First", {-300, 0}, {200, 200});
    auto* second = NotingButton(canvas, "Second", {300, 0}, {200, 200});
    std::vector<std::string> seen;
    // The name is read inside the click list, so the test sees the selection as it stands while
    // listeners run, not after the tap.
    for (auto* b : {first, second})
        b->GetComponent<engine::Button>()->onClick.AddListener([&] { seen.push_back(Selected()); });

    Tap(first);
    Tap(second);

    EXPECT_EQ(seen, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(Selected(), "Second");
}

TEST_F(Selection, PressOnNothingClearsIt) {
    auto* button = NotingButton(canvas, "Button", {0, 0}, {200, 200});
    Tap(button);
    ASSERT_EQ(Selected(), "Button");

    // The button covers 440 to 640 by 860 to 1060 on the screen, so (10, 10) hits nothing.
    Tap(engine::Vec2{10, 10});

    EXPECT_EQ(Selected(), "");
}

TEST_F(Selection, SetFromCodeAndUntouchedByAClickRunFromCodeOnADisabledButton) {
    auto* other = s.Object("Other", canvas);
    auto* button = NotingButton(canvas, "Button", {0, 0}, {200, 200});
    button->GetComponent<engine::Button>()->SetEnabled(false);

    ev().SetSelectedGameObject(other);
    // Invoke runs the listeners without any pointer event, so neither the disabled button nor the
    // selection plays a part.
    button->GetComponent<engine::Button>()->onClick.Invoke();

    EXPECT_EQ(clicks, std::vector<std::string>{"Button"});
    EXPECT_EQ(Selected(), "Other");
}

TEST_F(Selection, ReleaseAwayFromThePressedButtonDoesNotClick) {
    auto* button = NotingButton(canvas, "Button", {0, 0}, {200, 200});
    ev().QueuePointerDown(ev().ScreenPositionOf(*button));
    // The release lands off the button, so the press and release do not make a click.
    ev().QueuePointerUp({10, 10});
    e.Step();

    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(Selected(), "Button");  // the press selected it
}

TEST_F(Selection, DestroyedSelectionReadsNull) {
    auto* button = NotingButton(canvas, "Button", {0, 0}, {200, 200});
    Tap(button);
    e.Destroy(button);
    // The selection is read only after a step has followed the Destroy call.
    e.Step();
    EXPECT_EQ(ev().currentSelectedGameObject(), nullptr);
}

}  // namespace
}  // namespace uitest
