/*
 * Works out from a frame's draw list which colours the window shows and whether a text can be
 * read. The list is in drawing order: items before an index lie under it, and items after it lie
 * over it. ColourUnder therefore looks down the list, while SightOfText also looks up it for
 * covers. Both get image colours by way of LookOfImage, and text colours pass through
 * ReadableTextColor. The picture source is the one piece of shared state, and setting it changes
 * the answers.
 */
#include "app/window/DrawnLook.h"

#include <algorithm>
#include <cmath>

#include "app/window/Legibility.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

// Tints a button takes, as UI toolkits commonly do.
constexpr engine::Color kPressedTint{0.78f, 0.78f, 0.78f, 1};
// The grey of a pressed button at half the alpha, so a disabled one also fades.
constexpr engine::Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};
// A frame lets what lies under it show, lightened a little so its contents stand out.
constexpr float kFrameFill = 0.22f;
constexpr Rgba8 kFrameEdge{40, 40, 48, 220};

engine::Color Times(engine::Color a, engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Alpha is not looked at, so a faded white still counts as untinted.
bool Untinted(engine::Color c) { return c.r >= 0.99f && c.g >= 0.99f && c.b >= 0.99f; }

bool InClip(const engine::UiDrawItem& item, engine::Vec2 p) {
    return !item.clip || ScreenRectOf(*item.clip).Contains(p);
}

engine::Vec2 CentreOf(const engine::GameObject& go) { return go.position().xy(); }

// Borrowed, not owned: the source must stay alive until another one or null is set.
const PictureColours* g_pictureColours = nullptr;

// The colour an image leaves where it lies: its picture's average, tinted, where it has one.
Rgba8 SeenColour(const engine::UiDrawItem& item) {
    const ImageLook look = LookOfImage(item, nullptr);
    // A frame has no picture to average, so its faint fill stands.
    if (!g_pictureColours || look.frame) return look.color;
    const Rgba8* average = g_pictureColours->AverageOf(item.image->sprite.name);
    if (!average) return look.color;
    const Rgba8 t = look.tint;
    // Adding 127 rounds to the nearest value: 199 times 128 gives 100, where plain division would
    // give 99. White leaves a channel unchanged.
    const auto times = [](uint8_t a, uint8_t b) { return uint8_t((a * b + 127) / 255); };
    return {times(average->r, t.r), times(average->g, t.g), times(average->b, t.b), times(average->a, t.a)};
}

}  // namespace

void UsePictureColours(const PictureColours* source) { g_pictureColours = source; }

ImageLook LookOfImage(const engine::UiDrawItem& item, const engine::Button* pressed) {
    const engine::Image& image = *item.image;
    engine::Color tint = image.color;
    const engine::Button* button = item.object->GetComponent<engine::Button>();
    ImageLook look;
    const bool isButton = button && button->isActiveAndEnabled();
    look.pressable = isButton && button->IsInteractable() && item.interactable;
    look.button = isButton;
    // Disabled is tested before pressed, so a button that cannot be pressed keeps its disabled
    // look while held.
    if (isButton) tint = Times(tint, !look.pressable ? kDisabledTint : button == pressed ? kPressedTint : engine::Color::White());
    // Taken before the frame's fill is applied, so the tint keeps its full alpha.
    look.tint = ToRgba8(engine::Color::White(), tint, item.alpha);
    // Judged by the image's own colour, not the button tint, so a frame stays a frame when its
    // button is pressed or disabled.
    look.frame = image.sprite.empty() && Untinted(image.color) && item.object->childCount() > 0;
    if (look.frame) tint.a *= kFrameFill;
    look.color = ToRgba8(PlaceholderColor(image.sprite.name), tint, item.alpha);
    return look;
}

Rgba8 FrameEdge(float alpha) {
    return {kFrameEdge.r, kFrameEdge.g, kFrameEdge.b, uint8_t(std::lround(kFrameEdge.a * std::clamp(alpha, 0.0f, 1.0f)))};
}

Rgba8 ColourUnder(const engine::DrawList& list, size_t index, engine::Vec2 screen, Rgba8 backdrop) {
    // Down to the first opaque box there, then the translucent ones above it laid back on.
    size_t from = std::min(index, list.ui.size());
    // An index past the end was cut to the list's size, which puts the whole list under the point.
    size_t bottom = from;
    Rgba8 seen = backdrop;
    while (bottom > 0) {
        const engine::UiDrawItem& item = list.ui[bottom - 1];
        // A part-filled image may leave some of its box open, so it cannot serve as the opaque
        // base.
        if (item.image && item.image->fillAmount() >= 1 && InClip(item, screen) &&
            engine::RectContainsScreenPoint(*item.object, screen)) {
            const Rgba8 c = SeenColour(item);
            if (c.a == 255) {
                seen = c;
                --bottom;
                break;
            }
        }
        --bottom;
    }
    // Goes upwards because each colour is laid on the result so far. With an opaque box at 0, a
    // text at 1 and a half-clear box at 2, the walk down stops at 0 and only item 2 is blended
    // here. If no opaque box was found, the backdrop is the base.
    for (size_t i = bottom; i < from; ++i) {
        const engine::UiDrawItem& item = list.ui[i];
        if (!item.image || item.image->fillAmount() <= 0 || !InClip(item, screen) ||
            !engine::RectContainsScreenPoint(*item.object, screen))
            continue;
        const Rgba8 c = SeenColour(item);
        if (c.a > 0 && c.a < 255) seen = Over(c, seen);
    }
    return seen;
}

// The item at this index must be a text, as its text is read without a test; SightOfText checks
// that first.
Rgba8 DrawnTextColour(const engine::DrawList& list, size_t index, Rgba8 backdrop) {
    const engine::UiDrawItem& item = list.ui[index];
    const Rgba8 wanted = ToRgba8(engine::Color::White(), item.text->color, item.alpha);
    return ReadableTextColor(wanted, ColourUnder(list, index, CentreOf(*item.object), backdrop));
}

bool TextSight::readable() const { return drawn && !covered && contrast >= kReadableContrast; }

TextSight SightOfText(const engine::DrawList& list, size_t index, Rgba8 backdrop, engine::Vec2 screenSize) {
    TextSight sight;
    const engine::UiDrawItem& item = list.ui[index];
    // The defaults say not drawn, so any other item counts as unreadable.
    if (!item.text) return sight;
    const engine::Vec2 centre = CentreOf(*item.object);
    const Rgba8 colour = DrawnTextColour(list, index, backdrop);
    const engine::Vec3 scale = item.object->lossyScale();
    // Absolute values let a mirrored text count as drawn, while one shrunk to almost nothing on
    // either axis does not.
    sight.drawn = !item.text->text.empty() && colour.a >= 128 && std::fabs(scale.x) > 0.01f && std::fabs(scale.y) > 0.01f &&
                  centre.x >= 0 && centre.y >= 0 && centre.x <= screenSize.x && centre.y <= screenSize.y &&
                  InClip(item, centre);
    for (size_t i = index + 1; i < list.ui.size() && !sight.covered; ++i) {
        const engine::UiDrawItem& above = list.ui[i];
        // A frame's faint fill is not opaque, so it does not cover a text.
        sight.covered = above.image && above.image->fillAmount() >= 1 && InClip(above, centre) &&
                        engine::RectContainsScreenPoint(*above.object, centre) && LookOfImage(above, nullptr).color.a == 255;
    }
    // Fading is left out of the contrast, since the alpha test above already deals with it.
    sight.contrast = ContrastRatio({colour.r, colour.g, colour.b, 255}, ColourUnder(list, index, centre, backdrop));
    return sight;
}

// Treats the object's origin as the middle of its rect. All four corners are transformed because a
// turned object needs wider bounds: a square of 100 turned by 45 degrees spans about 141.
ScreenRect ScreenRectOf(const engine::GameObject& go) {
    const engine::Vec2 half = go.transform.sizeDelta * 0.5f;
    const engine::Vec3 corners[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    ScreenRect r{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& c : corners) {
        const engine::Vec2 p = go.TransformPoint(c).xy();
        r.x0 = std::min(r.x0, p.x), r.y0 = std::min(r.y0, p.y);
        r.x1 = std::max(r.x1, p.x), r.y1 = std::max(r.y1, p.y);
    }
    return r;
}

}  // namespace app
