/*
 * Runs the engine in a window, for play or for a screenshot. RunWindow settles the video driver
 * and the size before it makes the window, then either hands over to Screenshot or loops through
 * events, step, draw and present between the pacer's two calls. A window that does not open or a
 * picture that is not saved gives exit code 1.
 */
#include "app/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "app/window/FramePacer.h"
#include "app/window/GameWindow.h"
#include "app/window/ScreenshotPresses.h"
#include "engine/Engine.h"
#include "engine/ui/EventSystem.h"

namespace app {
namespace {

struct Size {
    int width, height;
};

// Portrait at 90% of the display's usable height, the game screen's shape.
Size FittedSize(const engine::ScreenSize& screen) {
    // Stays in use when the display cannot be asked.
    int height = screen.height / 2;
    SDL_Rect usable;
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0)
        height = std::min(usable.h * 9 / 10, screen.height);
    // With 1000 usable rows, a 1080 by 1920 screen gets a height of 900 and a width of 900 * 1080
    // / 1920 = 506. The lower bounds keep a zero-sized screen from dividing by zero or asking for
    // an empty window.
    return {std::max(1, height * screen.width / std::max(1, screen.height)), std::max(1, height)};
}

Size ChosenSize(engine::Engine& engine, const WindowOptions& options) {
    const engine::ScreenSize screen = engine.events().screen();
    // Both have to be set; one alone is ignored.
    if (options.width > 0 && options.height > 0) return {options.width, options.height};
    if (!options.screenshot.empty()) return {screen.width / 2, screen.height / 2};
    SDL_InitSubSystem(SDL_INIT_VIDEO);  // to ask the display; the window keeps its own hold
    const Size s = FittedSize(screen);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return s;
}

constexpr double kPressWaitSeconds = 30;

int Screenshot(engine::Engine& engine, GameWindow& window, const WindowOptions& options) {
    for (const std::string& name : options.presses) {
        if (engine.quitRequested()) break;
        PressWhenReachable(engine, window, name, kPressWaitSeconds);
    }
    for (int i = 0; i < options.frames; ++i) {
        if (!window.PumpEvents()) break;
        engine.Step();
        window.Draw();
        if (engine.quitRequested()) break;
    }
    // Gives the picture something to show when frames is 0 or the loop ended before its draw.
    window.Draw();
    return window.SaveScreenshot(options.screenshot) ? 0 : 1;
}

}  // namespace

bool WindowAvailable() {
    // A variable set to an empty string counts as unset.
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}

int RunWindow(engine::Engine& engine, const WindowOptions& options) {
    // A screenshot needs no display: SDL draws into memory then.
    if (!options.screenshot.empty() && !WindowAvailable()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // SDL reads the driver hint when video starts, so the hint has to be set before this call.
    const Size size = ChosenSize(engine, options);
    GameWindow window(engine, size.width, size.height, !options.screenshot.empty());
    if (!window.ok()) return 1;
    if (!options.screenshot.empty()) return Screenshot(engine, window, options);

    FramePacer pacer = SdlFramePacer();
    while (!engine.quitRequested()) {
        const double dt = pacer.BeginFrame();
        if (!window.PumpEvents()) break;
        engine.Step(dt);
        window.Draw();
        window.Present();
        pacer.EndFrame();
    }
    return 0;
}

}  // namespace app
