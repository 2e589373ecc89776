#pragma once

namespace engine {

// The screen of the current engine, in pixels (default 1080 x 1920 portrait). The platform
// layer sets it from device facts; tests set it directly. Stored in the engine's event system.
//   engine::Screen::SetSize(1440, 2560);
//   float aspect = float(engine::Screen::width()) / float(engine::Screen::height());
struct Screen {
    static int width();
    static int height();
    static void SetSize(int width, int height);
};

struct ScreenSize {
    int width = 1080;
    int height = 1920;
};

}  // namespace engine
