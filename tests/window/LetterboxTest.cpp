#include <gtest/gtest.h>

#include "app/window/FramePacer.h"
#include "app/window/Letterbox.h"

namespace windowtest {
namespace {

using engine::Vec2;

struct Fit {
    int windowWidth, windowHeight;
    float scale, offsetX, offsetY;
};

void PrintTo(const Fit& f, std::ostream* os) { *os << f.windowWidth << "x" << f.windowHeight; }

class LetterboxTest : public ::testing::TestWithParam<Fit> {};

TEST_P(LetterboxTest, FitsThePortraitScreenAndMapsBothWays) {
    const Fit f = GetParam();
    const auto box = app::Letterbox::Fit(1080, 1920, f.windowWidth, f.windowHeight);
    EXPECT_FLOAT_EQ(box.scale, f.scale);
    EXPECT_FLOAT_EQ(box.offsetX, f.offsetX);
    EXPECT_FLOAT_EQ(box.offsetY, f.offsetY);
    // The screen's upper-left corner (y grows upward on the screen) is the picture's top-left.
    EXPECT_EQ(box.ToWindow({0, 1920}), (Vec2{f.offsetX, f.offsetY}));
    const Vec2 p{123, 456};
    const Vec2 back = box.ToScreen(box.ToWindow(p));
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
    EXPECT_TRUE(box.Covers(box.ToWindow({540, 960})));
    EXPECT_FALSE(box.Covers({f.offsetX - 1, f.offsetY + 1}));  // left of the screen
    EXPECT_FALSE(box.Covers({f.offsetX + 1, f.offsetY - 1}));  // above it
}

INSTANTIATE_TEST_SUITE_P(Windows, LetterboxTest,
                         ::testing::Values(Fit{540, 960, 0.5f, 0, 0},        // exact
                                           Fit{1000, 960, 0.5f, 230, 0},     // bars left and right
                                           Fit{540, 1200, 0.5f, 0, 120},     // bars above and below
                                           Fit{1080, 1920, 1, 0, 0}),
                         [](const auto& info) {
                             return std::to_string(info.param.windowWidth) + "x" + std::to_string(info.param.windowHeight);
                         });

TEST(FramePacer, MeasuresEachFrameAndSleepsOffTheRest) {
    double now = 10;
    std::vector<double> slept;
    app::FramePacer pacer([&] { return now; }, [&](double s) { slept.push_back(s); });
    EXPECT_DOUBLE_EQ(pacer.BeginFrame(), 1.0 / 60);  // nothing measured yet
    now += 0.004;                                       // a quick frame
    pacer.EndFrame();
    ASSERT_EQ(slept.size(), 1u);
    EXPECT_NEAR(slept[0], 1.0 / 60 - 0.004, 1e-9);
    now += slept[0] + 0.001;  // the sleep ran a little long
    EXPECT_NEAR(pacer.BeginFrame(), 1.0 / 60 + 0.001, 1e-9);
    now += 0.030;  // a slow frame sleeps not at all
    pacer.EndFrame();
    EXPECT_EQ(slept.size(), 1u);
    now += 5;  // a stall
    EXPECT_DOUBLE_EQ(pacer.BeginFrame(), app::FramePacer::kMaxDt);
}

}  // namespace
}  // namespace windowtest
