/*
 * Checks the mapping between screen pixels and world points on three screen shapes, and which
 * camera counts as the main one. Each case sizes the screen before it builds its camera, then
 * compares known points and sends three more there and back. The main-camera test changes one
 * scene in steps, so each expectation rests on the lines before it.
 */
#include "UiFixture.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"

namespace uitest {
namespace {

using engine::Vec3;

struct CameraCase {
    int width, height;
    float size;
    Vec3 at;
};

class CameraRoundTrip : public UiFixture, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(CameraRoundTrip, ScreenToWorldAndBack) {
    const CameraCase& c = GetParam();
    engine::Screen::SetSize(c.width, c.height);
    auto& cam = *s.Camera("Main Camera", c.size, c.at)->GetComponent<engine::Camera>();
    ASSERT_EQ(engine::Camera::main(), &cam);

    const float w = float(c.width), h = float(c.height);
    // The screen centre is the camera; the top edge is orthographicSize above it.
    EXPECT_EQ(cam.ScreenToWorldPoint({w / 2, h / 2, 10}), (Vec3{c.at.x, c.at.y, c.at.z + 10}));
    EXPECT_FLOAT_EQ(cam.ScreenToWorldPoint({w / 2, h, 0}).y, c.at.y + c.size);
    // Half the visible width is the size times the aspect ratio: 5 on 1080 x 1920 gives 5 * 1080 /
    // 1920, so the left edge is at x -2.8125.
    EXPECT_FLOAT_EQ(cam.ScreenToWorldPoint({0, 0, 0}).x, c.at.x - c.size * w / h);

    // Two opposite corners and a point off both centre lines, at different depths.
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{w, h, 5}, Vec3{123, 456, 1}}) {
        const Vec3 back = cam.WorldToScreenPoint(cam.ScreenToWorldPoint(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
        EXPECT_NEAR(back.z, p.z, 1e-5);
    }
}

INSTANTIATE_TEST_SUITE_P(Ui, CameraRoundTrip,
                         ::testing::Values(CameraCase{1080, 1920, 5, {0, 0, -10}}, CameraCase{720, 1280, 9.6f, {3, -2, -10}},
                                           CameraCase{1920, 1080, 1, {-50, 20, 0}}));

using MainCamera = UiFixture;

TEST_F(MainCamera, IsTheEnabledOneTaggedMainCamera) {
    auto* other = s.Camera("Other", 5, {0, 0, -10}, false);
    EXPECT_EQ(engine::Camera::main(), nullptr);
    auto* main = s.Camera("Main Camera");
    EXPECT_EQ(engine::Camera::main(), main->GetComponent<engine::Camera>());
    // Takes effect without a step, and the camera named Other does not step in.
    main->GetComponent<engine::Camera>()->SetEnabled(false);
    EXPECT_EQ(engine::Camera::main(), nullptr);
    (void)other;
}

}  // namespace
}  // namespace uitest
