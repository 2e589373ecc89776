// The small effects as the window draws them: particle bursts in their start colour for
// their duration, a touch's burst, pulses, swings, the spinner and the emojis moving from one
// picture to the next, the lens following a held finger, and every placed effect on the
// screen with nothing over it.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "WindowFixture.h"
#include "app/window/DrawnLook.h"
#include "app/window/ParticleBursts.h"
#include "engine/SceneManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Camera.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstants.h"
#include "game/frontend/StarBar.h"
#include "game/scenes/SceneTable.h"

namespace windowtest {
namespace {

using engine::GameObject;
using engine::Vec2;

// A screen rect (game pixels, about its centre) and how many of its pixels two frames differ in.
int Changed(const app::GameWindow::Capture& a, const app::GameWindow::Capture& b, const app::Letterbox& box, Vec2 centre,
            Vec2 size) {
    // Screen y grows upwards and window y downwards, so the top left corner takes plus half the
    // height. For centre {800, 1250} and size {300, 300} the corners are screen points {650, 1400}
    // and {950, 1100}.
    const Vec2 p0 = box.ToWindow({centre.x - size.x / 2, centre.y + size.y / 2});
    const Vec2 p1 = box.ToWindow({centre.x + size.x / 2, centre.y - size.y / 2});
    int changed = 0;
    // The box is clipped to the first capture. The second is read at the same indexes, so both
    // must have the same size.
    for (int y = std::max(0, int(p0.y)); y < std::min(a.height, int(p1.y)); ++y)
        for (int x = std::max(0, int(p0.x)); x < std::min(a.width, int(p1.x)); ++x) {
            // Three bytes a pixel, rows without padding: in a capture 100 wide, x 5 and y 2 start
            // at (200 + 5) * 3 = 615.
            const size_t i = (size_t(y) * size_t(a.width) + size_t(x)) * 3;
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(a.rgb[i + size_t(c)]) - int(b.rgb[i + size_t(c)])) > 24) {
                    // A pixel counts once however many channels differ, and a difference of 24 or
                    // less is taken as the same colour.
                    ++changed;
                    break;
                }
        }
    return changed;
}

class EffectsWindow : public WindowFixture {
protected:
    EffectsWindow() {
        game::GameConstants::Reinitialise();
        // This counter is static and would carry its value over from the test before.
        game::star_gotopos::counter = -1;
        game::RegisterAllScenes(e.scenes());
    }
    // The preference is set before the scene loads and the window opens after it, so the first
    // frame already shows the scene without the panel.
    void Start(std::string_view scene) {
        engine::Prefs::SetInt("PrivacyPolicy", 1);  // a later launch: no privacy panel
        e.scenes().LoadNow(scene);
        Open();
    }
    void FramesFor(double seconds) {
        // Sixty frames a second, rounded to the nearest: 0.25 s is 15 frames, and the 0.5 keeps a
        // product just under a whole number from losing one.
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) Frame();
    }
    app::GameWindow::Capture Shot() {
        window->Draw();
        return window->Read();
    }
    // A missing object is recorded as a failure without ending the test, so a caller going through
    // a list can skip the null and check the rest.
    GameObject* Named(std::string_view name) {
        GameObject* go = e.Find(name);
        if (!go) ADD_FAILURE() << "no active object '" << name << "'";
        return go;
    }
    Vec2 ScreenOf(const GameObject& go) { return e.events().ScreenPositionOf(go); }
    // The words of this list a player cannot read now: not drawn, covered, or faint.
    std::vector<std::string> Unreadable(std::initializer_list<std::string_view> words) {
        // Draws first, so the list describes the present state. A word matches any text that
        // starts with it, and one readable match is enough even if other copies are hidden.
        window->Draw();
        const engine::DrawList& list = window->scene().drawList();
        const Vec2 screen{float(e.events().screen().width), float(e.events().screen().height)};
        std::vector<std::string> missing;
        for (std::string_view w : words) {
            bool seen = false;
            for (size_t i = 0; i < list.ui.size() && !seen; ++i)
                seen = list.ui[i].text && list.ui[i].text->text.starts_with(w) &&
                       app::SightOfText(list, i, window->scene().backdrop(), screen).readable();
            if (!seen) missing.emplace_back(w);
        }
        return missing;
    }
    // What a player sees at this screen point: the topmost graphic drawn there.
    const GameObject* TopmostAt(Vec2 screen) {
        // The lists are walked from the end, as what is drawn last lies on top, and the UI is
        // searched before the sprites because it covers them.
        window->Draw();
        const engine::DrawList& list = window->scene().drawList();
        for (auto it = list.ui.rbegin(); it != list.ui.rend(); ++it) {
            // Graphics that leave no mark are passed over: fully transparent ones, images with no
            // fill, and empty texts. Without this an invisible touch area would count as covering
            // what is beneath it.
            const bool shows = it->alpha > 0 && ((it->image && it->image->color.a > 0 && it->image->fillAmount() > 0) ||
                                                 (it->text && !it->text->text.empty()));
            if (shows && engine::RectContainsScreenPoint(*it->object, screen)) return it->object;
        }
        // Without a main camera the sprites cannot be placed on the screen, so only the UI is
        // searched.
        const engine::Camera* camera = engine::Camera::MainOf(e);
        for (auto it = list.sprites.rbegin(); camera && it != list.sprites.rend(); ++it) {
            const engine::SpriteRenderer& sr = *it->renderer;
            const float ppu = sr.pixelsPerUnit > 0 ? sr.pixelsPerUnit : 100;
            const engine::Vec3 scale = it->object->lossyScale();
            // Half the sprite's size in world units: 200 pixels at 100 pixels per unit and scale 1
            // give 1. The box built from it ignores rotation.
            const Vec2 half{sr.sprite.nativeSize.x / ppu * scale.x / 2, sr.sprite.nativeSize.y / ppu * scale.y / 2};
            const engine::Vec3 at = it->object->position();
            const Vec2 lo = camera->WorldToScreenPoint({at.x - half.x, at.y - half.y, at.z}).xy();
            const Vec2 hi = camera->WorldToScreenPoint({at.x + half.x, at.y + half.y, at.z}).xy();
            if (screen.x >= lo.x && screen.x <= hi.x && screen.y >= lo.y && screen.y <= hi.y) return it->object;
        }
        return nullptr;
    }
};

TEST_F(EffectsWindow, APlayingParticleSystemDrawsABurstInItsStartColourForItsDuration) {
    GameObject* canvas = s.Canvas("Canvas");
    auto& ps = s.Object("Sparks", canvas)->AddComponent<engine::ParticleSystem>();
    ps.duration = 0.5f;
    ps.startColor = {1, 0, 0, 1};
    Open();
    Frame();
    // The expected spark position comes from ParticleBursts itself, for a burst at the middle of
    // the 1080 by 1920 screen, so the test does not keep its own copy of the layout.
    const app::Burst first{{540, 960}, {}, 0};
    const Vec2 spark = app::ParticleBursts::SparkAt(first, 0);
    const SDL_Color before = PixelAt(spark);
    ps.Play();
    Frame();
    const SDL_Color during = PixelAt(spark);
    EXPECT_GT(during.r, 200) << Describe(during);
    EXPECT_LT(during.g, 60) << Describe(during);
    // Forty frames are about 0.67 s, past the 0.5 s duration.
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_TRUE(Near(PixelAt(spark), before)) << "the burst is gone after its duration";
}

TEST_F(EffectsWindow, ATouchOnThePaintingShowsTheBrushsBurst) {
    Start("Starvane Paint");
    FramesFor(1.2);
    Click(*Named("SwatchRed"));
    const Vec2 finger{800, 1250};
    // Taken after the swatch is chosen, so the change counted below comes from the touch and not
    // from the selection.
    const auto before = Shot();
    Click(window->letterbox().ToWindow(finger));
    const auto after = Shot();
    EXPECT_GT(Changed(before, after, window->letterbox(), finger, {300, 300}), 40);
    const app::Burst brush{finger, {}, 0.05f};
    const SDL_Color spark = PixelAt(app::ParticleBursts::SparkAt(brush, 3));
    // The red swatch was clicked first, so the spark must be strongly red.
    EXPECT_GT(spark.r, 180) << Describe(spark);
}

TEST_F(EffectsWindow, AHeldPointerMovesTheLens) {
    Start("Starvane Paint");
    FramesFor(1.2);
    GameObject* lens = Named("RightLens");
    const Vec2 home = ScreenOf(*lens);
    const auto before = Shot();
    // The pointer goes down 300 pixels to the right of the lens, while the compared box reaches
    // only 150 to each side of its home. The change found there is thus the lens itself moving.
    PushMouse(SDL_MOUSEBUTTONDOWN, window->letterbox().ToWindow({home.x + 300, home.y}));
    Frame();
    Frame();
    const auto held = Shot();
    EXPECT_GT(Changed(before, held, window->letterbox(), home, {300, 120}), 20);
    // The button is released so that the press does not stay held when the test ends.
    PushMouse(SDL_MOUSEBUTTONUP, window->letterbox().ToWindow({home.x + 300, home.y}));
    Frame();
}

TEST_F(EffectsWindow, ThePaintScreenAndItsHelpPanelRead) {
    Start("Starvane Paint");
    FramesFor(1.2);
    EXPECT_THAT(Unreadable({"Home", "Help", "Palette", "Hide", "Touch anywhere to paint", "Hold and drag the bar"}),
                ::testing::IsEmpty());
    Click(*Named("HelpBtn"));
    FramesFor(1.2);
    EXPECT_THAT(Unreadable({"How to play", "Tap the six stars", "OK"}), ::testing::IsEmpty());
    // Lifted over the star canvas: the star behind it is hidden.
    GameObject* panel = Named("HelpPanel");
    // The point asked about is the star's own place, so the answer must be the panel or something
    // inside it.
    const GameObject* top = TopmostAt(ScreenOf(*Named("Star1")));
    EXPECT_TRUE(top && (top == panel || top->IsChildOf(panel))) << (top ? top->Path() : "nothing");
}

// One row of the table below: an object expected to be in motion at the given moment after its
// scene loads.
struct Mover {
    const char* scene;
    const char* object;
    double from;  // seconds after the load
};

class EffectsMove : public EffectsWindow, public ::testing::WithParamInterface<Mover> {};

TEST_P(EffectsMove, AQuarterSecondLaterThePictureDiffers) {
    Start(GetParam().scene);
    FramesFor(GetParam().from);
    GameObject* go = Named(GetParam().object);
    ASSERT_TRUE(go);
    // Position and size are taken once, so both captures are compared over the same box even when
    // the object itself moves.
    const Vec2 at = ScreenOf(*go);
    // The box is 1.4 times the object's size, which leaves room for a pulse or swing to reach past
    // its resting edges: 100 wide is compared over 140.
    const Vec2 size = go->transform.sizeDelta * 1.4f;
    const auto first = Shot();
    FramesFor(0.25);
    EXPECT_GT(Changed(first, Shot(), window->letterbox(), at, size), 30) << GetParam().object;
}

// Tests are named by object, because two rows share the scene EventSelection and test names must
// be unique.
INSTANTIATE_TEST_SUITE_P(Table, EffectsMove,
                         ::testing::Values(Mover{"EventSelection", "MultiplayerBtn", 1.2},  // the pulse
                                           Mover{"EventSelection", "EventPaintBtn", 1.2},   // the swing
                                           Mover{"Loading2", "LoadingSpinner", 1.25},
                                           Mover{"Loading2", "Emoji1", 1.25}),
                         [](const auto& info) { return std::string(info.param.object); });

// A scene and the objects checked in it, all after one load.
struct Placed {
    const char* scene;
    std::vector<const char*> objects;
};

class EffectsPlaced : public EffectsWindow, public ::testing::WithParamInterface<Placed> {};

TEST_P(EffectsPlaced, EveryEffectIsOnTheScreenWithNothingOverIt) {
    Start(GetParam().scene);
    FramesFor(1.3);
    for (const char* name : GetParam().objects) {
        GameObject* go = Named(name);
        if (!go) continue;
        const Vec2 at = ScreenOf(*go);
        EXPECT_TRUE(at.x >= 0 && at.x <= 1080 && at.y >= 0 && at.y <= 1920) << name << " is off the screen";
        const GameObject* top = TopmostAt(at);
        // A child on top is accepted, as a button's own label or icon often lies over its middle.
        EXPECT_TRUE(top && (top == go || top->IsChildOf(go)))
            << name << " lies under " << (top ? top->Path() : std::string("nothing drawn"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, EffectsPlaced,
    ::testing::Values(Placed{"EventSelection", {"MultiplayerBtn", "EventPaintBtn", "CoinsBar"}},
                      Placed{"Loading2", {"LoadingSpinner", "LoadingCaption"}},
                      Placed{"Starvane Paint",
                             {"PaintBoy", "LeftLens", "RightLens", "Heart", "Twinkle", "PaletteArrow", "SwatchRed", "HoldArrow",
                              "HoldBar", "ShadeSlider", "TurnSlider", "PaintTip", "HelpBtn", "star_bar", "Star1", "Star2",
                              "Star3", "Star4", "Star5", "Star6"}}),
    [](const auto& info) {
        std::string n;
        // Test names may hold only letters, digits and underscores, so "Starvane Paint" becomes
        // "Starvane_Paint". The cast is needed because isalnum is undefined for negative char
        // values.
        for (char c : std::string(info.param.scene)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return n;
    });

}  // namespace
}  // namespace windowtest
