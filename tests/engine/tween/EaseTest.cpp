/*
 * Checks the easing curves at progress 0, 0.5 and 1, and with progress outside that range. A table
 * supplies the value at a half, and one parameterized test runs over it. Tweens rely on the exact
 * ends to land on their target.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using engine::Ease;

namespace {

struct EaseCase {
    Ease ease;
    float atHalf;
};

class EaseCurve : public ::testing::TestWithParam<EaseCase> {};

// The ends are compared exactly, since a small error there would leave a tween beside its target.
// The middle allows for float rounding.
TEST_P(EaseCurve, IsExactAtTheEndsAndKnownAtHalf) {
    auto [ease, atHalf] = GetParam();
    EXPECT_EQ(engine::ApplyEase(ease, 0), 0.0f);
    EXPECT_EQ(engine::ApplyEase(ease, 1), 1.0f);
    EXPECT_NEAR(engine::ApplyEase(ease, 0.5f), atHalf, 1e-5);
}

// In and Out mirror each other, so a pair adds up to 1: InCubic 0.125 and OutCubic 0.875. InOut
// curves pass through 0.5. The ease's name becomes the test's name, so it must be unique.
INSTANTIATE_TEST_SUITE_P(
    EveryFamily, EaseCurve,
    ::testing::Values(EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InSine, 0.2928932f},
                      EaseCase{Ease::OutSine, 0.7071068f}, EaseCase{Ease::InOutSine, 0.5f},
                      EaseCase{Ease::InQuad, 0.25f}, EaseCase{Ease::OutQuad, 0.75f}, EaseCase{Ease::InOutQuad, 0.5f},
                      EaseCase{Ease::InCubic, 0.125f}, EaseCase{Ease::OutCubic, 0.875f},
                      EaseCase{Ease::InOutCubic, 0.5f}, EaseCase{Ease::InQuart, 0.0625f},
                      EaseCase{Ease::OutQuart, 0.9375f}, EaseCase{Ease::InOutQuart, 0.5f},
                      EaseCase{Ease::InQuint, 0.03125f}, EaseCase{Ease::OutQuint, 0.96875f},
                      EaseCase{Ease::InOutQuint, 0.5f}, EaseCase{Ease::InExpo, 0.03125f},
                      EaseCase{Ease::OutExpo, 0.96875f}, EaseCase{Ease::InOutExpo, 0.5f},
                      EaseCase{Ease::InCirc, 0.1339746f}, EaseCase{Ease::OutCirc, 0.8660254f},
                      EaseCase{Ease::InOutCirc, 0.5f}, EaseCase{Ease::InBack, -0.0876975f},
                      EaseCase{Ease::OutBack, 1.0876975f}, EaseCase{Ease::InOutBack, 0.5f},
                      EaseCase{Ease::InElastic, -0.015625f}, EaseCase{Ease::OutElastic, 1.015625f},
                      EaseCase{Ease::InOutElastic, 0.5f}, EaseCase{Ease::InBounce, 0.234375f},
                      EaseCase{Ease::OutBounce, 0.765625f}, EaseCase{Ease::InOutBounce, 0.5f},
                      EaseCase{Ease::Spring, 1.1538931f}),
    [](const auto& info) { return std::string(engine::EaseName(info.param.ease)); });

// OutBack overshoots 1 on its way, so it would show a missing clamp.
TEST(EaseCurve, ClampsProgressOutsideZeroToOne) {
    EXPECT_EQ(engine::ApplyEase(Ease::OutBack, -0.5f), 0.0f);
    EXPECT_EQ(engine::ApplyEase(Ease::OutBack, 1.5f), 1.0f);
}

}  // namespace
