// The cake in the window: its cream shows where the mouse has painted it, and nowhere else.
#include <cstdlib>

#include "WindowFixture.h"
#include "engine/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/SpriteMask.h"
#include "game/core/GameConstants.h"
#include "game/minigames/cake/cakeDecorationScript.h"
#include "game/scenes/SceneTable.h"

namespace windowtest {
namespace {

class CakeWindow : public WindowFixture {
protected:
    CakeWindow() {
        game::GameConstants::Reinitialise();
        game::RegisterAllScenes(e.scenes());
        engine::Prefs::SetInt("PrivacyPolicy", 1);
    }
    void FramesFor(double seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) Frame();
    }
    void ClickWhenShown(const char* name) {
        for (int i = 0; i < 300 && !e.Find(name); ++i) Frame();
        ASSERT_TRUE(e.Find(name)) << name;
        Click(*e.Find(name));
    }
    engine::Vec2 Window(engine::Vec2 screen) { return window->letterbox().ToWindow(screen); }
    // A held press swept along rows of the screen rect (x0..x1, y0..y1), a frame a move.
    void Sweep(float x0, float x1, float y0, float y1) {
        PushMouse(SDL_MOUSEBUTTONDOWN, Window({x0, y0}));
        Frame();
        int row = 0;
        for (float y = y0; y <= y1; y += 12, ++row)
            for (float i = 0; i <= 1.001f; i += 0.04f) {
                const float x = row % 2 ? x1 - (x1 - x0) * i : x0 + (x1 - x0) * i;
                PushMouse(SDL_MOUSEMOTION, Window({x, y}));
                Frame();
            }
        PushMouse(SDL_MOUSEBUTTONUP, Window({x1, y1}));
        Frame();
    }
    // Kept for a look when SORVENNA_KEEP_SHOTS names a folder.
    void Shot(const std::string& name) {
        const auto file = TempFile(name);
        ASSERT_TRUE(window->SaveScreenshot(file));
        if (const char* keep = std::getenv("SORVENNA_KEEP_SHOTS"))
            std::filesystem::copy_file(file, std::filesystem::path(keep) / name, std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_F(CakeWindow, TheCreamShowsWherePaintedOnly) {
    e.scenes().LoadNow("Cakedecoration");
    Open();
    FramesFor(1.2);
    if (e.Find("AcceptBtn")) ClickWhenShown("AcceptBtn");
    ClickWhenShown("Sponge_0");
    FramesFor(1.3);
    Shot("cake_step0.png");
    ClickWhenShown("NextButton");
    FramesFor(1.2);
    Shot("cake_step1.png");
    ClickWhenShown("Cream_1");
    FramesFor(0.3);
    // The cream lies over screen x 240..840, y 1200..1500; its left half is painted.
    const SDL_Color leftBefore = PixelAt({350, 1350}), rightBefore = PixelAt({730, 1350});
    Sweep(250, 530, 1205, 1495);
    const auto& cream = *game::cakeDecorationScript::ins->Creams[0]->GetComponent<engine::SpriteRenderer>();
    EXPECT_NEAR(engine::MaskCoverage(cream, 32), 0.5f, 0.06f);
    EXPECT_FALSE(Near(PixelAt({350, 1350}), leftBefore, 10)) << Describe(leftBefore);
    EXPECT_TRUE(Near(PixelAt({730, 1350}), rightBefore)) << Describe(PixelAt({730, 1350}));
    Shot("cake_half_painted.png");
    Sweep(540, 835, 1205, 1495);
    EXPECT_FALSE(Near(PixelAt({730, 1350}), rightBefore, 10));
    FramesFor(1.2);
    Shot("cake_painted.png");
    EXPECT_TRUE(LooksDrawn(ReadPng(TempFile("cake_painted.png"))));
    // The later steps, each layer on the cake as it is chosen.
    for (const char* item : {"CakeFlowers_1", "Topper_2", "TrayItem_0"}) {
        ClickWhenShown("NextButton");
        FramesFor(1.2);
        ClickWhenShown(item);
        FramesFor(1.3);
        Shot(std::string("cake_") + item + ".png");
    }
    EXPECT_TRUE(game::cakeDecorationScript::ins->Tray->activeSelf());
}

}  // namespace
}  // namespace windowtest
