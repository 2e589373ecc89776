/*
 * Opens the SDL window and carries each frame through it: events in, picture out, and a copy read
 * back on request. The ad overlay sees events before the game does and is drawn after it, so it
 * stays on top both ways. Events are mapped through the scene's letterbox, which is why a frame is
 * drawn before the first ones are read. The scene exists only when everything opened, and the
 * frame calls do nothing without it.
 */
#include "app/window/GameWindow.h"

#include <vector>

#include "app/window/PngWriter.h"
#include "engine/Engine.h"
#include "engine/ui/EventSystem.h"

namespace app {

// Failure is logged, not thrown, so callers must test ok(). The engine is kept by reference and
// must outlive the window. The hints come first because SDL reads them when it sets up the window
// and the renderer.
GameWindow::GameWindow(engine::Engine& engine, int width, int height, bool hidden, const std::string& title)
    : engine_(engine) {
    // A click that brings the window forward is also a touch.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Software all the way: no GL context behind the window's surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Each drawing call runs at once, in order with the fills written straight to the surface.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine::Log::Error("The window did not open: {}", SDL_GetError());
        return;
    }
    videoStarted_ = true;
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    // Also catches a failed window, since the renderer then stays null.
    if (!renderer_) {
        engine::Log::Error("The window did not open: {}", SDL_GetError());
        return;
    }
    scene_ = std::make_unique<SceneRenderer>(renderer_, window_);
    Draw();  // so the first events already map through the fitted screen
}

GameWindow::~GameWindow() {
    // The scene was built on the renderer, so it goes first, then the rest in reverse order of
    // creation.
    scene_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GameWindow::PumpEvents() {
    if (!ok()) return false;
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (ads_.Handle(e, scene_->letterbox())) continue;
        // A close does not end the loop: the rest of the queue is still handed out.
        if (input_.Handle(e, engine_, scene_->letterbox()) == WindowInput::Result::Close) open = false;
    }
    return open;
}

void GameWindow::Draw() {
    if (!ok()) return;
    scene_->Draw(engine_, input_.pointer());
    ads_.Draw(renderer_, scene_->text(), scene_->letterbox());
}

void GameWindow::Present() {
    if (ok()) SDL_RenderPresent(renderer_);
}

GameWindow::Capture GameWindow::Read() const {
    Capture c;
    if (!ok()) return c;
    int w = 0, h = 0;
    // SDL does not keep the back buffer valid after a present, so read between Draw and Present.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // Three bytes a pixel with no padding: 540 by 960 takes 1,555,200 bytes.
    c.rgb.resize(size_t(w) * size_t(h) * 3);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, c.rgb.data(), w * 3) != 0) {
        engine::Log::Error("The window's picture could not be read: {}", SDL_GetError());
        // The width stays 0, which is how SaveScreenshot knows that the read failed.
        c.rgb.clear();
        return c;
    }
    c.width = w, c.height = h;
    return c;
}

bool GameWindow::SaveScreenshot(const std::filesystem::path& file) {
    const Capture c = Read();
    return c.width > 0 && WritePng(file, c.rgb.data(), c.width, c.height, c.width * 3);
}

}  // namespace app
