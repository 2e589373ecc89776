/*
 * Turns SDL events into the engine's queued pointer, text and back-key input, one event a call.
 * Mouse positions go through the letterbox from window pixels to game screen pixels. held_ and
 * last_ carry the touch between calls: a press starts it, Release ends it, and moves or releases
 * with no touch held are dropped. Close is only returned to the caller, which has to act on it.
 */
#include "app/window/WindowInput.h"

#include "engine/Engine.h"
#include "engine/ui/EventSystem.h"
#include "platform/Device.h"

namespace app {
namespace {
bool IsBackKey(SDL_Keycode k) { return k == SDLK_ESCAPE || k == SDLK_AC_BACK; }
}  // namespace

void WindowInput::Release(engine::Engine& engine, engine::Vec2 screen) {
    // Keeps a touch from ending twice, as when focus is lost during a press and the button comes
    // up later.
    if (!held_) return;
    held_ = false;
    last_ = screen;
    engine.events().QueuePointerUp(screen);
}

WindowInput::Result WindowInput::Handle(const SDL_Event& e, engine::Engine& engine, const Letterbox& box) {
    switch (e.type) {
        case SDL_QUIT:
            return Result::Close;
        case SDL_MOUSEBUTTONDOWN: {
            const engine::Vec2 at{float(e.button.x), float(e.button.y)};
            // A press on the bars starts no touch, so the drag and release after it do nothing
            // either.
            if (e.button.button != SDL_BUTTON_LEFT || !box.Covers(at)) break;
            // A second press with no release between them ends the first touch where it last was,
            // so downs and ups stay paired.
            if (held_) Release(engine, last_);
            held_ = true;
            last_ = box.ToScreen(at);
            engine.events().QueuePointerDown(last_);
            break;
        }
        case SDL_MOUSEMOTION: {
            if (!held_) break;
            const engine::Vec2 at = box.ClampToScreen({float(e.motion.x), float(e.motion.y)});
            // Movement out over the bars can clamp to the same edge point again, which is no move
            // for the game.
            if (at == last_) break;
            last_ = at;
            engine.events().QueuePointerMove(at);
            break;
        }
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) Release(engine, box.ClampToScreen({float(e.button.x), float(e.button.y)}));
            break;
        case SDL_TEXTINPUT:
            engine.events().QueueTextInput(e.text.text);
            break;
        case SDL_KEYDOWN:  // the editing keys text input does not carry
            if (e.key.keysym.sym == SDLK_BACKSPACE) engine.events().QueueTextInput("\b");
            else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) engine.events().QueueTextInput("\n");
            break;
        case SDL_KEYUP:
            if (IsBackKey(e.key.keysym.sym) && !e.key.repeat) engine.events().QueueBackKey();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST: Release(engine, last_); break;  // the touch cannot outlive focus
                case SDL_WINDOWEVENT_MINIMIZED: platform::Device::Current().EnterBackground(); break;
                case SDL_WINDOWEVENT_RESTORED: platform::Device::Current().EnterForeground(); break;
                default: break;
            }
            break;
        default:
            break;
    }
    return Result::Continue;
}

}  // namespace app
