#pragma once
#include "engine/Math.h"

namespace game {

// The game's world figures (jitters, steps a frame, jump heights, world positions a flight
// reuses as local ends) are in the main camera's units: orthographic size 5 on the 1080 x 1920
// screen, so 192 pixels a unit about the screen centre. A UI object's world position is its
// screen pixel; every conversion goes through here.
struct WorldUnits {
    static constexpr float kPixelsPerUnit = 192;

    static float ToPixels(float units) { return units * kPixelsPerUnit; }
    static float ToUnits(float pixels) { return pixels / kPixelsPerUnit; }
    // A screen pixel to world units (z kept) and back.
    static engine::Vec3 FromScreen(engine::Vec3 pixel);
    static engine::Vec3 ToScreen(engine::Vec3 world);
};

}  // namespace game
