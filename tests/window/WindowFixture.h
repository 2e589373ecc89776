/*
 * Shared ground for the window tests: a fixture that joins an engine, a scene builder and a hidden
 * window, plus helpers for temporary files and for judging pictures. A test builds its scene
 * through the builder and calls Open before anything that touches the window. Input is pushed onto
 * SDL's own queue, so it does nothing until Frame pumps it, steps the engine and draws. Pictures
 * are checked either straight from the window, pixel by pixel, or by reading a saved PNG back.
 */
#pragma once
#include <gtest/gtest.h>
#include <png.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/window/GameWindow.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneBuilder.h"
#include "engine/ui/EventSystem.h"

namespace windowtest {

// A picture read back with libpng, which knows nothing of our writer.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    bool ok() const { return width > 0; }
    SDL_Color At(int x, int y) const {
        const uint8_t* p = &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
        return {p[0], p[1], p[2], 255};
    }
};

// Any failure returns an empty Picture, whose ok() is false: the size and pixels are filled in
// only after the whole image has been read.
inline Picture ReadPng(const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Picture out;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return out;
    // Asking for plain RGB makes libpng convert whatever the file holds, so At and LooksDrawn can
    // count on three bytes a pixel.
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return out;
    out.width = int(image.width), out.height = int(image.height), out.rgb = std::move(rgb);
    return out;
}

// Not blank: no single colour covers nearly all of it, and it has some variety.
inline bool LooksDrawn(const Picture& p) {
    if (!p.ok()) return false;
    std::map<uint32_t, size_t> counts;
    // Each pixel's three bytes are packed into one integer to serve as the map key.
    for (size_t i = 0; i + 2 < p.rgb.size(); i += 3)
        ++counts[uint32_t(p.rgb[i]) << 16 | uint32_t(p.rgb[i + 1]) << 8 | p.rgb[i + 2]];
    size_t top = 0;
    for (auto& [c, n] : counts) top = std::max(top, n);
    // The commonest colour must stay under 95%: for 540 x 960, that is 518400 pixels, fewer than
    // 492480 may share it.
    return counts.size() >= 8 && top < p.rgb.size() / 3 * 95 / 100;
}

// A file in this run's own temporary folder, which is removed when the run ends.
inline std::filesystem::path TempDir() {
    // The process id keeps test programs running at the same time out of each other's files.
    return std::filesystem::temp_directory_path() / ("sorvenna_window_" + std::to_string(::getpid()));
}
inline std::filesystem::path TempFile(const std::string& name) {
    std::filesystem::create_directories(TempDir());
    return TempDir() / name;
}

// An engine and a hidden window on SDL's offscreen driver, 540 x 960 (half the game screen),
// with clicks as the window would get them from the mouse.
class WindowFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 540, kHeight = 960;

    WindowFixture() {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::Log::SetEcho(false);
    }

    // Order matters: the builder and the window both refer to the engine, so it is built first and
    // destroyed last.
    engine::Engine e;
    engine::SceneBuilder s{e};
    std::unique_ptr<app::GameWindow> window;

    void Open(int width = kWidth, int height = kHeight) {
        window = std::make_unique<app::GameWindow>(e, width, height, true);
        ASSERT_TRUE(window->ok());
    }

    engine::Vec2 WindowPointOf(const engine::GameObject& go) {
        return window->letterbox().ToWindow(e.events().ScreenPositionOf(go));
    }

    void PushMouse(Uint32 type, engine::Vec2 at) {
        SDL_Event ev{};
        ev.type = type;
        if (type == SDL_MOUSEMOTION) {
            ev.motion.windowID = window->windowId();
            ev.motion.x = int(at.x), ev.motion.y = int(at.y);
            ev.motion.state = SDL_BUTTON_LMASK;
        } else {
            ev.button.windowID = window->windowId();
            ev.button.button = SDL_BUTTON_LEFT;
            ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            ev.button.clicks = 1;
            ev.button.x = int(at.x), ev.button.y = int(at.y);
        }
        // SDL copies the event into its queue, so a local one is enough.
        SDL_PushEvent(&ev);
    }
    void PushKey(Uint32 type, SDL_Keycode key) {
        SDL_Event ev{};
        ev.type = type;
        ev.key.windowID = window->windowId();
        ev.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        ev.key.keysym.sym = key;
        SDL_PushEvent(&ev);
    }

    // One frame of the window's loop at the fixed dt.
    bool Frame() {
        // Pumping comes first so that events pushed before this call are seen by this very step.
        const bool open = window->PumpEvents();
        e.Step();
        window->Draw();
        return open;
    }
    void Click(engine::Vec2 windowPoint) {
        PushMouse(SDL_MOUSEBUTTONDOWN, windowPoint);
        // Press and release are both queued before the single frame, so a whole click fits in one
        // step.
        PushMouse(SDL_MOUSEBUTTONUP, windowPoint);
        Frame();
    }
    void Click(const engine::GameObject& go) { Click(WindowPointOf(go)); }

    SDL_Color PixelAtWindow(engine::Vec2 at) {
        window->Draw();
        const auto c = window->Read();
        // Points outside the picture, or a failed read, give a colour of all zeros; a real pixel
        // has alpha 255.
        if (c.width == 0 || at.x < 0 || at.y < 0 || int(at.x) >= c.width || int(at.y) >= c.height) return {};
        const uint8_t* p = &c.rgb[(size_t(at.y) * size_t(c.width) + size_t(at.x)) * 3];
        return {p[0], p[1], p[2], 255};
    }
    SDL_Color PixelAt(engine::Vec2 screen) { return PixelAtWindow(window->letterbox().ToWindow(screen)); }
};

inline bool Near(SDL_Color a, SDL_Color b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::string Describe(SDL_Color c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

}  // namespace windowtest
