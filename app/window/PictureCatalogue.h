#pragma once
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/window/PictureLook.h"

namespace app {

// Which template draws which sprite, read from <assets>/sprites/pictures.json:
//   {"pictures": [{"match": "bride/longdress_*", "template": "long_dress", "palette": "dress",
//                  "family": "longdress", "frame": [0, -60, 600, 980]}, ...]}
// The first entry whose pattern (`*` any run of characters) fits the name serves it.
// A bare name (no folder) is an item's icon and is served by its "items/" entry.
// `frame` is the part of the bride's figure the picture shows (centre x, centre y, width,
// height, y up, in the figure's reference pixels), so every layer is drawn in one frame of
// reference and a dressed bride lines up whichever layers she wears; `frameStep` [dx, n]
// moves it dx further for each item of a cycle of n, as the layer itself moves; `offset`
// [dx, dy] moves the drawing inside it; `detail` below 1 draws a soft picture (a backdrop)
// that much smaller and enlarges it smoothly, a fraction of the time. Without a frame a template draws in its sprite's own
// box (0 0 w h). Templates are SVG bodies in <assets>/sprites/templates/NAME.svg.
class PictureCatalogue {
public:
    struct Entry {
        std::string match, templateName;
        LookSource look;
        std::optional<std::array<double, 4>> frame;
        double stepX = 0;
        int stepCycle = 0;
        double offsetX = 0, offsetY = 0;
        double detail = 1;  // below 1: drawn that much smaller and smoothly enlarged (soft backdrops)
    };

    // Reads the catalogue under the assets folder; a missing or malformed one is a logged
    // error and an empty catalogue (every sprite keeps its placeholder).
    void Load(const std::filesystem::path& assetsRoot);
    bool loaded() const { return loaded_; }
    const std::filesystem::path& root() const { return root_; }

    const Entry* Find(std::string_view spriteName) const;
    // The picture's SVG at this pixel size, for a sprite of that native size; empty (with a
    // logged error, once per template) when its template is missing or does not expand.
    std::string Svg(const Entry& entry, std::string_view spriteName, double nativeW, double nativeH, int pixelW,
                    int pixelH);
    const std::vector<Entry>& entries() const { return entries_; }

private:
    const std::string* TemplateText(const std::string& name);

    std::filesystem::path root_;
    bool loaded_ = false;
    std::vector<Entry> entries_;
    std::map<std::string, std::optional<std::string>, std::less<>> templates_;
    std::map<std::string, bool, std::less<>> reported_;
};

// Whether a `*` pattern fits the whole name.
bool PatternFits(std::string_view pattern, std::string_view name);

}  // namespace app
