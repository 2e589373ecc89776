#pragma once
#include "engine/Math.h"

namespace game::world {

// The main camera's world units on the 1080 x 1920 screen: orthographic size 5, so one unit
// is 192 pixels about the screen's centre. UI positions are screen pixels; the figures game
// code takes in world units go through here, never through a factor of their own.
inline constexpr float kPixelsPerUnit = 192;
inline constexpr engine::Vec2 kScreenCentre{540, 960};

constexpr float ToPixels(float units) { return units * kPixelsPerUnit; }
constexpr float ToUnits(float pixels) { return pixels / kPixelsPerUnit; }

inline engine::Vec3 PixelFromWorld(engine::Vec3 world) {
    return {kScreenCentre.x + ToPixels(world.x), kScreenCentre.y + ToPixels(world.y), world.z};
}
inline engine::Vec3 WorldFromPixel(engine::Vec3 pixel) {
    return {ToUnits(pixel.x - kScreenCentre.x), ToUnits(pixel.y - kScreenCentre.y), pixel.z};
}

}  // namespace game::world
