#pragma once
#include <SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/window/DrawnLook.h"
#include "app/window/PictureCatalogue.h"
#include "app/window/PicturePixels.h"
#include "engine/ui/Sprite.h"

namespace app {

// The sprites' pictures, drawn from the catalogue's templates by SDL_image's SVG loader at
// the size they take on the screen and kept, so a steady frame draws no picture again and
// allocates nothing. Each drawer (an image, a sprite renderer) keeps hold of its picture;
// while its size keeps changing (a tween, a zoom) it goes on with the picture it has,
// scaled, and a new one is drawn once the size has settled. Pictures not shown for a while
// are dropped. A sprite the catalogue lacks has no picture (its drawer shows the plain box)
// and is logged once.
class PictureCache : public PictureColours {
public:
    struct Raster {
        std::string name;
        int w = 0, h = 0;
        SDL_Surface* surface = nullptr;  // ARGB8888; null when the template failed
        SDL_Texture* texture = nullptr;  // made on first use by the renderer's own path
        bool opaque = false;             // every pixel solid, so it hides what lies below
        PictureAreas areas;
        uint64_t lastFrame = 0;
        ~Raster();
    };

    // Reads the catalogue of this assets folder (again only when the folder changes).
    void UseAssets(const std::filesystem::path& assetsRoot);
    PictureCatalogue& catalogue() { return catalogue_; }

    // The drawer's picture of the sprite at w x h pixels (or near it, while the size moves);
    // null when the sprite has none.
    Raster* Get(const void* owner, const engine::Sprite& sprite, int w, int h);
    // A picture of the sprite at exactly this size, shared by every drawer of it.
    std::shared_ptr<Raster> Exact(std::string_view name, engine::Vec2 nativeSize, int w, int h);
    SDL_Texture* Texture(Raster& r, SDL_Renderer* renderer);

    // Counts the frame and, now and then, forgets pictures and drawers not seen for a while.
    void EndFrame();
    size_t rasterCount() const;
    size_t rasterized() const { return rasterized_; }
    // The average colour of the sprite's first drawn picture (its cover as alpha; nearly
    // solid counts as solid); null before one is drawn.
    const Rgba8* AverageOf(std::string_view sprite) const override;

private:
    struct Slot {
        std::string name;
        const PictureCatalogue::Entry* entry = nullptr;
        std::shared_ptr<Raster> raster;
        int wantW = 0, wantH = 0;
        uint64_t sizeChanged = 0, lastFrame = 0;
    };
    std::shared_ptr<Raster> Draw(const PictureCatalogue::Entry& entry, std::string_view name, engine::Vec2 nativeSize,
                                 int w, int h);
    void ReportMissing(std::string_view name);

    PictureCatalogue catalogue_;
    std::unordered_map<const void*, Slot> slots_;
    std::map<std::string, std::vector<std::shared_ptr<Raster>>, std::less<>> rasters_;
    std::set<std::string, std::less<>> reported_;
    std::map<std::string, Rgba8, std::less<>> averages_;
    uint64_t frame_ = 1;
    size_t rasterized_ = 0;
};

}  // namespace app
