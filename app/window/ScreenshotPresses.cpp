/*
 * Clicks objects by name through the window, as a player's mouse would. PressWhenReachable runs
 * whole frames (events, step, draw) until a hit test at the object's centre answers with the
 * object or something below it. It then queues a press and a release as SDL events for this
 * window, with a frame after each.
 */
#include "app/window/ScreenshotPresses.h"

#include <SDL.h>

#include "app/window/GameWindow.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/EventSystem.h"

namespace app {
namespace {

// The hit may be a child, such as a label lying on its button. A missing object only means not
// yet, as a later frame may create it.
bool Reachable(engine::Engine& engine, const std::string& name, engine::Vec2& screen) {
    engine::GameObject* go = engine.Find(name);
    if (!go) return false;
    screen = engine.events().ScreenPositionOf(*go);
    engine::GameObject* hit = engine.events().HitTest(screen).target;
    return hit && (hit == go || hit->IsChildOf(go));
}

void PushButton(const GameWindow& window, Uint32 type, engine::Vec2 at) {
    SDL_Event ev{};
    ev.type = type;
    ev.button.windowID = window.windowId();
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    ev.button.clicks = 1;
    ev.button.x = int(at.x), ev.button.y = int(at.y);
    SDL_PushEvent(&ev);
}

void Frame(engine::Engine& engine, GameWindow& window) {
    window.PumpEvents();
    engine.Step();
    window.Draw();
}

}  // namespace

std::vector<std::string> ParsePressList(std::string_view list) {
    std::vector<std::string> names;
    while (!list.empty()) {
        const size_t comma = list.find(',');
        std::string_view name = list.substr(0, comma);
        // Without the npos case the last name would loop for ever, since npos + 1 wraps to 0 and
        // substr(0) is the whole list again.
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
        const size_t first = name.find_first_not_of(" \t"), last = name.find_last_not_of(" \t");
        if (first != std::string_view::npos) names.emplace_back(name.substr(first, last - first + 1));
    }
    return names;
}

bool PressWhenReachable(engine::Engine& engine, GameWindow& window, const std::string& name, double seconds) {
    engine::Vec2 screen;
    for (int i = 0; !Reachable(engine, name, screen); ++i) {
        // Counts 60 frames to a second, so 30 s allows 1800 frames.
        if (i >= int(seconds * 60) || engine.quitRequested()) {
            engine::Log::Error("'{}' could not be pressed: it never showed within {} s", name, seconds);
            return false;
        }
        Frame(engine, window);
    }
    // SDL's mouse events are in window pixels, and WindowInput maps them back to the game screen.
    const engine::Vec2 at = window.letterbox().ToWindow(screen);
    PushButton(window, SDL_MOUSEBUTTONDOWN, at);
    // The engine steps once with the button held before the release is queued.
    Frame(engine, window);
    PushButton(window, SDL_MOUSEBUTTONUP, at);
    Frame(engine, window);
    return true;
}

}  // namespace app
