// The scene renderer's pictures: a sprite the catalogue draws is its picture scaled to the
// slot; any other keeps the placeholder box.
#include <algorithm>
#include <cmath>

#include "app/window/SceneRenderer.h"
#include "engine/ui/Image.h"

namespace app {
namespace {

float Distance(SDL_FPoint a, SDL_FPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

bool SceneRenderer::DrawPicture(const void* owner, const engine::Sprite& sprite, const Quad& whole, float fill,
                                Rgba8 tint) {
    if (sprite.name.empty()) return false;
    // The quad's own sides, so a turned slot gets a picture of its size too.
    const int w = int(std::lround(Distance(whole.p[0], whole.p[1])));
    const int h = int(std::lround(Distance(whole.p[1], whole.p[2])));
    PictureCache::Raster* picture = pictures_->Get(owner, sprite, w, h);
    if (!picture) return false;
    if (fill <= 0 || tint.a == 0) return true;
    const SDL_FRect box = whole.bounds();
    if (pixels_.ok() && whole.axisAligned()) {
        BlitPicture(picture->surface, box, std::min(fill, 1.0f), tint);
        return true;
    }
    if (Hidden(box, 1)) return true;
    if (SDL_Texture* texture = pictures_->Texture(*picture, renderer_)) RenderPicture(texture, whole, std::min(fill, 1.0f), tint);
    return true;
}

void SceneRenderer::BlitPicture(SDL_Surface* picture, const SDL_FRect& box, float fill, Rgba8 tint) {
    SDL_Surface* target = SDL_GetWindowSurface(surfaceWindow_);
    if (!target) return;
    const SDL_Rect slot{int(std::floor(box.x)), int(std::floor(box.y)), int(std::lround(box.w)), int(std::lround(box.h))};
    const SDL_Rect shown{slot.x, slot.y, int(std::lround(float(slot.w) * fill)), slot.h};
    const SDL_Rect from{0, 0, int(std::lround(float(picture->w) * fill)), picture->h};
    if (shown.w <= 0 || from.w <= 0) return;
    const std::span<const SDL_Rect> parts = Seen(shown);
    if (parts.empty()) return;
    SDL_RenderFlush(renderer_);  // what was asked before lies below
    SDL_SetSurfaceColorMod(picture, tint.r, tint.g, tint.b);
    SDL_SetSurfaceAlphaMod(picture, tint.a);
    for (const SDL_Rect& part : parts) {
        SDL_SetClipRect(target, &part);
        SDL_Rect to = shown;
        SDL_BlitScaled(picture, &from, target, &to);
    }
    SDL_SetClipRect(target, nullptr);
}

void SceneRenderer::RenderPicture(SDL_Texture* picture, const Quad& whole, float fill, Rgba8 tint) {
    // Corners: lower-left, lower-right, upper-right, upper-left; the filled part runs from the left.
    Quad q = whole;
    for (int i : {1, 2}) {
        const SDL_FPoint& left = whole.p[i == 1 ? 0 : 3];
        q.p[i] = {left.x + (whole.p[i].x - left.x) * fill, left.y + (whole.p[i].y - left.y) * fill};
    }
    const SDL_FPoint uv[4] = {{0, 1}, {fill, 1}, {fill, 0}, {0, 0}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 4; ++i) vertices_[size_t(i)] = {q.p[i], {tint.r, tint.g, tint.b, tint.a}, uv[i]};
    SDL_RenderGeometry(renderer_, picture, vertices_.data(), 4, kIndices, 6);
}

bool SceneRenderer::PictureOpaque(const engine::UiDrawItem& item) const {
    if (!item.image || item.image->sprite.name.empty()) return true;  // a plain box hides what it covers
    const Quad q = UiQuad(*item.object, 1);
    const int w = int(std::lround(q.bounds().w)), h = int(std::lround(q.bounds().h));
    const PictureCache::Raster* picture = pictures_->Get(item.image, item.image->sprite, w, h);
    return !picture || picture->opaque;
}

}  // namespace app
