/*
 * Checks how canvas units and screen pixels relate when the screen differs from the reference
 * resolution. The tests resize the screen, then compare an object's reported centre with taps just
 * inside and just outside its edges.
 */
#include "UiFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace uitest {
namespace {

using engine::Rect;
using engine::Vec2;

using CanvasScale = UiFixture;

TEST_F(CanvasScale, UiWorldPositionIsItsScreenPixelPositionOnAnyScreen) {
    auto* button = NotingButton(canvas, "Button", {100, 200}, {100, 100});
    // Offset from the screen centre: 540 + 100 and 960 + 200.
    EXPECT_EQ(ev().ScreenPositionOf(*button), (Vec2{640, 1160}));

    engine::Screen::SetSize(540, 960);  // half the reference resolution
    EXPECT_FLOAT_EQ(canvas->GetComponent<engine::Canvas>()->scaleFactor(), 0.5f);
    EXPECT_EQ(ev().ScreenPositionOf(*button), (Vec2{320, 580}));

    // Half the button is 25 pixels here, so 20 hits and 30 misses.
    Tap(Vec2{320 + 20, 580 + 20});  // inside: 50 x 50 on this screen
    Tap(Vec2{320 + 30, 580});       // outside
    EXPECT_EQ(clicks, std::vector<std::string>{"Button"});
}

TEST_F(CanvasScale, ABadScreenSizeIsRefusedWithAnError) {
    engine::Log::StartCapture();
    engine::Screen::SetSize(0, 960);
    EXPECT_TRUE(engine::Log::Contains("Screen size 0 x 960 refused", engine::LogLevel::Error));
    EXPECT_EQ(engine::Screen::width(), 1080);
    EXPECT_EQ(engine::Screen::height(), 1920);
}

TEST_F(CanvasScale, HiddenButtonCoversItsScreenRectangle) {
    engine::Screen::SetSize(540, 960);
    // The rectangle is in pixels of the current screen, not scaled by 0.5: y runs from 860 up to
    // 960, the top edge.
    auto* hidden = s.HiddenButton(canvas, "Secret", Rect{0, 860, 100, 100});  // the top-left corner
    hidden->GetComponent<engine::Button>()->onClick.AddListener([this] { clicks.push_back("Secret"); });
    EXPECT_EQ(ev().ScreenPositionOf(*hidden), (Vec2{50, 910}));

    Tap(Vec2{95, 865});
    Tap(Vec2{105, 910});
    EXPECT_EQ(clicks, std::vector<std::string>{"Secret"});
}

}  // namespace
}  // namespace uitest
