#pragma once
#include "engine/Math.h"

namespace game {

// The main camera's world units as screen pixels: orthographic size 5 on the 1080 x 1920
// screen, so one unit is 192 px about the screen's centre. A UI object's world position is
// its screen pixel, so world figures go through here, never through a factor of their own.
namespace world {
inline constexpr float kPixelsPerUnit = 192;
inline constexpr engine::Vec2 kScreenCentre{540, 960};

constexpr engine::Vec3 ToPixels(engine::Vec3 units) {
    return {kScreenCentre.x + kPixelsPerUnit * units.x, kScreenCentre.y + kPixelsPerUnit * units.y, units.z};
}
constexpr engine::Vec3 FromPixels(engine::Vec3 pixels) {
    return {(pixels.x - kScreenCentre.x) / kPixelsPerUnit, (pixels.y - kScreenCentre.y) / kPixelsPerUnit, pixels.z};
}
constexpr float DistanceToPixels(float units) { return kPixelsPerUnit * units; }
}  // namespace world

}  // namespace game
