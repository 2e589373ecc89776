/*
 * Draws the simulated networks' ads over the game picture and takes the mouse input that belongs
 * to them. Drawing and input both ask the networks for their present state and share the same
 * rectangle functions, so what can be clicked matches what is seen. Layout is done in game screen
 * pixels and turned into window pixels for drawing, while clicks are mapped the other way. A
 * full-screen ad comes first in both: it is painted over the banners and is asked about input
 * before them.
 */
#include "app/window/AdOverlay.h"

#include <cmath>
#include <fmt/format.h>
#include <string>

#include "app/window/TextPainter.h"
#include "platform/services/ads/AdAnswers.h"

namespace app {
namespace {

using platform::services::AdKind;
using platform::services::AdNetworkSim;

// The game screen is 360 density-independent pixels wide.
float PixelsPerDp(const Letterbox& box) { return box.screenWidth / 360.0f; }

const char* NetworkLabel(const std::string& name) { return name == "max" ? "MAX" : "AdMob"; }

const char* FormatLabel(AdKind k) {
    switch (k) {
        case AdKind::Interstitial: return "Interstitial";
        case AdKind::Rewarded: return "Rewarded video";
        case AdKind::AppOpen: return "App-open ad";
        case AdKind::Banner: return "Banner";
        case AdKind::MRec: return "MREC";
    }
    return "Ad";
}

// A game rectangle is anchored at its lower left corner and an SDL one at its upper left, so the
// corner at y + h is the one mapped. Sizes only need the scale.
SDL_FRect ToWindow(const AdOverlay::ScreenRect& r, const Letterbox& box) {
    const engine::Vec2 topLeft = box.ToWindow({r.x, r.y + r.h});
    return {topLeft.x, topLeft.y, r.w * box.scale, r.h * box.scale};
}

void Fill(SDL_Renderer* renderer, const SDL_FRect& r, SDL_Color c) {
    SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer, &r);
}

void Outline(SDL_Renderer* renderer, const SDL_FRect& r, SDL_Color c) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderDrawRectF(renderer, &r);
}

template <class F>
void EachNetwork(F f) {
    platform::services::AdAnswers::ForNetworks("both", [&](AdNetworkSim& n) { f(n); });
}

// The first network with a full-screen ad up wins; the ones after it are not asked.
std::optional<platform::services::FullScreenSnapshot> Showing() {
    std::optional<platform::services::FullScreenSnapshot> up;
    EachNetwork([&](AdNetworkSim& n) {
        if (!up) up = n.Showing();
    });
    return up;
}

}  // namespace

// A width of 0 means the whole screen width. On a screen 1080 pixels wide one dp is 3 pixels, so a
// 320 by 50 view becomes 960 by 150, and centred it starts at x = 60. As y grows upwards, a
// negative vertical anchor puts the view on the bottom edge.
AdOverlay::ScreenRect AdOverlay::ViewRect(const platform::services::AdViewSnapshot& v, const Letterbox& box) {
    const float px = PixelsPerDp(box);
    ScreenRect r;
    r.w = v.widthDp == 0 ? box.screenWidth : float(v.widthDp) * px;
    r.h = float(v.heightDp) * px;
    r.x = v.anchor.horizontal < 0 ? 0 : v.anchor.horizontal > 0 ? box.screenWidth - r.w : (box.screenWidth - r.w) / 2;
    r.y = v.anchor.vertical < 0 ? 0 : v.anchor.vertical > 0 ? box.screenHeight - r.h : (box.screenHeight - r.h) / 2;
    return r;
}

// A square of 150 that keeps 40 pixels from the top and right edges: on a 1080 by 1920 screen it
// spans x 890 to 1040 and y 1730 to 1880.
AdOverlay::ScreenRect AdOverlay::CloseButtonRect(const Letterbox& box) {
    return {box.screenWidth - 190, box.screenHeight - 190, 150, 150};
}

void AdOverlay::Draw(SDL_Renderer* renderer, TextPainter& text, const Letterbox& box) {
    // Counts on across the networks, so no two banner labels in a frame share a number; the
    // full-screen texts start at 100 to keep apart from them.
    int slot = 0;
    EachNetwork([&](AdNetworkSim& n) {
        for (const auto& v : n.Views()) {
            if (!v.visible || !v.loaded) continue;
            const SDL_FRect r = ToWindow(ViewRect(v, box), box);
            Fill(renderer, r, {236, 232, 214, 255});
            Outline(renderer, r, {60, 60, 60, 255});
            const std::string label = fmt::format("{} {} (ad)", NetworkLabel(n.name()), FormatLabel(v.kind));
            text.DrawCentred({this, slot++}, label, {int(std::lround(40 * box.scale)), 0, {40, 40, 40, 255}}, r, 0);
        }
    });
    const auto up = Showing();
    if (!up) return;
    const SDL_FRect screen = ToWindow({0, 0, box.screenWidth, box.screenHeight}, box);
    // Opaque, so it hides the game and the banners just drawn.
    Fill(renderer, screen, {24, 26, 38, 255});
    const float line = 120 * box.scale;
    // The title starts two lines above the middle of the screen, the network name one line above
    // it, and the countdown half a line below it.
    const SDL_FRect title{screen.x, screen.y + screen.h / 2 - 2 * line, screen.w, line};
    text.DrawCentred({this, 100}, FormatLabel(up->kind), {int(std::lround(90 * box.scale)), 0, {255, 255, 255, 255}}, title, 0);
    SDL_FRect network = title;
    network.y += line;
    text.DrawCentred({this, 101}, fmt::format("from {}", NetworkLabel(up->network)),
                     {int(std::lround(60 * box.scale)), 0, {220, 220, 220, 255}}, network, 0);
    SDL_FRect left = network;
    left.y += 1.5f * line;
    // Rounded up, so 4.2 seconds reads as 5 and 0 does not show while time is left.
    text.DrawCentred({this, 102}, fmt::format("closes in {:.0f} s", std::ceil(up->secondsLeft)),
                     {int(std::lround(50 * box.scale)), 0, {200, 200, 200, 255}}, left, 0);
    const SDL_FRect close = ToWindow(CloseButtonRect(box), box);
    Fill(renderer, close, {230, 230, 230, 255});
    text.DrawCentred({this, 103}, "X", {int(std::lround(80 * box.scale)), 0, {30, 30, 30, 255}}, close, 0);
}

bool AdOverlay::Handle(const SDL_Event& e, const Letterbox& box) {
    const bool down = e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT;
    // Key and window events are not in this set, so they still get through under a full-screen ad.
    const bool mouse = e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP || e.type == SDL_MOUSEMOTION;
    if (Showing()) {
        if (down && CloseButtonRect(box).Contains(box.ToScreen({float(e.button.x), float(e.button.y)})))
            platform::services::AdAnswers::CloseFullScreen();
        return mouse;  // the ad covers the game
    }
    // With no full-screen ad up, only a left press can belong to the overlay; moves and releases
    // go on to the game.
    if (!down) return false;
    const engine::Vec2 at = box.ToScreen({float(e.button.x), float(e.button.y)});
    bool clicked = false;
    EachNetwork([&](AdNetworkSim& n) {
        // One press counts for one view at most, even where views overlap. If ClickView answers
        // false the search goes on, and with no taker the game gets the press.
        for (const auto& v : n.Views())
            if (!clicked && v.visible && v.loaded && ViewRect(v, box).Contains(at)) clicked = n.ClickView(v.kind);
    });
    return clicked;
}

}  // namespace app
