#include "app/window/PicturePixels.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstring>

namespace app {
namespace {

inline int Div255(int x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

inline const uint32_t* Row(const SDL_Surface* s, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch));
}
inline uint32_t* Row(SDL_Surface* s, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch));
}

// src over dst at coverage a (1-254): red and blue mixed side by side in one multiply, green
// in another, each rounded as x / 255.
inline uint32_t Over(uint32_t dst, uint32_t src, uint32_t a, bool targetAlpha) {
    const uint32_t keep = 255 - a;
    uint32_t rb = (src & 0xFF00FFu) * a + (dst & 0xFF00FFu) * keep + 0x800080u;
    uint32_t g = (src & 0x00FF00u) * a + (dst & 0x00FF00u) * keep + 0x008000u;
    rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    g = ((g + ((g >> 8) & 0x00FF00u)) >> 8) & 0x00FF00u;
    const uint32_t da = targetAlpha ? uint32_t(int(a) + Div255(int(dst >> 24) * int(keep))) << 24 : 0u;
    return rb | g | da;
}

// x / 255 rounded, in each 16-bit lane (x up to 255 * 255 + 128).
inline __m128i Div255x8(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Two pixels' channels (16 bits each) of src over dst at their coverage a, rounded as Over does.
inline __m128i Mix(__m128i src, __m128i dst, __m128i a) {
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), a);
    return Div255x8(_mm_add_epi16(_mm_mullo_epi16(src, a), _mm_mullo_epi16(dst, keep)));
}

// Four pixels of a span at once, with the same result as Over pixel by pixel: what the
// window's pictures spend most of a frame on is the blending of their soft edges.
inline void BlendFour(const uint32_t* src, uint32_t* dst, int fade, bool targetAlpha) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
    __m128i a = _mm_srli_epi32(p, 24);  // coverage, one a pixel
    const __m128i clear = _mm_cmpeq_epi32(a, zero);  // before the fade, as Over's callers look
    if (_mm_movemask_epi8(clear) == 0xFFFF) return;
    if (fade != 255) a = Div255x8(_mm_mullo_epi16(a, _mm_set1_epi16(int16_t(fade))));
    const __m128i solid = _mm_cmpeq_epi32(a, _mm_set1_epi32(255));
    if (_mm_movemask_epi8(solid) == 0xFFFF) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), p);
        return;
    }
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
    const __m128i alphaByte = _mm_set1_epi32(int32_t(0xFF000000u));
    // The source's alpha counts as full, so a kept target alpha becomes a + dst alpha x keep.
    const __m128i s = _mm_or_si128(p, alphaByte);
    const __m128i pairs = _mm_or_si128(a, _mm_slli_epi32(a, 16));
    const __m128i aLo = _mm_unpacklo_epi32(pairs, pairs), aHi = _mm_unpackhi_epi32(pairs, pairs);
    const __m128i lo = Mix(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), aLo);
    const __m128i hi = Mix(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), aHi);
    __m128i out = _mm_packus_epi16(lo, hi);
    // Without a target alpha, a blended pixel leaves it 0 and a solid one takes the source's.
    if (!targetAlpha) out = _mm_or_si128(_mm_andnot_si128(alphaByte, out), _mm_and_si128(solid, alphaByte));
    out = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, out));  // clear pixels leave it
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), out);
}

// Columns [x0, x1) of one row, blended.
void BlendSpan(const uint32_t* src, uint32_t* dst, int x0, int x1, int fade, bool targetAlpha) {
    for (; x0 + 4 <= x1; x0 += 4) BlendFour(src + x0, dst + x0, fade, targetAlpha);
    for (int x = x0; x < x1; ++x) {
        const uint32_t p = src[x];
        int a = int(p >> 24);
        if (a == 0) continue;
        if (fade != 255) a = Div255(a * fade);
        dst[x] = a == 255 ? p : Over(dst[x], p, uint32_t(a), targetAlpha);
    }
}

bool RowSolid(const SDL_Surface* s, int y, int x0, int x1) {
    const uint32_t* row = Row(s, y);
    for (int x = x0; x < x1; ++x)
        if ((row[x] >> 24) != 0xFF) return false;
    return true;
}

bool RectSolid(const SDL_Surface* s, const SDL_Rect& r) {
    for (int y = r.y; y < r.y + r.h; ++y)
        if (!RowSolid(s, y, r.x, r.x + r.w)) return false;
    return true;
}

SDL_Rect ContentOf(const SDL_Surface* s) {
    int x0 = s->w, y0 = s->h, x1 = 0, y1 = 0;
    for (int y = 0; y < s->h; ++y) {
        const uint32_t* row = Row(s, y);
        for (int x = 0; x < s->w; ++x)
            if (row[x] >> 24) x0 = std::min(x0, x), x1 = std::max(x1, x + 1), y0 = std::min(y0, y), y1 = std::max(y1, y + 1);
    }
    return x1 > x0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{0, 0, 0, 0};
}

// The solid run through the centre's row and column, shrunk until every pixel in it is solid.
SDL_Rect SolidOf(const SDL_Surface* s) {
    const int cx = s->w / 2, cy = s->h / 2;
    if (s->w == 0 || s->h == 0 || (Row(s, cy)[cx] >> 24) != 0xFF) return {0, 0, 0, 0};
    int l = cx, r = cx + 1, t = cy, b = cy + 1;
    while (l > 0 && (Row(s, cy)[l - 1] >> 24) == 0xFF) --l;
    while (r < s->w && (Row(s, cy)[r] >> 24) == 0xFF) ++r;
    while (t > 0 && (Row(s, t - 1)[cx] >> 24) == 0xFF) --t;
    while (b < s->h && (Row(s, b)[cx] >> 24) == 0xFF) ++b;
    SDL_Rect rect{l, t, r - l, b - t};
    for (int step = 0; step < 12 && rect.w > 0 && rect.h > 0; ++step) {
        if (RectSolid(s, rect)) return rect;
        const int dx = std::max(1, rect.w / 16), dy = std::max(1, rect.h / 16);
        rect = {rect.x + dx, rect.y + dy, rect.w - 2 * dx, rect.h - 2 * dy};
    }
    return {0, 0, 0, 0};
}

}  // namespace

PictureAreas MeasurePicture(const SDL_Surface* picture) {
    PictureAreas a;
    if (!picture || picture->format->format != SDL_PIXELFORMAT_ARGB8888 || picture->w > 0xFFFF) return a;
    a.content = ContentOf(picture);
    a.solid = SolidOf(picture);
    a.rowStart.reserve(size_t(picture->h) + 1);
    for (int y = 0; y < picture->h; ++y) {
        a.rowStart.push_back(uint32_t(a.runs.size()));
        const uint32_t* row = Row(picture, y);
        for (int x = 0; x < picture->w;) {
            const uint32_t alpha = row[x] >> 24;
            if (alpha == 0) {
                ++x;
                continue;
            }
            const bool solid = alpha == 0xFF;
            int end = x + 1;
            while (end < picture->w && (row[end] >> 24) != 0 && ((row[end] >> 24) == 0xFF) == solid) ++end;
            a.runs.push_back({uint16_t(x), uint16_t(end - x), solid});
            x = end;
        }
    }
    a.rowStart.push_back(uint32_t(a.runs.size()));
    return a;
}

bool TakesPictures(const SDL_Surface* target) {
    if (!target || !target->pixels || SDL_MUSTLOCK(target)) return false;
    const SDL_PixelFormat& f = *target->format;
    return f.BytesPerPixel == 4 && f.Rshift == 16 && f.Gshift == 8 && f.Bshift == 0 && !f.Rloss && !f.Gloss &&
           !f.Bloss && (!f.Amask || f.Ashift == 24);
}

void PutPicture(const SDL_Surface* picture, const PictureAreas& areas, SDL_Surface* target, int x, int y,
                const SDL_Rect& clip, uint8_t alpha) {
    if (alpha == 0 || areas.content.w <= 0 || areas.rowStart.size() != size_t(picture->h) + 1) return;
    const bool targetAlpha = target->format->Amask != 0;
    // The picture's own columns and rows that land inside the clip.
    const int x0 = std::max(areas.content.x, clip.x - x), x1 = std::min(areas.content.x + areas.content.w, clip.x + clip.w - x);
    const int y0 = std::max(areas.content.y, clip.y - y), y1 = std::min(areas.content.y + areas.content.h, clip.y + clip.h - y);
    if (x1 <= x0 || y1 <= y0) return;
    for (int py = y0; py < y1; ++py) {
        const uint32_t* src = Row(picture, py);
        uint32_t* dst = Row(target, y + py) + x;
        for (uint32_t i = areas.rowStart[size_t(py)], end = areas.rowStart[size_t(py) + 1]; i < end; ++i) {
            const PictureAreas::Run& run = areas.runs[i];
            const int r0 = std::max(x0, int(run.x)), r1 = std::min(x1, int(run.x) + int(run.length));
            if (r1 <= r0) continue;
            if (run.solid && alpha == 255) std::memcpy(dst + r0, src + r0, size_t(r1 - r0) * 4);
            else BlendSpan(src, dst, r0, r1, alpha, targetAlpha);
        }
    }
}

}  // namespace app
