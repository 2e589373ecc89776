#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace app {

// Where a picture has anything, and where it is solid: each row as runs of solid pixels
// (copied) and of see-through ones (blended), clear pixels left out, so putting a picture
// costs only what it shows; and a solid rect, which hides what lies below it.
struct PictureAreas {
    struct Run {
        uint16_t x = 0, length = 0;
        bool solid = false;
    };
    SDL_Rect content{};  // the bounds of its pixels that are not clear
    SDL_Rect solid{};    // a rect all of whose pixels are opaque (maybe empty)
    std::vector<Run> runs;
    std::vector<uint32_t> rowStart;  // row y's runs are runs[rowStart[y], rowStart[y + 1])
};
PictureAreas MeasurePicture(const SDL_Surface* picture);

// Whether pictures can be put on this surface by PutPicture: 32 bits a pixel, red, green and
// blue where an ARGB8888 picture has them, no lock.
bool TakesPictures(const SDL_Surface* target);

// The picture (ARGB8888, straight alpha) with its upper-left corner at (x, y) on the target,
// only inside `clip` (a rect inside the target), faded by `alpha`.
void PutPicture(const SDL_Surface* picture, const PictureAreas& areas, SDL_Surface* target, int x, int y,
                const SDL_Rect& clip, uint8_t alpha);

}  // namespace app
