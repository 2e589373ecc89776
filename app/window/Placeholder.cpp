/*
 * Derives a stable colour from a sprite's name and folds tint and fade into 8-bit channels.
 * Separate stretches of one hash pick hue, saturation and value, which become RGB; ToRgba8
 * multiplies in floats and clamps last.
 */
#include "app/window/Placeholder.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

uint32_t Fnv1a(std::string_view s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

engine::Color FromHsv(float hue, float saturation, float value) {
    const float c = value * saturation;
    const float h = hue / 60.0f;
    // The middle channel rises and falls within each pair of sectors: hue 90 gives h = 1.5 and x =
    // c * 0.5.
    const float x = c * (1 - std::fabs(std::fmod(h, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    switch (int(h) % 6) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    const float m = value - c;
    return {r + m, g + m, b + m, 1};
}

uint8_t Channel(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

engine::Color PlaceholderColor(std::string_view spriteName) {
    if (spriteName.empty()) return engine::Color::White();  // a plain image shows its tint alone
    const uint32_t h = Fnv1a(spriteName);
    const float hue = float(h % 360u);
    // Saturation lands in 0.35 to 0.64 and value in 0.72 to 0.95, so no name turns grey or dark.
    const float saturation = 0.35f + float((h >> 9) % 30u) / 100.0f;
    const float value = 0.72f + float((h >> 17) % 24u) / 100.0f;
    return FromHsv(hue, saturation, value);
}

Rgba8 ToRgba8(engine::Color base, engine::Color tint, float alpha) {
    return {Channel(base.r * tint.r), Channel(base.g * tint.g), Channel(base.b * tint.b),
            Channel(base.a * tint.a * alpha)};
}

}  // namespace app
