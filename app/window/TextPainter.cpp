/*
 * Renders text to coverage with SDL_ttf and keeps it from frame to frame, one cache entry per key.
 * Prepare finds or refreshes the entry; Mask hands out its coverage, while Get also makes a
 * texture from that coverage for DrawCentred and DrawCorner. Glyphs are rendered white, so a
 * change of colour or fade needs no new render. EndFrame advances the counter that dates the
 * entries, so it has to run once per drawn frame for old ones to be dropped on time.
 */
#include "app/window/TextPainter.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Log.h"

namespace app {
namespace {
// Both the age at which an entry goes and the gap between sweeps, so an entry outlives its last
// use by 120 to 239 frames. One last used in frame 100 is 20 old at the sweep of frame 120 and
// stays, then 140 old at frame 240 and goes.
constexpr uint64_t kKeepFrames = 120;
constexpr int kMinPixels = 6, kMaxPixels = 240;
}  // namespace

// A SORVENNA_FONT that is empty or names no existing file is passed over for the system paths. The
// error code keeps exists from throwing.
std::filesystem::path FindFont() {
    std::error_code ec;
    if (const char* own = std::getenv("SORVENNA_FONT"); own && *own && std::filesystem::exists(own, ec)) return own;
    for (const char* p : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/dejavu/DejaVuSans.ttf"})
        if (std::filesystem::exists(p, ec)) return p;
    return {};
}

TextPainter::TextPainter(SDL_Renderer* renderer, const std::filesystem::path& font) : renderer_(renderer) {
    if (font.empty() || !std::filesystem::exists(font)) {
        engine::Log::Error("No font found (install fonts-dejavu-core or set SORVENNA_FONT): drawing boxes without text");
        return;
    }
    if (TTF_Init() != 0) {
        engine::Log::Error("The font library did not start ({}): drawing boxes without text", TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    // Set last, so hasFont() also means that the font library has started.
    fontPath_ = font;
}

// Textures belong to the renderer, so the painter has to be destroyed before it. Fonts are closed
// before TTF_Quit, which must come last.
TextPainter::~TextPainter() {
    for (auto& [key, e] : cache_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    for (auto& [size, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextPainter::Font(int pixelSize) {
    // A size that fails to open stays in the map as null, so it is logged once and not tried again
    // at each text.
    auto [it, added] = fonts_.try_emplace(pixelSize, nullptr);
    if (added) {
        it->second = TTF_OpenFont(fontPath_.c_str(), pixelSize);
        if (!it->second) engine::Log::Error("Font {} at {} px did not open: {}", fontPath_.string(), pixelSize, TTF_GetError());
    }
    return it->second;
}

void TextPainter::Render(Entry& e) {
    // The old picture is cleared first, so each early return below leaves an entry that draws
    // nothing instead of its former text.
    if (e.texture) SDL_DestroyTexture(e.texture);
    e.texture = nullptr;
    e.alpha.clear();
    e.w = e.h = 0;
    TTF_Font* font = Font(e.pixelSize);
    if (!font || e.text.empty()) return;
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* rendered = e.wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, e.text.c_str(), white, Uint32(e.wrapWidth))
                                            : TTF_RenderUTF8_Blended(font, e.text.c_str(), white);
    if (!rendered) return;  // text of zero width (spaces only, say)
    // In ARGB8888 the coverage is the top byte of each 32-bit pixel, which the shift by 24 below
    // relies on.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!s) return;
    e.w = s->w, e.h = s->h;
    e.alpha.resize(size_t(e.w) * size_t(e.h));
    for (int y = 0; y < e.h; ++y) {
        // Rows are stepped by pitch, as a surface may pad them beyond four bytes a pixel; the
        // coverage is packed without gaps.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch));
        for (int x = 0; x < e.w; ++x) e.alpha[size_t(y) * size_t(e.w) + size_t(x)] = uint8_t(row[x] >> 24);
    }
    SDL_FreeSurface(s);
}

SDL_Texture* TextPainter::Texture(Entry& e) {
    if (e.texture || e.alpha.empty()) return e.texture;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, e.w, e.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    for (int y = 0; y < e.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch));
        // White with the coverage as alpha: a coverage of 128 becomes 0x80FFFFFF, which the colour
        // and alpha mods then tint.
        for (int x = 0; x < e.w; ++x) row[x] = uint32_t(e.alpha[size_t(y) * size_t(e.w) + size_t(x)]) << 24 | 0xFFFFFFu;
    }
    e.texture = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    return e.texture;
}

TextPainter::Entry* TextPainter::Prepare(Key key, std::string_view text, const Style& style) {
    if (!hasFont() || text.empty()) return nullptr;
    const int px = std::clamp(style.pixelSize, kMinPixels, kMaxPixels);
    Entry& e = cache_[key];
    // frame_ starts at 1, so a lastFrame of 0 marks an entry just made. Colour is left out of the
    // test because it is not part of the rendered coverage.
    if (e.lastFrame == 0 || e.text != text || e.pixelSize != px || e.wrapWidth != style.wrapWidth) {
        e.text.assign(text);
        e.pixelSize = px;
        e.wrapWidth = style.wrapWidth;
        Render(e);
    }
    e.lastFrame = frame_;
    return &e;
}

AlphaMask TextPainter::Mask(Key key, std::string_view text, const Style& style) {
    const Entry* e = Prepare(key, text, style);
    if (!e || e->alpha.empty()) return {};
    return {e->alpha.data(), e->w, e->h};
}

SDL_Texture* TextPainter::Get(Key key, std::string_view text, const Style& style, int& w, int& h) {
    w = h = 0;
    Entry* e = Prepare(key, text, style);
    SDL_Texture* t = e ? Texture(*e) : nullptr;
    if (!t) return nullptr;
    // The texture keeps the mods of its last draw, so they are set again at each call.
    SDL_SetTextureColorMod(t, style.color.r, style.color.g, style.color.b);
    SDL_SetTextureAlphaMod(t, style.color.a);
    w = e->w, h = e->h;
    return t;
}

void TextPainter::DrawCentred(Key key, std::string_view text, const Style& style, const SDL_FRect& box, double angle) {
    int w = 0, h = 0;
    SDL_Texture* t = Get(key, text, style, w, h);
    if (!t) return;
    // Text 40 wide in a box 100 wide at x 10 starts at 40. Text larger than the box spills over
    // equally on both sides.
    const SDL_FRect dst{box.x + (box.w - float(w)) * 0.5f, box.y + (box.h - float(h)) * 0.5f, float(w), float(h)};
    if (angle == 0) SDL_RenderCopyF(renderer_, t, nullptr, &dst);
    else SDL_RenderCopyExF(renderer_, t, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
}

void TextPainter::DrawCorner(Key key, std::string_view text, const Style& style, const SDL_FRect& box, float padding) {
    int w = 0, h = 0;
    SDL_Texture* t = Get(key, text, style, w, h);
    if (!t) return;
    // Source and target get the same size, so long text is cut, not squeezed: 60 pixels of text in
    // a box 50 wide with padding 4 show their first 42. A box no larger than its padding shows
    // nothing.
    const int cw = std::min(w, int(box.w - 2 * padding)), ch = std::min(h, int(box.h - 2 * padding));
    if (cw <= 0 || ch <= 0) return;
    const SDL_Rect src{0, 0, cw, ch};
    const SDL_FRect dst{box.x + padding, box.y + padding, float(cw), float(ch)};
    SDL_RenderCopyF(renderer_, t, &src, &dst);
}

void TextPainter::EndFrame() {
    ++frame_;
    if (frame_ % kKeepFrames != 0) return;
    std::erase_if(cache_, [&](auto& kv) {
        auto& e = kv.second;
        if (frame_ - e.lastFrame < kKeepFrames) return false;
        // An Entry does not free its texture itself, so this has to happen before it is erased.
        if (e.texture) SDL_DestroyTexture(e.texture);
        return true;
    });
}

}  // namespace app
