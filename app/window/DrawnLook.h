#pragma once
#include <cstddef>
#include <string_view>

#include "app/window/Placeholder.h"
#include "engine/Math.h"
#include "engine/ui/DrawList.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace app {

// How the window shows each item of a frame's draw list, worked out from the list alone so
// tests can ask what a player sees without reading pixels back.
struct ImageLook {
    Rgba8 color;          // the fill (a frame's is faint)
    Rgba8 tint;           // the image's tint and fade alone, for a picture
    bool pressable = false;
    bool button = false;
    bool frame = false;   // a box with no picture of its own that holds other things: an edge
};
ImageLook LookOfImage(const engine::UiDrawItem& item, const engine::Button* pressed);
// The edge a frame is drawn with.
Rgba8 FrameEdge(float alpha);

// What a sprite's picture looks like at a glance: its average colour and cover, where one
// is drawn. While set (the renderer sets it for its frame), what lies under a text is judged
// by the pictures drawn there rather than by their boxes' placeholder colours.
class PictureColours {
public:
    virtual ~PictureColours() = default;
    virtual const Rgba8* AverageOf(std::string_view sprite) const = 0;
};
void UsePictureColours(const PictureColours* source);

// The opaque colour seen at a screen point under the item at `index`: what the items
// before it leave there, over the backdrop.
Rgba8 ColourUnder(const engine::DrawList& list, size_t index, engine::Vec2 screen, Rgba8 backdrop);
// A text item's colour as drawn: its own where it reads on what lies under its centre.
Rgba8 DrawnTextColour(const engine::DrawList& list, size_t index, Rgba8 backdrop);

// What a player can make of a text on the screen.
struct TextSight {
    bool drawn = false;    // there, with letters, not faded out, its centre on the screen
    bool covered = false;  // an opaque box drawn later lies over its centre
    double contrast = 1;   // of its drawn colour against what lies under it
    bool readable() const;
};
TextSight SightOfText(const engine::DrawList& list, size_t index, Rgba8 backdrop, engine::Vec2 screenSize);

// An object's rect on the screen (its corners' bounds), in screen pixels.
struct ScreenRect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Contains(engine::Vec2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
    bool Covers(const ScreenRect& r) const { return r.x0 >= x0 && r.x1 <= x1 && r.y0 >= y0 && r.y1 <= y1; }
    bool Inside(float width, float height) const { return x0 >= -0.5f && y0 >= -0.5f && x1 <= width + 0.5f && y1 <= height + 0.5f; }
};
ScreenRect ScreenRectOf(const engine::GameObject& go);

}  // namespace app
