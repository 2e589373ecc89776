/*
 * Paints one frame of the scene, bottom to top: bars, background, world sprites, UI items,
 * particle sparks and a toast. Draw first fits the game's screen into the output, collects the
 * draw list and works out which opaque UI areas cover what lies below. Upright boxes and text then
 * go straight into the window's pixels when those can be used, cut to the parts Seen returns; the
 * rest goes through the SDL renderer. Both ways share clip_ and above_, which must be set before
 * anything is drawn. Queued renderer commands are flushed before each direct write, or they would
 * land on top of it.
 */
#include "app/window/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "app/window/DrawnLook.h"
#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "platform/Device.h"

namespace app {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr engine::Color kNoCamera{0.12f, 0.12f, 0.14f, 1};
constexpr Rgba8 kPressableEdge{40, 40, 48, 200};
constexpr int kLabelReferencePixels = 20;
constexpr int kToastTextPixels = 40, kToastPadding = 24;
constexpr Rgba8 kToastPlate{40, 40, 48, 230};

// The search starts at the object itself and climbs its parents. A button that is disabled or not
// interactable is passed over, so one further up can still be found.
const engine::Button* NearestButton(const engine::GameObject* from) {
    for (const engine::GameObject* o = from; o; o = o->parent())
        if (auto* b = o->GetComponent<engine::Button>(); b && b->isActiveAndEnabled() && b->IsInteractable()) return b;
    return nullptr;
}

// A direct child with a text to show: a button's or a card's label.
bool HasOwnText(const engine::GameObject& go) {
    for (const engine::GameObject* child : go.children())
        if (const auto* t = child->GetComponent<engine::Text>(); t && !t->text.empty() && child->activeInHierarchy()) return true;
    return false;
}

// Rects that don't meet give a zero-sized rect at a's corner, so callers get an empty area to clip
// to.
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r;
    if (!SDL_IntersectRect(&a, &b, &r)) r = {a.x, a.y, 0, 0};
    return r;
}

// Whole pixels as the software renderer takes a rect (truncated).
SDL_Rect PixelsOf(const SDL_FRect& r) { return {int(r.x), int(r.y), int(r.w), int(r.h)}; }

// Rounds outward so that no touched pixel is left out: x 10.4, width 5.2 and margin 1 give 9 to
// 17, a width of 8.
SDL_Rect OutwardPixels(const SDL_FRect& r, int margin) {
    const int x0 = int(std::floor(r.x)) - margin, y0 = int(std::floor(r.y)) - margin;
    const int x1 = int(std::ceil(r.x + r.w)) + margin, y1 = int(std::ceil(r.y + r.h)) + margin;
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

// Compares neighbouring corners to a hundredth of a pixel. A half turn or a mirrored quad still
// passes, as bounds() sorts the corners out; a quarter turn fails, since its first side is then
// vertical.
bool SceneRenderer::Quad::axisAligned() const {
    constexpr float e = 0.01f;
    return std::fabs(p[0].y - p[1].y) < e && std::fabs(p[1].x - p[2].x) < e && std::fabs(p[2].y - p[3].y) < e;
}

// Takes the extremes of all four corners, so their order doesn't matter and a turned quad gets its
// enclosing box.
SDL_FRect SceneRenderer::Quad::bounds() const {
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const auto& q : p) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, SDL_Window* surfaceWindow, const std::filesystem::path& font)
    : renderer_(renderer), surfaceWindow_(surfaceWindow), text_(renderer, font), pictures_(std::make_unique<PictureCache>()) {
    // One set of four vertices is reused for each quad sent as geometry; the drawing code indexes
    // it without checking its size.
    vertices_.resize(4);
}

// Corners run lower-left, lower-right, upper-right, upper-left, the order that the index lists,
// texture coordinates and axisAligned rely on.
SceneRenderer::Quad SceneRenderer::UiQuad(const engine::GameObject& go, float fill) const {
    // A UI object's world position is its screen position.
    const Vec2 half = go.transform.sizeDelta * 0.5f;
    // Only the right edge moves with the fill: a half width of 50 filled to 0.25 puts it at -25, a
    // quarter of the way from -50.
    const float right = -half.x + 2 * half.x * fill;
    const Vec3 local[4] = {{-half.x, -half.y}, {right, -half.y}, {right, half.y}, {-half.x, half.y}};
    Quad q;
    for (int i = 0; i < 4; ++i) {
        const Vec2 w = box_.ToWindow(go.TransformPoint(local[i]).xy());
        q.p[i] = {w.x, w.y};
    }
    return q;
}

// Same corner order as UiQuad, but the size is in the object's own units and the points pass
// through the camera before the letterbox.
SceneRenderer::Quad SceneRenderer::SpriteQuad(const engine::GameObject& go, Vec2 size, const engine::Camera& cam) const {
    const Vec2 half = size * 0.5f;
    const Vec3 local[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    Quad q;
    for (int i = 0; i < 4; ++i) {
        const Vec2 w = box_.ToWindow(cam.WorldToScreenPoint(go.TransformPoint(local[i])).xy());
        q.p[i] = {w.x, w.y};
    }
    return q;
}

// An upright quad becomes a plain rect, written directly if possible and otherwise filled by the
// renderer. A turned one is drawn as two triangles in either mode.
void SceneRenderer::FillQuad(const Quad& q, Rgba8 c) {
    if (c.a == 0) return;
    if (q.axisAligned()) {
        const SDL_FRect r = q.bounds();
        if (pixels_.ok()) {
            FillRect(PixelsOf(r), c);
            return;
        }
        // Opaque fills skip blending: the software renderer blends every pixel otherwise.
        SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    // The one-pixel margin keeps a quad whose border pixels may still show from being skipped.
    if (Hidden(q.bounds(), 1)) return;
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 4; ++i) vertices_[size_t(i)] = {q.p[i], {c.r, c.g, c.b, c.a}, {0, 0}};
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), 4, kIndices, 6);
}

// Needs pixels_ to be ok. The full rect goes along with its visible parts, which alone are
// painted.
void SceneRenderer::FillRect(const SDL_Rect& r, Rgba8 c) {
    SDL_RenderFlush(renderer_);  // what was asked before lies below
    pixels_.Fill(Seen(r), r, c);
}

// Cuts the rect to the current clip, then asks the occluders what stays visible beneath the items
// from above_ on. Without direct pixels no occluders are collected, so the clipped rect comes back
// whole. The span can point at seen_, which the next call overwrites, so use it up before calling
// Seen or Hidden again.
std::span<const SDL_Rect> SceneRenderer::Seen(const SDL_Rect& rect) {
    if (!SDL_IntersectRect(&rect, &clip_, &seen_)) return {};
    if (!pixels_.ok()) return {&seen_, 1};
    return occluders_.Visible(above_, seen_);
}

bool SceneRenderer::Hidden(const SDL_FRect& bounds, int margin) { return Seen(OutwardPixels(bounds, margin)).empty(); }

// Keeps both clips in step: direct writes obey clip_ through Seen, the renderer obeys its own
// copy. Changing one alone would let the two ways of drawing disagree.
void SceneRenderer::SetClip(const SDL_Rect& clip) {
    clip_ = clip;
    SDL_RenderSetClipRect(renderer_, &clip_);
}

// Goes through the renderer even when pixels are written directly, so it stays queued until a
// later flush. The margin of 2 leaves room for lines on the box's rim.
void SceneRenderer::OutlineQuad(const Quad& q, Rgba8 c) {
    if (c.a == 0 || Hidden(q.bounds(), 2)) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    // The first corner is repeated to close the loop: five points make four lines.
    const SDL_FPoint loop[5] = {q.p[0], q.p[1], q.p[2], q.p[3], q.p[0]};
    SDL_RenderDrawLinesF(renderer_, loop, 5);
}

void SceneRenderer::ClipTo(const engine::UiDrawItem& item) {
    const engine::GameObject* owner = item.clip;
    // Neighbouring items often share an owner, and then the clip stands. A null owner is a real
    // value meaning the whole viewport, so clipSet_ is needed to tell it from a clip not yet set.
    // Code that calls SetClip itself must clear clipSet_ before ClipTo is used again.
    if (clipSet_ && owner == clipOwner_) return;
    clipOwner_ = owner, clipSet_ = true;
    SetClip(ClipRectOf(owner));
}

// A turned owner clips by its enclosing box. The cut to the viewport keeps UI out of the bars, and
// an owner wholly outside it yields an empty rect.
SDL_Rect SceneRenderer::ClipRectOf(const engine::GameObject* owner) const {
    if (!owner) return viewport_;
    const SDL_FRect b = UiQuad(*owner, 1).bounds();
    const SDL_Rect r{int(std::floor(b.x)), int(std::floor(b.y)), int(std::ceil(b.w)), int(std::ceil(b.h))};
    return Intersect(viewport_, r);
}

// The text is measured first, in both modes, because a label that doesn't fit is dropped instead
// of cut.
void SceneRenderer::DrawLabel(const void* owner, const std::string& name, const Quad& q, float alpha) {
    if (name.empty() || !q.axisAligned()) return;
    // The folder part of a sprite's name says little in a small box.
    const size_t slash = name.rfind('/');
    // "icons/star" shows as "star"; a name without a slash is shown whole.
    const std::string_view shown = slash == std::string::npos ? std::string_view(name) : std::string_view(name).substr(slash + 1);
    TextPainter::Style style;
    // The size follows the letterbox but stops at 8: a scale of 0.5 gives 10 pixels, 0.3 would
    // give 6 and is raised to 8.
    style.pixelSize = std::max(8, int(std::lround(kLabelReferencePixels * box_.scale)));
    // Even at full alpha the label is see-through, 170 of 255.
    style.color = {20, 20, 28, uint8_t(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 170))};
    if (style.color.a == 0) return;
    constexpr float kPadding = 2;
    const SDL_FRect box = q.bounds();
    const SDL_Rect room{int(box.x + kPadding), int(box.y + kPadding), int(box.w - 2 * kPadding), int(box.h - 2 * kPadding)};
    if (room.w <= 0 || room.h <= 0) return;
    // A name cut short reads as noise: a box too small for it shows none.
    const AlphaMask mask = text_.Mask({owner, 1}, shown, style);
    if (mask.empty() || mask.w > room.w || mask.h > room.h) return;
    if (!pixels_.ok()) {
        if (!Hidden(box, 0)) text_.DrawCorner({owner, 1}, shown, style, box, kPadding);
        return;
    }
    const std::span<const SDL_Rect> parts = Seen(room);
    if (parts.empty()) return;
    SDL_RenderFlush(renderer_);
    const SDL_Color c = style.color;
    pixels_.BlendMask(parts, mask, room.x, room.y, room.w, room.h, {c.r, c.g, c.b, c.a});
}

// Runs with above_ at 0, so any collected UI occluder can hide part of a sprite. Without a camera
// there is no way to place sprites, and none are drawn.
void SceneRenderer::DrawSprites(const engine::Camera* camera) {
    if (!camera) return;
    for (const auto& item : list_.sprites) {
        const engine::SpriteRenderer& sr = *item.renderer;
        const Vec2 native = sr.sprite.nativeSize;
        // A zero or negative value would break the division, so 100 stands in: a picture 200
        // pixels wide is then 2 units wide.
        const float ppu = sr.pixelsPerUnit > 0 ? sr.pixelsPerUnit : 100;
        const Quad q = SpriteQuad(*item.object, native * (1 / ppu), *camera);
        // True means the picture has dealt with the sprite, even if nothing of it was visible, so
        // the placeholder box and label are left out.
        if (DrawPicture(&sr, sr.sprite, q, 1, ToRgba8(engine::Color::White(), sr.color, 1))) continue;
        const Rgba8 c = ToRgba8(PlaceholderColor(sr.sprite.name), sr.color, 1);
        FillQuad(q, c);
        DrawLabel(&sr, sr.sprite.name, q, float(c.a) / 255);
    }
}

ImageLook SceneRenderer::LookOf(const engine::UiDrawItem& item, const engine::Button* pressed) const {
    return LookOfImage(item, pressed);
}

// Everything beneath such an item is skipped, so each doubt answers no: a partial fill, a clip
// owner, a turned quad, a see-through colour or picture. The edges may meet the viewport's
// exactly.
bool SceneRenderer::HidesAllBelow(const engine::UiDrawItem& item, const engine::Button* pressed) const {
    if (!item.image || item.image->fillAmount() < 1 || item.clip) return false;
    const Quad q = UiQuad(*item.object, 1);
    if (!q.axisAligned() || LookOf(item, pressed).color.a != 255 || !PictureOpaque(item)) return false;
    const SDL_FRect b = q.bounds();
    return b.x <= float(viewport_.x) && b.y <= float(viewport_.y) && b.x + b.w >= float(viewport_.x + viewport_.w) &&
           b.y + b.h >= float(viewport_.y + viewport_.h);
}

// Gives the pixels this item is sure to cover; area has a meaning only when the result is true.
// Claiming too much would leave holes, since items below are not painted there.
bool SceneRenderer::OpaqueArea(const engine::UiDrawItem& item, const engine::Button* pressed, SDL_Rect& area) const {
    if (!item.image || item.image->fillAmount() <= 0 || LookOf(item, pressed).color.a != 255) return false;
    const Quad q = UiQuad(*item.object, item.image->fillAmount());
    if (!q.axisAligned()) return false;
    // Truncated just as FillQuad does it, so a plain box claims the same pixels it will fill.
    // NarrowToSolid then shrinks this to the solid part of a picture, if there is one.
    SDL_Rect whole = PixelsOf(q.bounds());
    const SDL_Rect clip = ClipRectOf(item.clip);
    return NarrowToSolid(item, whole) && SDL_IntersectRect(&whole, &clip, &area);
}

// Each area is stored with its item's index, which lets Seen count only the items above the one
// being drawn. Items before from are not drawn this frame and so must not hide anything.
void SceneRenderer::CollectOccluders(size_t from, const engine::Button* pressed) {
    occluders_.Clear();
    if (!pixels_.ok()) return;
    SDL_Rect area;
    for (size_t i = from; i < list_.ui.size(); ++i)
        if (OpaqueArea(list_.ui[i], pressed, area)) occluders_.Add(i, area);
}

void SceneRenderer::DrawImage(const engine::UiDrawItem& item, const engine::Button* pressed) {
    const engine::Image& image = *item.image;
    const ImageLook look = LookOf(item, pressed);
    const Rgba8 c = look.color;
    // A framed image takes the item's own alpha, so its outline appears even where its fill colour
    // is fully clear.
    const float alpha = look.frame ? item.alpha : float(c.a) / 255;
    if (alpha <= 0) return;
    // A picture gets the whole quad and the fill apart, because it is scaled to the full slot and
    // then cut; the placeholder box below is simply made narrower.
    if (DrawPicture(&image, image.sprite, UiQuad(*item.object, 1), image.fillAmount(), look.tint)) {
        if (look.button) DrawCaption(item, UiQuad(*item.object, 1), alpha);
        return;
    }
    if (image.fillAmount() > 0) FillQuad(UiQuad(*item.object, image.fillAmount()), c);
    const Quad whole = UiQuad(*item.object, 1);
    // The edge fades with the image: at alpha 0.5 its 200 becomes 100. A pressable image gets this
    // edge even if it is framed too.
    if (look.pressable) OutlineQuad(whole, {kPressableEdge.r, kPressableEdge.g, kPressableEdge.b, uint8_t(kPressableEdge.a * alpha)});
    else if (look.frame) OutlineQuad(whole, FrameEdge(alpha));
    // A box with a text of its own says what it is; others go by their picture's name, and
    // a button without a picture or a text by its object's name.
    if (HasOwnText(*item.object)) return;
    const bool named = look.button && image.sprite.empty();
    DrawLabel(&image, named ? item.object->name : image.sprite.name, whole, alpha);
}

void SceneRenderer::DrawText(const engine::UiDrawItem& item) {
    const engine::Text& text = *item.text;
    if (text.text.empty()) return;
    // DrawUi sets above_ to the item's index plus one, so above_ - 1 is this text's own place in
    // the list. Calling DrawText without that step would look up the wrong item.
    const Rgba8 c = DrawnTextColour(list_, above_ - 1, backdrop_);
    if (c.a == 0) return;
    const Quad q = UiQuad(*item.object, 1);
    const SDL_FRect box = q.bounds();
    TextPainter::Style style;
    // The absolute value keeps a mirrored object's text size positive. Font size 30 at object
    // scale 0.5 and letterbox scale 2 comes to 30 pixels.
    const float screenPerReference = std::fabs(item.object->lossyScale().y);
    style.pixelSize = int(std::lround(float(text.fontSize) * screenPerReference * box_.scale));
    style.wrapWidth = q.axisAligned() && box.w >= 1 ? int(box.w) : 0;
    style.color = {c.r, c.g, c.b, c.a};
    // The sign flips because the screen's y runs up and the window's runs down.
    const double angle = -double(item.object->rotationZ());
    // A mask can only be placed upright, so turned text takes the renderer's way in both modes.
    if (!pixels_.ok() || angle != 0) {
        text_.DrawCentred({&text, 0}, text.text, style, box, angle);
        return;
    }
    const AlphaMask mask = text_.Mask({&text, 0}, text.text, style);
    if (mask.empty()) return;
    // Text larger than its box spills out evenly: a mask 120 wide in a box of 100 starts 10 pixels
    // left of it. Only the clip cuts it.
    const int x = int(box.x + (box.w - float(mask.w)) * 0.5f), y = int(box.y + (box.h - float(mask.h)) * 0.5f);
    const SDL_Rect placed{x, y, mask.w, mask.h};
    const std::span<const SDL_Rect> parts = Seen(placed);
    if (parts.empty()) return;
    SDL_RenderFlush(renderer_);
    pixels_.BlendMask(parts, mask, x, y, mask.w, mask.h, c);
}

void SceneRenderer::DrawToast(const std::string& message) {
    // Over everything, low on the screen, light text on a dark plate, as a phone shows it.
    above_ = list_.ui.size();
    SetClip(viewport_);
    // The clip was just changed without ClipTo, so its remembered owner no longer holds.
    clipSet_ = false;
    TextPainter::Style style;
    style.pixelSize = std::max(10, int(std::lround(kToastTextPixels * box_.scale)));
    style.wrapWidth = int(float(viewport_.w) * 0.8f);
    style.color = {255, 255, 255, 255};
    const AlphaMask mask = text_.Mask({&toasts_, 0}, message, style);
    if (mask.empty()) return;
    const int pad = std::max(4, int(std::lround(kToastPadding * box_.scale)));
    const int x = viewport_.x + (viewport_.w - mask.w) / 2;
    // The text's middle sits 82% of the way down: in a viewport 1000 high, a mask of 60 starts at
    // 790.
    const int y = viewport_.y + int(float(viewport_.h) * 0.82f) - mask.h / 2;
    const SDL_Rect plate{x - pad, y - pad, mask.w + 2 * pad, mask.h + 2 * pad};
    if (pixels_.ok()) {
        FillRect(plate, kToastPlate);
        SDL_RenderFlush(renderer_);
        const SDL_Rect placed{x, y, mask.w, mask.h};
        pixels_.BlendMask(Seen(placed), mask, x, y, mask.w, mask.h, {255, 255, 255, 255});
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, kToastPlate.r, kToastPlate.g, kToastPlate.b, kToastPlate.a);
    SDL_RenderFillRect(renderer_, &plate);
    const SDL_FRect box{float(x), float(y), float(mask.w), float(mask.h)};
    text_.DrawCentred({&toasts_, 0}, message, style, box, 0);
}

void SceneRenderer::DrawParticles(const engine::Engine& engine) {
    particles_.Collect(engine);
    if (particles_.bursts().empty()) return;
    above_ = list_.ui.size();  // over everything: nothing later covers a spark
    SetClip(viewport_);
    clipSet_ = false;
    for (const Burst& b : particles_.bursts()) {
        const float half = ParticleBursts::SparkSize(b) * 0.5f * box_.scale;
        for (int i = 0; i < ParticleBursts::kSparks; ++i) {
            const Vec2 at = box_.ToWindow(ParticleBursts::SparkAt(b, i));
            Quad q;
            // Window y grows downward, so adding half gives the lower corners and keeps UiQuad's
            // order.
            q.p[0] = {at.x - half, at.y + half}, q.p[1] = {at.x + half, at.y + half};
            q.p[2] = {at.x + half, at.y - half}, q.p[3] = {at.x - half, at.y - half};
            FillQuad(q, b.colour);
        }
    }
}

// Searches from the top of the list down. The first raycast target under the pointer decides: if
// it isn't interactable the answer is null, and buttons beneath it are not considered. The list
// must already hold this frame's items.
const engine::Button* SceneRenderer::PressedButton(const PointerHint& pointer) const {
    if (!pointer.held) return nullptr;
    for (auto it = list_.ui.rbegin(); it != list_.ui.rend(); ++it) {
        if (!it->raycastTarget || !engine::RectContainsScreenPoint(*it->object, pointer.screen)) continue;
        return it->interactable ? NearestButton(it->object) : nullptr;
    }
    return nullptr;
}

void SceneRenderer::DrawUi(size_t from, const engine::Button* pressed) {
    for (size_t i = from; i < list_.ui.size(); ++i) {
        const engine::UiDrawItem& item = list_.ui[i];
        // Only items after this one can cover it. This and the clip must be set before drawing, as
        // Seen reads both.
        above_ = i + 1;
        ClipTo(item);
        if (item.image) DrawImage(item, pressed);
        else if (item.text) DrawText(item);
    }
}

void SceneRenderer::FillBars(int width, int height) {
    const SDL_Rect& v = viewport_;
    // The top and bottom bars span the full width and the side bars only the viewport's height, so
    // none overlap. With an output of 1000 x 600 and a viewport 800 wide at x 100, the side bars
    // are 100 wide and the others have no height.
    const SDL_Rect bars[4] = {{0, 0, width, v.y}, {0, v.y + v.h, width, height - v.y - v.h},
                              {0, v.y, v.x, v.h}, {v.x + v.w, v.y, width - v.x - v.w, v.h}};
    if (pixels_.ok()) {
        // Each bar is its own visible part, passing by Seen: the occluders still belong to the
        // previous frame at this point.
        for (const SDL_Rect& r : bars) pixels_.Fill({&r, 1}, r, {0, 0, 0, 255});
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    for (const SDL_Rect& r : bars)
        if (r.w > 0 && r.h > 0) SDL_RenderFillRect(renderer_, &r);
}

// The order matters throughout: the letterbox and viewport come before any quad, the draw list
// before the pressed button, and the pressed button before the occluders, since it can change how
// an image looks.
void SceneRenderer::Draw(engine::Engine& engine, const PointerHint& pointer) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const engine::ScreenSize screen = engine.events().screen();
    box_ = Letterbox::Fit(screen.width, screen.height, w, h);
    // The screen's y runs up, so its top-left corner is at the full height, not at 0.
    const Vec2 topLeft = box_.ToWindow({0, float(screen.height)});
    const Vec2 bottomRight = box_.ToWindow({float(screen.width), 0});
    viewport_ = {int(std::lround(topLeft.x)), int(std::lround(topLeft.y)), int(std::lround(bottomRight.x - topLeft.x)),
                 int(std::lround(bottomRight.y - topLeft.y))};

    // Fetched anew each frame because SDL invalidates the surface when the window is resized. One
    // whose size differs from the output is not used, and the frame goes through the renderer.
    SDL_Surface* surface = surfaceWindow_ ? SDL_GetWindowSurface(surfaceWindow_) : nullptr;
    pixels_.Begin(surface && surface->w == w && surface->h == h ? surface : nullptr);
    pictures_->UseAssets(engine.resources().root());
    UsePictureColours(pictures_.get());
    SetClip({0, 0, w, h});
    SDL_RenderFlush(renderer_);
    FillBars(w, h);
    engine::CollectDrawList(engine, list_);
    const engine::Button* pressed = PressedButton(pointer);

    // Filling the screen costs the software renderer most of a frame, so nothing is drawn
    // under the topmost opaque image that covers all of it (a full-screen backdrop).
    size_t from = list_.ui.size();
    while (from > 0 && !HidesAllBelow(list_.ui[from - 1], pressed)) --from;
    const bool backdrop = from > 0;
    if (backdrop) --from;
    CollectOccluders(from, pressed);
    // The background and the sprites lie under all UI, so every collected occluder counts for
    // them.
    above_ = 0;
    const engine::Camera* camera = engine::Camera::MainOf(engine);
    const Rgba8 bg = ToRgba8(camera ? camera->backgroundColor : kNoCamera, engine::Color::White(), 1);
    // Set even when the background isn't painted, as DrawText passes it on to choose its colour.
    backdrop_ = {bg.r, bg.g, bg.b, 255};
    if (!backdrop) {
        SetClip(viewport_);
        if (pixels_.ok()) {
            FillRect(viewport_, {bg.r, bg.g, bg.b, 255});
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
            SDL_RenderFillRect(renderer_, &viewport_);
        }
        DrawSprites(camera);
    }
    // Forces the first item to set its clip; the remembered owner may be from the previous frame.
    clipSet_ = false;
    DrawUi(from, pressed);
    DrawParticles(engine);
    if (const platform::Device* device = platform::Device::TryCurrent()) {
        toasts_.Update(device->toasts, engine.clocks().unscaledTime);
        if (const std::string* toast = toasts_.Showing()) DrawToast(*toast);
    }
    // The renderer's clip would otherwise stay in force for whatever is drawn with it next.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderFlush(renderer_);  // the frame is drawn here, not when it is shown
    text_.EndFrame();
    pictures_->EndFrame();
    // Ends what the call near the top of Draw began, so the picture cache is handed out only while
    // a frame is drawn.
    UsePictureColours(nullptr);
}

}  // namespace app
