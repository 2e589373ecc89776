/*
 * Turns sprite names into surfaces and textures and decides when to draw, share or drop them. Get
 * keeps a slot per drawer and asks Exact for its picture; Exact looks among those held for the
 * name and falls back on Draw, which has the catalogue write the SVG and SDL_image rasterise it.
 * Slots and the list by name share ownership of a picture. EndFrame advances the frame count that
 * both settling and forgetting rest on, so it has to run once per frame.
 */
#include "app/window/PictureCache.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/Log.h"

namespace app {
namespace {

// A drawer whose size changed this recently is still moving: it keeps the picture it has.
constexpr uint64_t kSettleFrames = 3;

// A picture's colour at a glance, weighted by cover; a nearly solid one counts as solid.
Rgba8 AverageColour(const SDL_Surface* picture) {
    // Channels are weighted by alpha, so clear pixels don't tint the result. One solid red pixel
    // beside a clear one sums to r = 65025 and a = 255: full red, with a cover of 255 / 2 = 127.
    uint64_t r = 0, g = 0, b = 0, a = 0;
    for (int y = 0; y < picture->h; ++y) {
        // Rows are stepped by pitch, as SDL may pad them. The pixels must be ARGB8888, which Draw
        // sees to before calling.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch);
        for (int x = 0; x < picture->w; ++x) {
            const uint32_t p = row[x], alpha = p >> 24;
            r += ((p >> 16) & 0xff) * alpha, g += ((p >> 8) & 0xff) * alpha, b += (p & 0xff) * alpha, a += alpha;
        }
    }
    const uint64_t count = uint64_t(std::max(1, picture->w * picture->h));
    if (a == 0) return {0, 0, 0, 0};
    const uint64_t cover = a / count;
    return {uint8_t(r / a), uint8_t(g / a), uint8_t(b / a), uint8_t(cover >= 230 ? 255 : cover)};
}
// Pictures and drawers not drawn for this long are forgotten, looked for this often.
constexpr uint64_t kForgetFrames = 600;
constexpr uint64_t kSweepEvery = 120;
// Past this the largest pictures shrink too far to read; a slot that size is drawn scaled.
constexpr int kMaxSide = 4096;
// Soft pictures smaller than this are drawn at their size anyway.
constexpr int kSoftArea = 256 * 256;

void Bound(int& w, int& h) {
    // Having kMaxSide among the three keeps the factor at 1 or below, so nothing is enlarged; 8192
    // x 2048 becomes 4096 x 1024.
    const double shrink = double(kMaxSide) / std::max({w, h, kMaxSide});
    w = std::max(1, int(w * shrink)), h = std::max(1, int(h * shrink));
}

}  // namespace

PictureCache::Raster::~Raster() {
    if (texture) SDL_DestroyTexture(texture);
    if (surface) SDL_FreeSurface(surface);
}

void PictureCache::UseAssets(const std::filesystem::path& assetsRoot) {
    if (catalogue_.loaded() && catalogue_.root() == assetsRoot) return;
    // Slots point at entries of the old catalogue, which Load throws away, so they have to go too.
    slots_.clear();
    rasters_.clear();
    catalogue_.Load(assetsRoot);
}

void PictureCache::ReportMissing(std::string_view name) {
    if (reported_.count(name)) return;
    reported_.emplace(name);
    engine::Log::Warning("Pictures: the catalogue has no picture for sprite '{}'; it shows as a plain box", name);
}

PictureCache::Raster* PictureCache::Get(const void* owner, const engine::Sprite& sprite, int w, int h) {
    if (sprite.name.empty() || w <= 0 || h <= 0) return nullptr;
    // Exact bounds the size as well; without this an oversized request would never equal its
    // raster's size and would go back to Exact every frame.
    Bound(w, h);
    Slot& slot = slots_[owner];
    slot.lastFrame = frame_;
    if (slot.name != sprite.name) {
        slot.name = sprite.name;
        slot.entry = catalogue_.Find(sprite.name);
        slot.raster.reset();
        if (!slot.entry) ReportMissing(sprite.name);
    }
    if (!slot.entry) return nullptr;
    if (slot.wantW != w || slot.wantH != h) slot.wantW = w, slot.wantH = h, slot.sizeChanged = frame_;
    Raster* r = slot.raster.get();
    // A size that changes at frame 10 and then holds is redrawn at frame 13. A drawer with no
    // picture yet doesn't wait.
    const bool settled = frame_ - slot.sizeChanged >= kSettleFrames;
    if (!r || ((r->w != w || r->h != h) && settled)) {
        slot.raster = Exact(sprite.name, sprite.nativeSize, w, h);
        r = slot.raster.get();
    }
    // A failed drawing stays in the slot as a raster without a surface, so it isn't tried again
    // every frame.
    if (!r || !r->surface) return nullptr;
    r->lastFrame = frame_;
    return r;
}

std::shared_ptr<PictureCache::Raster> PictureCache::Exact(std::string_view name, engine::Vec2 nativeSize, int w, int h) {
    Bound(w, h);
    auto it = rasters_.find(name);
    if (it != rasters_.end())
        for (const auto& r : it->second)
            if (r->w == w && r->h == h) return r;
    const PictureCatalogue::Entry* entry = catalogue_.Find(name);
    if (!entry) return nullptr;
    auto r = Draw(*entry, name, nativeSize, w, h);
    if (it == rasters_.end()) it = rasters_.emplace(std::string(name), std::vector<std::shared_ptr<Raster>>{}).first;
    it->second.push_back(r);
    return r;
}

const Rgba8* PictureCache::AverageOf(std::string_view sprite) const {
    const auto it = averages_.find(sprite);
    return it == averages_.end() ? nullptr : &it->second;
}

std::shared_ptr<PictureCache::Raster> PictureCache::Draw(const PictureCatalogue::Entry& entry, std::string_view name,
                                                          engine::Vec2 nativeSize, int w, int h) {
    auto r = std::make_shared<Raster>();
    r->name = std::string(name), r->w = w, r->h = h, r->lastFrame = frame_;
    const double nw = nativeSize.x > 0 ? nativeSize.x : w, nh = nativeSize.y > 0 ? nativeSize.y : h;
    // A soft picture of some size is drawn smaller and enlarged: the loader's time goes with the area.
    const bool enlarge = entry.detail < 1 && w * h > kSoftArea;
    // With detail 0.5 a 1080 x 1920 picture is drawn at 540 x 960, a quarter of the pixels.
    const int dw = enlarge ? std::max(1, int(w * entry.detail)) : w, dh = enlarge ? std::max(1, int(h * entry.detail)) : h;
    const std::string svg = catalogue_.Svg(entry, name, nw, nh, dw, dh);
    if (svg.empty()) return r;
    ++rasterized_;
    // SDL reads straight from the string's memory without copying it, so svg must outlive the
    // load.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    SDL_Surface* drawn = rw ? IMG_LoadSizedSVG_RW(rw, dw, dh) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!drawn) {
        engine::Log::Error("Pictures: '{}' could not be drawn from its template: {}", name, SDL_GetError());
        return r;
    }
    r->surface = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(drawn);
    if (r->surface && enlarge) {
        SDL_Surface* full = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        // After a good stretch the swap leaves the small surface in full, to be freed below; after
        // a failed one the small surface stays as the picture.
        if (full && SDL_SoftStretchLinear(r->surface, nullptr, full, nullptr) == 0) std::swap(full, r->surface);
        if (full) SDL_FreeSurface(full);
    }
    if (!r->surface) return r;
    // Only the first drawing sets the average, so the colour holds steady while sizes change.
    if (!averages_.contains(name)) averages_.emplace(std::string(name), AverageColour(r->surface));
    r->areas = MeasurePicture(r->surface);
    r->opaque = r->areas.solid.w == r->surface->w && r->areas.solid.h == r->surface->h;
    SDL_SetSurfaceBlendMode(r->surface, SDL_BLENDMODE_BLEND);
    return r;
}

// The texture belongs to the renderer of the call that makes it; later calls return the same one.
SDL_Texture* PictureCache::Texture(Raster& r, SDL_Renderer* renderer) {
    if (!r.texture && r.surface) {
        r.texture = SDL_CreateTextureFromSurface(renderer, r.surface);
        if (r.texture) SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
    }
    return r.texture;
}

void PictureCache::EndFrame() {
    ++frame_;
    if (frame_ % kSweepEvery) return;
    // Slots go first: once they let go of a picture its use count can fall to 1, and the same
    // sweep may drop it. A drawer last seen at frame 100 survives the sweep at 600 and goes at
    // 720.
    for (auto it = slots_.begin(); it != slots_.end();)
        it = frame_ - it->second.lastFrame > kForgetFrames ? slots_.erase(it) : std::next(it);
    for (auto it = rasters_.begin(); it != rasters_.end();) {
        auto& list = it->second;
        std::erase_if(list, [&](const auto& r) { return r.use_count() == 1 && frame_ - r->lastFrame > kForgetFrames; });
        it = list.empty() ? rasters_.erase(it) : std::next(it);
    }
}

size_t PictureCache::rasterCount() const {
    size_t n = 0;
    for (const auto& [name, list] : rasters_) n += list.size();
    return n;
}

}  // namespace app
