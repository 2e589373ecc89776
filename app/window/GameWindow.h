#pragma once
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/window/AdOverlay.h"
#include "app/window/SceneRenderer.h"
#include "app/window/WindowInput.h"

namespace engine {
class Engine;
}

namespace app {

// An SDL window drawn with SDL's software renderer: the engine's screen fitted inside it.
// It holds no game state; each frame it feeds the window's input to the engine, lets the
// caller step, and draws the tree.
//   app::GameWindow w(engine, 540, 960);
//   while (w.PumpEvents()) { engine.Step(); w.Draw(); w.Present(); }
class GameWindow {
public:
    GameWindow(engine::Engine& engine, int width, int height, bool hidden = false,
               const std::string& title = "Sorvenna DressUp");
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    bool ok() const { return scene_ != nullptr; }

    // Hands the window's pending events to the engine; false once the window was closed.
    bool PumpEvents();
    void Draw();
    void Present();
    // The last frame drawn: 8-bit RGB rows, top first.
    struct Capture {
        int width = 0, height = 0;
        std::vector<uint8_t> rgb;
    };
    Capture Read() const;
    // The last frame drawn, as a PNG.
    bool SaveScreenshot(const std::filesystem::path& file);

    // Window pixels of a game screen point, and the way back.
    const Letterbox& letterbox() const { return scene_->letterbox(); }
    SDL_Window* sdlWindow() const { return window_; }
    Uint32 windowId() const { return SDL_GetWindowID(window_); }
    SceneRenderer& scene() { return *scene_; }

private:
    engine::Engine& engine_;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    WindowInput input_;
    AdOverlay ads_;
};

}  // namespace app
