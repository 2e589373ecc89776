#pragma once
#include <SDL.h>

#include "app/window/Letterbox.h"
#include "app/window/SceneRenderer.h"

namespace engine {
class Engine;
}

namespace app {

// The mouse is the touch: a left press on the game screen is a touch down, moves while
// held are drags, the release ends it (at the screen's edge if the pointer left it).
// Escape (or a device's back key) is the back key, on its release. Minimising the window
// sends the app to the background; closing it quits.
class WindowInput {
public:
    enum class Result { Continue, Close };
    Result Handle(const SDL_Event& e, engine::Engine& engine, const Letterbox& box);
    PointerHint pointer() const { return {held_, last_}; }

private:
    void Release(engine::Engine& engine, engine::Vec2 screen);
    bool held_ = false;
    engine::Vec2 last_;
};

}  // namespace app
