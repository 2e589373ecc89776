#pragma once
#include <SDL.h>

#include <optional>

#include "app/window/Letterbox.h"
#include "platform/services/ads/AdSimTypes.h"

namespace app {

class TextPainter;

// What the simulated ad networks put over the game: each visible banner or MREC as a box at
// its position and size, and a full-screen ad as a panel naming its format and network with
// a close button. It reads the networks' state only; a click on the close button closes the
// ad, a click on a banner is the banner's click, and while a full-screen ad is up the game
// below takes no mouse input.
class AdOverlay {
public:
    void Draw(SDL_Renderer* renderer, TextPainter& text, const Letterbox& box);
    // True when the event was the overlay's (the game does not get it).
    bool Handle(const SDL_Event& e, const Letterbox& box);

    // Game screen rectangles (origin lower left, pixels).
    struct ScreenRect {
        float x = 0, y = 0, w = 0, h = 0;
        bool Contains(engine::Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    };
    static ScreenRect ViewRect(const platform::services::AdViewSnapshot& view, const Letterbox& box);
    static ScreenRect CloseButtonRect(const Letterbox& box);
};

}  // namespace app
