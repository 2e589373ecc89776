#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

struct WindowOptions {
    std::filesystem::path screenshot;  // set: draw `frames` frames, write this PNG, return
    int frames = 1;
    int width = 0, height = 0;  // 0: fitted to the display (for a screenshot: half the game screen)
    // For a screenshot: objects (names or paths) clicked in turn before the frames, each once
    // a click can reach it, to show a screen further in.
    std::vector<std::string> presses;
};

// Opens a window on the engine as it stands (the scene already loaded) and plays until the
// window is closed or the game quits: measured steps at 60 frames a second, the mouse as
// the touch, Escape as the back key. A screenshot run steps at the engine's fixed dt, so
// the picture is the same every run, and needs no display (SDL's offscreen driver serves).
// The caller runs the application's quit after it returns. Returns the process's exit code.
//   sorvenna --scene ... --press "AcceptBtn, startBtn" --screenshot out.png --frames 60
int RunWindow(engine::Engine& engine, const WindowOptions& options);

// A display is there to open a window on (or SDL_VIDEODRIVER names one, such as offscreen).
bool WindowAvailable();

}  // namespace app
