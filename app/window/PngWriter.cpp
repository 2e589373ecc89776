/*
 * Wraps the caller's RGB rows in a temporary SDL surface and saves that as a PNG, logging each
 * failure.
 */
#include "app/window/PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"

namespace app {

bool WritePng(const std::filesystem::path& path, const uint8_t* rgb, int width, int height, int stride) {
    // Rows may be padded but not overlap: 5 pixels need 15 bytes, so a stride of 16 passes and 14
    // is refused.
    if (!rgb || width <= 0 || height <= 0 || stride < width * 3) {
        engine::Log::Error("The picture for '{}' is empty or malformed", path.string());
        return false;
    }
    // The rows are only read: SDL wraps them without copying.
    SDL_Surface* rows = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgb), width, height, 24, stride,
                                                           SDL_PIXELFORMAT_RGB24);
    if (!rows) {
        engine::Log::Error("The picture for '{}' could not be prepared: {}", path.string(), SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(rows, path.c_str()) == 0;
    if (!ok) engine::Log::Error("The picture could not be written to '{}': {}", path.string(), SDL_GetError());
    // This frees the wrapper alone; the pixels stay the caller's.
    SDL_FreeSurface(rows);
    return ok;
}

}  // namespace app
