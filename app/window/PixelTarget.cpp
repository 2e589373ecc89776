/*
 * Fills rectangles and blends alpha masks in one colour, straight into the memory of an SDL
 * surface. Begin comes first: it records the surface's channel shifts, or leaves no surface set,
 * and then Fill and BlendMask do nothing. Both cut their rectangle to each part in turn, store
 * opaque pixels as packed values and mix the others with what is there. Nothing is cut to the
 * surface itself, so the parts must lie inside it.
 */
#include "app/window/PixelTarget.h"

#include <algorithm>
#include <cstring>

namespace app {
namespace {

// x / 255, rounded, for x up to 255 * 255.
inline int Div255(int x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Rectangles that only touch do not count as meeting, so a true result has at least one pixel; out
// is left alone otherwise.
bool Intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return false;
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

}  // namespace

void PixelTarget::Begin(SDL_Surface* surface) {
    surface_ = nullptr;
    if (!surface || !surface->pixels || SDL_MUSTLOCK(surface)) return;
    const SDL_PixelFormat& f = *surface->format;
    // Pack and Over handle full 8-bit channels in 4-byte pixels only, and a loss above zero means
    // a narrower channel.
    if (f.BytesPerPixel != 4 || f.Rloss || f.Gloss || f.Bloss || (f.Amask && f.Aloss)) return;
    surface_ = surface;
    rShift_ = f.Rshift, gShift_ = f.Gshift, bShift_ = f.Bshift, aShift_ = f.Ashift;
    aMask_ = f.Amask;
}

inline uint32_t* PixelTarget::Row(int y) const {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface_->pixels) + size_t(y) * size_t(surface_->pitch));
}

inline uint32_t PixelTarget::Pack(int r, int g, int b, int a) const {
    const uint32_t p = uint32_t(r) << rShift_ | uint32_t(g) << gShift_ | uint32_t(b) << bShift_;
    return aMask_ ? p | uint32_t(a) << aShift_ : p;
}

// Each channel is src * a + dst * (255 - a), over 255: 200 over 100 at 128 gives 38300 / 255, so
// 150.
inline uint32_t PixelTarget::Over(uint32_t dst, Rgba8 c, int a) const {
    const int keep = 255 - a;
    auto mix = [&](int src, int shift) { return Div255(src * a + int((dst >> shift) & 255u) * keep); };
    const int da = aMask_ ? a + Div255(int((dst >> aShift_) & 255u) * keep) : 255;
    return Pack(mix(c.r, rShift_), mix(c.g, gShift_), mix(c.b, bShift_), da);
}

// Needs an area of at least one row and column, which Intersect ensures.
void PixelTarget::Copy(const SDL_Rect& area, uint32_t pixel) {
    // One row filled, the others copied from it: the library's copy is the fastest store.
    uint32_t* first = Row(area.y) + area.x;
    std::fill_n(first, area.w, pixel);
    const size_t bytes = size_t(area.w) * 4;
    for (int y = 1; y < area.h; ++y) std::memcpy(Row(area.y + y) + area.x, first, bytes);
}

// Where parts overlap, a see-through colour is laid on twice and comes out stronger.
void PixelTarget::Fill(std::span<const SDL_Rect> parts, const SDL_Rect& rect, Rgba8 c) {
    if (!surface_ || c.a == 0) return;
    for (const SDL_Rect& part : parts) {
        SDL_Rect area;
        if (!Intersect(part, rect, area)) continue;
        if (c.a == 255) {
            Copy(area, Pack(c.r, c.g, c.b, 255));
            continue;
        }
        for (int y = area.y; y < area.y + area.h; ++y) {
            uint32_t* row = Row(y);
            for (int x = area.x; x < area.x + area.w; ++x) row[x] = Over(row[x], c, c.a);
        }
    }
}

void PixelTarget::BlendMask(std::span<const SDL_Rect> parts, const AlphaMask& mask, int x, int y, int w, int h,
                            Rgba8 c) {
    if (!surface_ || mask.empty() || c.a == 0) return;
    // The mask is never scaled; a smaller w or h cuts it off at the right or bottom.
    const SDL_Rect placed{x, y, std::min(w, mask.w), std::min(h, mask.h)};
    for (const SDL_Rect& part : parts) {
        SDL_Rect area;
        if (!Intersect(part, placed, area)) continue;
        for (int py = area.y; py < area.y + area.h; ++py) {
            // Mask rows are mask.w bytes with no padding. If the mask sits at x 10 and the area
            // starts at 14, reading begins 4 bytes into the row.
            const uint8_t* cover = mask.alpha + size_t(py - y) * size_t(mask.w) + size_t(area.x - x);
            uint32_t* row = Row(py);
            for (int px = area.x; px < area.x + area.w; ++px, ++cover) {
                if (*cover == 0) continue;  // most of a text's box is clear
                // Coverage and the colour's own alpha multiply: 128 and 128 give 64.
                const int a = *cover == 255 ? c.a : Div255(*cover * c.a);
                if (a != 0) row[px] = a == 255 ? Pack(c.r, c.g, c.b, 255) : Over(row[px], c, a);
            }
        }
    }
}

}  // namespace app
