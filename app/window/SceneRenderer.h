#pragma once
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/window/DrawnLook.h"
#include "app/window/Letterbox.h"
#include "app/window/Occluders.h"
#include "app/window/ParticleBursts.h"
#include "app/window/PictureCache.h"
#include "app/window/PixelTarget.h"
#include "app/window/Placeholder.h"
#include "app/window/TextPainter.h"
#include "app/window/ToastShelf.h"
#include "engine/ui/DrawList.h"

namespace engine {
class Engine;
class Button;
class Camera;
class GameObject;
}  // namespace engine

namespace app {

// Where the mouse (the touch) is, so the button under a held press shows pressed.
struct PointerHint {
    bool held = false;
    engine::Vec2 screen;  // game screen pixels
};

// Draws the engine's scene tree, reading it only: world sprites through the main camera,
// then canvases by sorting order and UI objects by sibling order. A sprite is its picture
// from the picture catalogue, scaled to its slot (ScenePictures.cpp), else a placeholder
// (a colour of the sprite's name, its fill and fade, the name small in the corner); texts
// are text; buttons show whether they can be pressed. The game screen is fitted into the
// renderer's output with bars around it. Given the window whose surface the software
// renderer draws on, boxes and upright texts are drawn straight into that surface, and
// nothing is drawn where a later opaque box will cover it; turned shapes and texts and
// the buttons' edges go through the renderer. Playing particle systems are drawn over it
// all, as bursts.
class SceneRenderer {
public:
    explicit SceneRenderer(SDL_Renderer* renderer, SDL_Window* surfaceWindow = nullptr,
                           const std::filesystem::path& font = FindFont());

    void Draw(engine::Engine& engine, const PointerHint& pointer = {});
    const Letterbox& letterbox() const { return box_; }
    const engine::DrawList& drawList() const { return list_; }
    Rgba8 backdrop() const { return backdrop_; }  // what lies under every item of the list
    TextPainter& text() { return text_; }
    PictureCache& pictures() { return *pictures_; }

private:
    // A rect's corners in window pixels: lower-left, lower-right, upper-right, upper-left.
    struct Quad {
        SDL_FPoint p[4];
        bool axisAligned() const;
        SDL_FRect bounds() const;
    };
    Quad UiQuad(const engine::GameObject& go, float fill) const;
    Quad SpriteQuad(const engine::GameObject& go, engine::Vec2 size, const engine::Camera& cam) const;
    void FillQuad(const Quad& q, Rgba8 c);
    void OutlineQuad(const Quad& q, Rgba8 c);
    ImageLook LookOf(const engine::UiDrawItem& item, const engine::Button* pressed) const;
    bool HidesAllBelow(const engine::UiDrawItem& item, const engine::Button* pressed) const;
    bool OpaqueArea(const engine::UiDrawItem& item, const engine::Button* pressed, SDL_Rect& area) const;
    void CollectOccluders(size_t from, const engine::Button* pressed);
    SDL_Rect ClipRectOf(const engine::GameObject* owner) const;
    // What of a rect (window pixels) is left to draw: inside the clip, not under a later box.
    std::span<const SDL_Rect> Seen(const SDL_Rect& rect);
    bool Hidden(const SDL_FRect& bounds, int margin);
    void FillBars(int width, int height);
    void DrawSprites(const engine::Camera* camera);
    void DrawUi(size_t from, const engine::Button* pressed);
    void DrawImage(const engine::UiDrawItem& item, const engine::Button* pressed);
    void DrawText(const engine::UiDrawItem& item);
    void DrawToast(const std::string& message);
    void DrawParticles(const engine::Engine& engine);
    void DrawLabel(const void* owner, const std::string& name, const Quad& q, float alpha);
    void ClipTo(const engine::UiDrawItem& item);
    const engine::Button* PressedButton(const PointerHint& pointer) const;
    // Pictures (ScenePictures.cpp): the sprite's picture scaled to the quad, when it has one.
    bool DrawPicture(const void* owner, const engine::Sprite& sprite, const Quad& whole, float fill, Rgba8 tint);
    const PictureCache::Raster* PictureOf(const engine::UiDrawItem& item) const;
    bool PictureOpaque(const engine::UiDrawItem& item) const;
    bool NarrowToSolid(const engine::UiDrawItem& item, SDL_Rect& area) const;
    void BlitPicture(PictureCache::Raster& picture, const SDL_FRect& box, float fill, Rgba8 tint);
    void RenderPicture(SDL_Texture* picture, const Quad& whole, float fill, Rgba8 tint);
    void DrawCaption(const engine::UiDrawItem& item, const Quad& whole, float alpha);

    void SetClip(const SDL_Rect& clip);
    void FillRect(const SDL_Rect& r, Rgba8 c);

    SDL_Renderer* renderer_;
    SDL_Window* surfaceWindow_;
    PixelTarget pixels_;  // this frame's surface, when it can be drawn on straight
    Occluders occluders_;
    Rgba8 backdrop_{0, 0, 0, 255};  // the camera's background, under everything
    size_t above_ = 0;  // the first UI item drawn after the one being drawn
    SDL_Rect clip_{}, seen_{};
    TextPainter text_;
    ToastShelf toasts_;
    engine::DrawList list_;
    ParticleBursts particles_;
    Letterbox box_;
    SDL_Rect viewport_{};
    const engine::GameObject* clipOwner_ = nullptr;
    bool clipSet_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::unique_ptr<PictureCache> pictures_;
    struct Caption {
        std::string name, words;  // the button's object name, and what it says
    };
    std::unordered_map<const void*, Caption> captions_;  // pictured buttons' words, by their image
};

}  // namespace app
