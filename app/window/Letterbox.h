#pragma once
#include <algorithm>

#include "engine/Math.h"

namespace app {

// Where the game's screen sits in the window: scaled to fit, centred, bars around it.
// Game screen points have their origin at the lower left; window pixels at the upper left.
struct Letterbox {
    float scale = 1;
    float offsetX = 0, offsetY = 0;  // the game screen's upper-left corner in the window
    float screenWidth = 1080, screenHeight = 1920;

    static Letterbox Fit(int screenWidth, int screenHeight, int windowWidth, int windowHeight) {
        Letterbox b;
        b.screenWidth = float(std::max(screenWidth, 1));
        b.screenHeight = float(std::max(screenHeight, 1));
        b.scale = std::min(float(windowWidth) / b.screenWidth, float(windowHeight) / b.screenHeight);
        b.offsetX = (float(windowWidth) - b.screenWidth * b.scale) * 0.5f;
        b.offsetY = (float(windowHeight) - b.screenHeight * b.scale) * 0.5f;
        return b;
    }

    engine::Vec2 ToWindow(engine::Vec2 screen) const {
        return {offsetX + screen.x * scale, offsetY + (screenHeight - screen.y) * scale};
    }
    engine::Vec2 ToScreen(engine::Vec2 window) const {
        return {(window.x - offsetX) / scale, screenHeight - (window.y - offsetY) / scale};
    }
    bool Covers(engine::Vec2 window) const {
        const engine::Vec2 s = ToScreen(window);
        return s.x >= 0 && s.x <= screenWidth && s.y >= 0 && s.y <= screenHeight;
    }
    // A window point moved onto the game screen's nearest edge (a drag leaving the screen).
    engine::Vec2 ClampToScreen(engine::Vec2 window) const {
        const engine::Vec2 s = ToScreen(window);
        return {std::clamp(s.x, 0.0f, screenWidth), std::clamp(s.y, 0.0f, screenHeight)};
    }
};

}  // namespace app
