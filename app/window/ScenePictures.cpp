// The scene renderer's pictures: a sprite the catalogue draws is its picture scaled to the
// slot; any other keeps the placeholder box.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "app/window/SceneRenderer.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

float Distance(SDL_FPoint a, SDL_FPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A button's object name as words: "GetExtraTimeBtn" is "Get Extra Time".
std::string Humanised(std::string_view name) {
    for (std::string_view tail : {"Button", "Btn", "btn"})
        if (name.size() > tail.size() && name.substr(name.size() - tail.size()) == tail) name.remove_suffix(tail.size());
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '_') {
            if (!out.empty() && out.back() != ' ') out += ' ';
            continue;
        }
        const bool upper = std::isupper(static_cast<unsigned char>(c)) != 0;
        if (upper && i > 0 && std::islower(static_cast<unsigned char>(name[i - 1])) && out.back() != ' ') out += ' ';
        out += out.empty() ? char(std::toupper(static_cast<unsigned char>(c))) : c;
    }
    return out;
}

// Whether anything under the button already says or shows what it does.
bool HasOwnContent(const engine::GameObject& go) {
    for (const engine::GameObject* child : go.children())
        if (child->activeSelf() && (child->GetComponent<engine::Text>() || child->GetComponent<engine::Image>() || HasOwnContent(*child)))
            return true;
    return false;
}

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
        BlitPicture(*picture, box, std::min(fill, 1.0f), tint);
        return true;
    }
    if (Hidden(box, 1)) return true;
    if (SDL_Texture* texture = pictures_->Texture(*picture, renderer_)) RenderPicture(texture, whole, std::min(fill, 1.0f), tint);
    return true;
}

void SceneRenderer::BlitPicture(PictureCache::Raster& picture, const SDL_FRect& box, float fill, Rgba8 tint) {
    SDL_Surface* target = SDL_GetWindowSurface(surfaceWindow_);
    if (!target) return;
    const SDL_Rect slot{int(std::floor(box.x)), int(std::floor(box.y)), int(std::lround(box.w)), int(std::lround(box.h))};
    const SDL_Rect shown{slot.x, slot.y, int(std::lround(float(slot.w) * fill)), slot.h};
    if (shown.w <= 0) return;
    const std::span<const SDL_Rect> parts = Seen(shown);
    if (parts.empty()) return;
    SDL_RenderFlush(renderer_);  // what was asked before lies below
    SDL_Surface* surface = picture.surface;
    // A picture at its slot's size, untinted, is copied in by our own rows; the library's
    // general blitter handles tints and pictures still being scaled.
    const bool own = picture.w == slot.w && picture.h == slot.h && tint.r == 255 && tint.g == 255 && tint.b == 255 &&
                     TakesPictures(target);
    if (own) {
        for (const SDL_Rect& part : parts) PutPicture(surface, picture.areas, target, slot.x, slot.y, part, tint.a);
        return;
    }
    SDL_SetSurfaceColorMod(surface, tint.r, tint.g, tint.b);
    SDL_SetSurfaceAlphaMod(surface, tint.a);
    for (const SDL_Rect& part : parts) {
        SDL_SetClipRect(target, &part);
        SDL_Rect to = slot;
        SDL_BlitScaled(surface, nullptr, target, &to);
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

void SceneRenderer::DrawCaption(const engine::UiDrawItem& item, const Quad& whole, float alpha) {
    // A plain button says nothing by itself, nor does a wide one beside its mark; a small
    // marked one (a tick, a house, a cross) does.
    const engine::Image& image = *item.image;
    const PictureCatalogue::Entry* entry = pictures_->catalogue().Find(image.sprite.name);
    if (!entry || entry->templateName != "button" || !whole.axisAligned()) return;
    const SDL_FRect box = whole.bounds();
    const auto icon = entry->look.numbers.find("icon");
    const bool marked = icon != entry->look.numbers.end() && icon->second != 0;
    const bool besideMark = marked && IconCentre(box.w, box.h) < box.w / 2;
    if (marked && !besideMark) return;
    auto it = captions_.find(&image);
    if (it == captions_.end() || it->second.name != item.object->name) {
        if (captions_.size() > 1024) captions_.clear();  // images of scenes long gone
        const bool speaks = !HasOwnContent(*item.object);
        it = captions_.insert_or_assign(&image, Caption{item.object->name, speaks ? Humanised(item.object->name) : ""}).first;
    }
    const std::string& words = it->second.words;
    if (words.empty()) return;
    // Beside a mark the words take the room right of it.
    const float left = besideMark ? box.h * 1.05f : 0, room = box.w - left - (besideMark ? box.h * 0.2f : 0);
    TextPainter::Style style;
    style.pixelSize = std::max(8, int(std::lround(std::min(box.h * 0.36f, room * 0.9f / std::max<size_t>(4, words.size()) * 1.8f))));
    style.color = {255, 255, 255, uint8_t(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255))};
    if (style.color.a == 0) return;
    if (!pixels_.ok()) {
        const SDL_FRect area{box.x + left, box.y, room, box.h * 0.9f};
        if (!Hidden(box, 0)) text_.DrawCentred({&image, 3}, words, style, area, 0);
        return;
    }
    const AlphaMask mask = text_.Mask({&image, 3}, words, style);
    if (mask.empty()) return;
    const int x = int(box.x + left + (room - float(mask.w)) * 0.5f), y = int(box.y + (box.h - float(mask.h)) * 0.45f);
    const std::span<const SDL_Rect> parts = Seen({x, y, mask.w, mask.h});
    if (parts.empty()) return;
    SDL_RenderFlush(renderer_);
    pixels_.BlendMask(parts, mask, x, y, mask.w, mask.h, {255, 255, 255, style.color.a});
}

const PictureCache::Raster* SceneRenderer::PictureOf(const engine::UiDrawItem& item) const {
    if (!item.image || item.image->sprite.name.empty()) return nullptr;
    const SDL_FRect b = UiQuad(*item.object, 1).bounds();
    return pictures_->Get(item.image, item.image->sprite, int(std::lround(b.w)), int(std::lround(b.h)));
}

bool SceneRenderer::PictureOpaque(const engine::UiDrawItem& item) const {
    const PictureCache::Raster* picture = PictureOf(item);
    return !picture || picture->opaque;  // a plain box hides what it covers
}

bool SceneRenderer::NarrowToSolid(const engine::UiDrawItem& item, SDL_Rect& area) const {
    const PictureCache::Raster* picture = PictureOf(item);
    if (!picture) return true;
    const SDL_FRect b = UiQuad(*item.object, 1).bounds();
    const SDL_Rect slot{int(std::floor(b.x)), int(std::floor(b.y)), int(std::lround(b.w)), int(std::lround(b.h))};
    if (picture->w != slot.w || picture->h != slot.h) return picture->opaque;
    const SDL_Rect& s = picture->areas.solid;
    const SDL_Rect solid{slot.x + s.x, slot.y + s.y, s.w, s.h};
    SDL_Rect narrowed;
    if (!SDL_IntersectRect(&area, &solid, &narrowed)) return false;
    area = narrowed;
    return true;
}

}  // namespace app
