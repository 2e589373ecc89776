#pragma once
#include <cstdint>
#include <string_view>

#include "engine/Math.h"

namespace app {

// Sprites have no pictures yet: each name gets a colour of its own, the same every run,
// light enough for dark text and different enough from its neighbours to tell apart.
engine::Color PlaceholderColor(std::string_view spriteName);

// A tinted, faded colour as 8-bit RGBA; components past 0..1 are clamped here, at the end.
struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba8&) const = default;
};
Rgba8 ToRgba8(engine::Color base, engine::Color tint, float alpha);

}  // namespace app
