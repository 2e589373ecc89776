// The scene data of the event scene "Starvane Paint": a painting corner that hosts the
// touch toys: a boy whose eyes follow the finger, twinkles, a drifting heart, a brush
// that bursts where the finger lands, a palette, two sliders, a hold-to-fill bar, a help
// panel and a bar of stars to fill.
#include <string>

#include "engine/SceneBuilder.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/frontend/EffectPulses.h"
#include "game/frontend/ChildShuffle.h"
#include "game/frontend/EffectSlides.h"
#include "game/frontend/FrontSwitches.h"
#include "game/frontend/PaintToys.h"
#include "game/frontend/PlaceholderScreen.h"
#include "game/frontend/TouchSparkle.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/HubEventLocks.h"
#include "game/scenes/PaintBuild.h"
#include "game/scenes/SceneLabels.h"
#include "game/scenes/SceneTable.h"

namespace game {

namespace {
using engine::GameObject;

// Each colour is written twice, as text for the brush and as a value for the button's tint. The
// two must agree, or a swatch would paint in a colour it does not show.
struct Swatch {
    const char* name;
    const char* colour;  // "r g b a", the brush's start colour
    engine::Color shown;
};
constexpr Swatch kSwatches[] = {
    {"SwatchRed", "1 0.2 0.2 1", {1, 0.2f, 0.2f, 1}},      {"SwatchOrange", "1 0.6 0.1 1", {1, 0.6f, 0.1f, 1}},
    {"SwatchYellow", "1 0.95 0.2 1", {1, 0.95f, 0.2f, 1}}, {"SwatchGreen", "0.2 0.8 0.3 1", {0.2f, 0.8f, 0.3f, 1}},
    {"SwatchBlue", "0.2 0.4 1 1", {0.2f, 0.4f, 1, 1}},     {"SwatchPink", "1 0.4 0.8 1", {1, 0.4f, 0.8f, 1}},
};

// With a null parent the system becomes a root object, placed in world units and not relative to
// the camera.
engine::ParticleSystem& Particles(engine::SceneBuilder& s, GameObject* parent, std::string name, float duration) {
    auto& ps = s.Object(std::move(name), parent)->AddComponent<engine::ParticleSystem>();
    ps.duration = duration;
    return ps;
}

// A sprite a pixel per world unit: the camera maps pixels one to one.
GameObject* Sprite(engine::SceneBuilder& s, GameObject* parent, std::string name, engine::Vec3 at, std::string sprite,
                   engine::Vec2 size, int order = 0) {
    GameObject* go = s.SpriteObject(parent, std::move(name), at, SceneSprite(std::move(sprite), size), order);
    go->GetComponent<engine::SpriteRenderer>()->pixelsPerUnit = 1;
    return go;
}

// The world: sprites under the camera.
GameObject* BuildWorld(engine::SceneBuilder& s) {
    // Standing at {540, 960} with a half height of 960, the camera sees y from 0 to 1920. Its
    // children are placed from the middle of the screen, and their z of 10 cancels its -10: the
    // boy at {0, 250, 10} ends up at {540, 1210, 0} in the world.
    GameObject* camera = s.Camera("Main Camera", 960, {540, 960, -10});
    GameObject* boy = Sprite(s, camera, "PaintBoy", {0, 250, 10}, "paint/boy", {400, 500});
    // The lenses are the boy's pupils, on his eyes; the lids close over both.
    for (auto [name, x] : {std::pair{"LeftLens", -28.0f}, std::pair{"RightLens", 28.0f}}) {
        // The lenses reach 28 + 13 = 41 either side of the boy's middle, inside the lids' half
        // width of 48. Orders 2 and 3 over the boy's 0 keep the lenses on him and the lids over
        // them.
        GameObject* lens = Sprite(s, boy, name, {x, 32, 0}, "paint/lens", {26, 26}, 2);
        lens->AddComponent<DummEye>();
    }
    GameObject* lids = Sprite(s, boy, "EyeLids", {0, 32, 0}, "paint/eyelids", {96, 32}, 3);
    // Just the renderer is off, so the eyes start open while the object stays active and its blink
    // behaviour can run.
    lids->GetComponent<engine::SpriteRenderer>()->SetEnabled(false);
    lids->AddComponent<DummEyeBlinkBoy>();
    for (int i = 0; i < 3; ++i) {
        // The three stand at x -380, 0 and 380 from the camera's middle, which is 160, 540 and 920
        // in the world.
        GameObject* twinkle = Sprite(s, camera, "Twinkle", {-380.0f + 380.0f * float(i), 760, 10}, "paint/twinkle", {70, 70});
        twinkle->AddComponent<BlinkEffect>();
    }
    // It has no parent, so these are world coordinates, unlike those of the camera's children
    // above.
    Sprite(s, nullptr, "Heart", {880, 1500, 0}, "paint/heart", {110, 100})->AddComponent<moveobj>();

    GameObject* area = s.Object("PaintArea", camera, {0, 0, 10});
    // As large as the whole 1080 x 1920 view and centred on the camera, so a touch at the screen's
    // edge still lands on it.
    area->AddComponent<engine::BoxCollider2D>(engine::Vec2{1080, 1920});
    // The brush is a root object, free to go where the finger lands without moving the touch area.
    auto& brush = Particles(s, nullptr, "BrushParticles", 0.8f);
    brush.gameObject()->AddComponent<particle_ss>();
    area->AddComponent<mouseinput>().prtcl = brush.gameObject();
    area->AddComponent<ScreenTouchParticles>().screenParticles =
        Particles(s, area, "AreaParticles", 0.5f).gameObject();
    // Handed back so that BuildPalette can wire the swatches to the brush's colour.
    return brush.gameObject();
}

// The brush must carry particle_ss, as BuildWorld's does, since each swatch is wired to that
// component.
void BuildPalette(engine::SceneBuilder& s, GameObject* canvas, GameObject* brush) {
    // Six swatches of 130 with five gaps of 15 take 780 + 75 = 855 of the 900 width; a seventh
    // would not fit in the row.
    GameObject* palette = s.Grid(canvas, "Palette", {-4.825f, -293.1554f}, {900, 140}, {130, 130}, {15, 0}, 6);
    palette->AddComponent<GridMove>();
    palette->AddComponent<ShafilContentRandomze>();
    palette->AddComponent<ScrollingImages>();
    for (const Swatch& w : kSwatches) {
        GameObject* swatch = s.Button(palette, w.name, {0, 0}, {130, 130});
        swatch->GetComponent<engine::Image>()->color = w.shown;
        s.OnClick(swatch, *brush->GetComponent<particle_ss>(), "ColorChange", std::string(w.colour));
    }
    GameObject* arrow = s.Image(canvas, "PaletteArrow", {0, -178}, {70, 70}, SceneSprite("ui/arrow_down", {70, 70}));
    arrow->GetComponent<engine::Image>()->raycastTarget = false;
    arrow->AddComponent<DownArrowEffect>();
    GameObject* close = s.Button(canvas, "PaletteCloseBtn", {440, -190}, {110, 80});
    Label(s, close, "Hide", 30);
    s.OnClick(close, *palette->GetComponent<ScrollingImages>(), "OtherImageOn");
    GameObject* open = s.Button(canvas, "PaletteBtn", {-430, -190}, {160, 80});
    Label(s, open, "Palette", 30);
    // The opening button sits on the canvas and not in the palette, so it can still be pressed
    // while the palette is hidden.
    open->GetComponent<engine::Button>()->onClick.AddListener(
        [p = engine::Ref<GameObject>(palette)] { if (p) p->SetActive(true); });
}

void BuildSliders(engine::SceneBuilder& s, GameObject* canvas) {
    // Either side of the finish button, which sits between them.
    GameObject* shade = s.Slider(canvas, "ShadeSlider", {-340, -480}, {300, 50});
    auto& shadeToy = shade->AddComponent<Salider>();
    shadeToy.tempslider = shade->GetComponent<engine::Slider>();
    GameObject* mask = s.Image(canvas, "ShadeMask", {-340, -415}, {300, 40}, SceneSprite("paint/shade", {300, 40}));
    mask->GetComponent<engine::Image>()->raycastTarget = false;
    shadeToy.MaskFillValue = mask->GetComponent<engine::Image>();
    GameObject* turn = s.Slider(canvas, "TurnSlider", {340, -480}, {300, 50});
    turn->AddComponent<Rotation_WithMousePose>().slid = turn->GetComponent<engine::Slider>();
}

void BuildHoldBar(engine::SceneBuilder& s, GameObject* canvas) {
    GameObject* bar = s.Image(canvas, "HoldBar", {0, -620}, {600, 70}, SceneSprite("ui/bar_back", {600, 70}));
    auto& hold = bar->AddComponent<YourScript>();
    hold.speed = 50;
    GameObject* fill = s.Image(bar, "HoldFill", {0, 0}, {590, 60}, SceneSprite("ui/bar_fill", {590, 60}));
    // The fill covers nearly the whole bar; were it to take touches, they would not reach the bar,
    // where the hold behaviour sits.
    fill->GetComponent<engine::Image>()->raycastTarget = false;
    // Starts empty, in step with the "0s" shown on the bar.
    fill->GetComponent<engine::Image>()->SetFillAmount(0);
    hold.LoadingBar = fill->GetComponent<engine::Image>();
    // Made after the fill, so the seconds are drawn over it as it grows.
    hold.TextIndicator = s.Text(bar, "HoldSeconds", {0, 0}, {200, 60}, "0s", 36);
    GameObject* arrow = s.Image(canvas, "HoldArrow", {-380, -620}, {80, 80}, SceneSprite("ui/arrow_left", {80, 80}));
    arrow->GetComponent<engine::Image>()->raycastTarget = false;
    arrow->AddComponent<LeftArrowEffect>();
    s.Text(canvas, "HoldHint", {0, -700}, {700, 60}, "Hold and drag the bar", 32);
}
}  // namespace

// The world comes first because the palette needs its brush. The help panel is added after the
// other controls of this canvas so that it covers them, and the star canvas is separate, with 10
// against this one's 5.
void BuildPaintScene(engine::SceneBuilder& s) {
    GameObject* brush = BuildWorld(s);
    GameObject* canvas = s.Canvas("Canvas", 5);
    auto& screen = canvas->AddComponent<PlaceholderScreen>();
    GameObject* home = s.Button(canvas, "HomeBtn", {-430, 860}, {180, 100}, SceneSprite("ui/home", {180, 100}));
    s.OnClick(home, screen, "Home");
    Label(s, home, "Home");
    BuildPalette(s, canvas, brush);
    BuildSliders(s, canvas);
    BuildHoldBar(s, canvas);
    GameObject* tip = s.Text(canvas, "PaintTip", {0, 700}, {900, 80}, "Touch anywhere to paint");
    tip->AddComponent<hidepanle>().time = 3;
    BuildPaintFinish(s, canvas);
    BuildHelpPanel(s, canvas);
    BuildStarCanvas(s);
}

}  // namespace game
