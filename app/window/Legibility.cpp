/*
 * Measures contrast from sRGB colours by relative luminance and replaces a text colour that falls
 * short.
 */
#include "app/window/Legibility.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

constexpr Rgba8 kDarkText{24, 24, 32, 255};
constexpr Rgba8 kLightText{255, 255, 255, 255};

// Undoes the sRGB curve, which is a straight line near black and a power above it; the result runs
// from 0 to 1.
double Linear(uint8_t channel) {
    const double v = channel / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

uint8_t Mix(uint8_t top, uint8_t below, int alpha) { return uint8_t((top * alpha + below * (255 - alpha) + 127) / 255); }

}  // namespace

double RelativeLuminance(Rgba8 c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

double ContrastRatio(Rgba8 a, Rgba8 b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // The larger goes on top, so argument order does not matter, and 0.05 keeps the divisor above
    // zero for black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgba8 Over(Rgba8 top, Rgba8 below) {
    // The alpha of the lower colour is ignored and the result is opaque.
    return {Mix(top.r, below.r, top.a), Mix(top.g, below.g, top.a), Mix(top.b, below.b, top.a), 255};
}

Rgba8 ReadableTextColor(Rgba8 wanted, Rgba8 background) {
    // Judged at full strength, so a text fading in keeps one colour all the way.
    if (ContrastRatio({wanted.r, wanted.g, wanted.b, 255}, background) >= kReadableContrast) return wanted;
    // A tie goes to the dark text.
    Rgba8 better = ContrastRatio(kDarkText, background) >= ContrastRatio(kLightText, background) ? kDarkText : kLightText;
    better.a = wanted.a;
    return better;
}

}  // namespace app
