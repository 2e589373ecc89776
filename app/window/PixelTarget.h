#pragma once
#include <SDL.h>

#include <cstdint>
#include <span>

#include "app/window/Placeholder.h"

namespace app {

// Coverage of a rendered text, one byte a pixel (0 clear, 255 solid), rows top first.
struct AlphaMask {
    const uint8_t* alpha = nullptr;
    int w = 0, h = 0;
    bool empty() const { return !alpha || w <= 0 || h <= 0; }
};

// The window's own 32-bit pixels, drawn on straight. The software renderer streams its
// fills past the cache and blends text through a general blitter per pixel; a frame of
// many small boxes and labels costs several times more that way. Every operation draws
// only inside the given parts (rects already inside the surface), so what a later opaque
// box covers is never touched.
class PixelTarget {
public:
    // Takes the surface when its pixels are 4 bytes of 8-bit channels and need no lock.
    void Begin(SDL_Surface* surface);
    bool ok() const { return surface_ != nullptr; }

    // Opaque colours are copied in, others blended over what lies below.
    void Fill(std::span<const SDL_Rect> parts, const SDL_Rect& rect, Rgba8 c);
    // The mask's first w x h pixels placed at (x, y), in colour c faded by the mask.
    void BlendMask(std::span<const SDL_Rect> parts, const AlphaMask& mask, int x, int y, int w, int h, Rgba8 c);

private:
    uint32_t* Row(int y) const;
    uint32_t Pack(int r, int g, int b, int a) const;
    uint32_t Over(uint32_t dst, Rgba8 c, int a) const;
    void Copy(const SDL_Rect& area, uint32_t pixel);

    SDL_Surface* surface_ = nullptr;
    int rShift_ = 16, gShift_ = 8, bShift_ = 0, aShift_ = 24;
    uint32_t aMask_ = 0;
};

}  // namespace app
