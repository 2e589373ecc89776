#include <algorithm>

#include "WindowFixture.h"
#include "platform/Device.h"

namespace windowtest {
namespace {

// The device's toasts show in the window over everything, for their length, then go.
class ToastWindowTest : public WindowFixture {
protected:
    platform::Device device;

    // Some pixel low on the screen is the toast's dark plate (the placeholder backdrop is light).
    bool PlateShows() {
        window->Draw();
        const app::GameWindow::Capture c = window->Read();
        for (int y = c.height * 70 / 100; y < c.height * 95 / 100; ++y)
            for (int x = 0; x < c.width; ++x) {
                const uint8_t* p = &c.rgb[(size_t(y) * size_t(c.width) + size_t(x)) * 3];
                if (std::max({p[0], p[1], p[2]}) < 90) return true;
            }
        return false;
    }
    void Seconds(double s) {
        for (int i = 0; i < int(s * 60); ++i) Frame();
    }
};

TEST_F(ToastWindowTest, AShortToastShowsForTwoSecondsOverTheScene) {
    engine::GameObject* canvas = s.Canvas("Canvas");
    s.Image(canvas, "Backdrop", {0, 0}, {1080, 1920}, "backdrop");
    Open();
    Frame();
    EXPECT_FALSE(PlateShows());
    device.toasts.push_back({"Video Ad not Available!", false});
    Frame();
    EXPECT_TRUE(PlateShows());
    Seconds(1.8);
    EXPECT_TRUE(PlateShows());
    Seconds(0.3);
    EXPECT_FALSE(PlateShows());
}

}  // namespace
}  // namespace windowtest
