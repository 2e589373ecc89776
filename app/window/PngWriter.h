#pragma once
#include <cstdint>
#include <filesystem>

namespace app {

// Writes 8-bit RGB rows (top row first, `stride` bytes apart) as a PNG through SDL_image;
// a file that cannot be written is a logged error and false.
bool WritePng(const std::filesystem::path& path, const uint8_t* rgb, int width, int height, int stride);

}  // namespace app
