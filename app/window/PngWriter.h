#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace app {

// 8-bit RGB rows, top row first, `stride` bytes apart. The pictures are mostly flat
// placeholder colours, so runs alone (no dictionary, fixed codes) compress them well and
// keep this free of outside libraries.
std::vector<uint8_t> EncodePng(const uint8_t* rgb, int width, int height, int stride);

// Writes the picture; a file that cannot be written is a logged error and false.
bool WritePng(const std::filesystem::path& path, const uint8_t* rgb, int width, int height, int stride);

}  // namespace app
