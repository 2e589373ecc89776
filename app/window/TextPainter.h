#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/window/PixelTarget.h"

namespace app {

// The font file: $SORVENNA_FONT, else Debian's DejaVu Sans; empty when none is there.
std::filesystem::path FindFont();

// Text drawn with one TrueType font. Each text is rendered once, as its coverage, and
// kept while it is drawn unchanged (colour and fade are applied when it is drawn), so a
// steady frame renders no glyphs. A texture of it is made only for the renderer's own
// path (a turned text, a window without a surface). Without a font it draws nothing and
// says so once.
class TextPainter {
public:
    explicit TextPainter(SDL_Renderer* renderer, const std::filesystem::path& font = FindFont());
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    bool hasFont() const { return !fontPath_.empty(); }

    // A text, known by its owner (a component) and slot, so it is found again
    // next frame without building a key.
    struct Key {
        const void* owner = nullptr;
        int slot = 0;
        bool operator==(const Key&) const = default;
    };
    struct Style {
        int pixelSize = 16;
        int wrapWidth = 0;  // 0: one line
        SDL_Color color{255, 255, 255, 255};
    };
    // The text's coverage, empty without a font or for empty text.
    AlphaMask Mask(Key key, std::string_view text, const Style& style);
    // The text's picture in its colour, or null; its size in pixels through w, h.
    SDL_Texture* Get(Key key, std::string_view text, const Style& style, int& w, int& h);

    // Centred in the box (window pixels), turned by angle degrees clockwise about its centre.
    void DrawCentred(Key key, std::string_view text, const Style& style, const SDL_FRect& box, double angle);
    // At the box's upper-left corner, cut at the box's right and bottom edges.
    void DrawCorner(Key key, std::string_view text, const Style& style, const SDL_FRect& box, float padding);

    // Drops pictures not drawn for a while.
    void EndFrame();
    size_t cachedCount() const { return cache_.size(); }

private:
    struct KeyHash {
        size_t operator()(const Key& k) const { return std::hash<const void*>()(k.owner) * 31u + size_t(k.slot); }
    };
    struct Entry {
        std::string text;
        int pixelSize = 0, wrapWidth = 0;
        std::vector<uint8_t> alpha;
        int w = 0, h = 0;
        SDL_Texture* texture = nullptr;  // made on first use
        uint64_t lastFrame = 0;
    };
    TTF_Font* Font(int pixelSize);
    Entry* Prepare(Key key, std::string_view text, const Style& style);
    void Render(Entry& e);
    SDL_Texture* Texture(Entry& e);

    SDL_Renderer* renderer_;
    std::filesystem::path fontPath_;
    bool ttfStarted_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::unordered_map<Key, Entry, KeyHash> cache_;
    uint64_t frame_ = 1;
};

}  // namespace app
