/*
 * Builds small scenes, draws them in a window and compares single pixels with the colours they
 * should have. Most checks are rows of a table: each builds its objects on a shared canvas, names
 * one screen point and works out the colour wanted there from the background. The tests after the
 * table need more steps, such as mouse events, scrolled content, text or another window size.
 */
#include <functional>

#include "WindowFixture.h"
#include "app/window/Placeholder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"

namespace windowtest {
namespace {

using engine::GameObject;
using engine::SceneBuilder;
using engine::Vec2;

// The expected colour goes through the same placeholder and tint conversion from the app, so the
// tests hold no colour values of their own. Alpha is set to 255, as the result stands for a
// finished pixel.
SDL_Color Of(const char* sprite, engine::Color tint = engine::Color::White()) {
    const app::Rgba8 c = app::ToRgba8(app::PlaceholderColor(sprite), tint, 1);
    return {c.r, c.g, c.b, 255};
}
// Ordinary alpha blending for each channel, rounded to the nearest value: 200 over 100 at alpha
// 0.5 gives 150.
SDL_Color Blend(SDL_Color over, SDL_Color under, float a) {
    auto mix = [a](int o, int u) { return uint8_t(std::lround(o * a + u * (1 - a))); };
    return {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), 255};
}

// The canvas centre is screen (540, 960); a 200 x 200 box there covers 440..640 x 860..1060.
constexpr Vec2 kCentre{540, 960};

struct Case {
    const char* name;
    // Kept as a function because the builder and canvas exist only once the test runs.
    std::function<void(SceneBuilder&, GameObject* canvas)> build;
    Vec2 probe;  // screen pixels
    // Takes the background as sampled from the window, so a case can expect "nothing drawn here"
    // without knowing that colour.
    std::function<SDL_Color(SDL_Color background)> expected;
};

const Case kCases[] = {
    {"an image shows its sprite's colour",
     [](SceneBuilder& s, GameObject* c) { s.Image(c, "Box", {0, 0}, {200, 200}, "cake"); }, kCentre,
     [](SDL_Color) { return Of("cake"); }},
    {"the image's tint multiplies it",
     [](SceneBuilder& s, GameObject* c) {
         s.Image(c, "Box", {0, 0}, {200, 200}, "cake")->GetComponent<engine::Image>()->color = {1, 0.5f, 0, 1};
     },
     kCentre, [](SDL_Color) { return Of("cake", {1, 0.5f, 0, 1}); }},
    {"the filled part shows",
     [](SceneBuilder& s, GameObject* c) {
         // The box spans x 440 to 640, so half filled it shows 440 to 540. The probe at 490 lies
         // inside that part, and the next case probes 590, beyond it.
         s.Image(c, "Bar", {0, 0}, {200, 200}, "bar")->GetComponent<engine::Image>()->SetFillAmount(0.5f);
     },
     {kCentre.x - 50, kCentre.y}, [](SDL_Color) { return Of("bar"); }},
    {"the unfilled part does not",
     [](SceneBuilder& s, GameObject* c) {
         s.Image(c, "Bar", {0, 0}, {200, 200}, "bar")->GetComponent<engine::Image>()->SetFillAmount(0.5f);
     },
     {kCentre.x + 50, kCentre.y}, [](SDL_Color bg) { return bg; }},
    {"half alpha blends with what lies below",
     [](SceneBuilder& s, GameObject* c) {
         s.Image(c, "Box", {0, 0}, {200, 200}, "veil")->GetComponent<engine::Image>()->color = {1, 1, 1, 0.5f};
     },
     kCentre, [](SDL_Color bg) { return Blend(Of("veil"), bg, 0.5f); }},
    {"a canvas group at alpha 0 hides its subtree",
     [](SceneBuilder& s, GameObject* c) {
         GameObject* panel = s.Image(c, "Panel", {0, 0}, {400, 400}, "panel");
         // Both the panel and its child cover the probe, so the background shows only if the
         // group's alpha reaches the child as well.
         panel->AddComponent<engine::CanvasGroup>().SetAlpha(0);
         s.Image(panel, "Inner", {0, 0}, {200, 200}, "inner");
     },
     kCentre, [](SDL_Color bg) { return bg; }},
    {"a later sibling lies on top",
     [](SceneBuilder& s, GameObject* c) {
         s.Image(c, "Under", {0, 0}, {200, 200}, "under");
         s.Image(c, "Over", {0, 0}, {200, 200}, "over");
     },
     kCentre, [](SDL_Color) { return Of("over"); }},
    {"what a later box half covers still shows beside it",
     [](SceneBuilder& s, GameObject* c) {
         s.Image(c, "Under", {0, 0}, {200, 200}, "under");
         // Shifted by 100, this box covers x 540 to 740 and leaves 440 to 540 of the one below in
         // sight, where the probe at 490 lies.
         s.Image(c, "Over", {100, 0}, {200, 200}, "over");
     },
     {kCentre.x - 50, kCentre.y}, [](SDL_Color) { return Of("under"); }},
    {"a veil between two boxes shows where the top one leaves it",
     [](SceneBuilder& s, GameObject* c) {
         s.Image(c, "Under", {0, 0}, {200, 200}, "under");
         // The veil is see-through, so it must not count as hiding the box below it, even while
         // the opaque box on top hides part of both.
         s.Image(c, "Veil", {0, 0}, {200, 200}, "veil")->GetComponent<engine::Image>()->color = {1, 1, 1, 0.5f};
         s.Image(c, "Over", {100, 0}, {200, 200}, "over");
     },
     {kCentre.x - 50, kCentre.y}, [](SDL_Color) { return Blend(Of("veil"), Of("under"), 0.5f); }},
    {"a higher canvas order lies on top, whatever the build order",
     [](SceneBuilder& s, GameObject* c) {
         GameObject* top = s.Canvas("Top", 5);
         s.Image(top, "Over", {0, 0}, {200, 200}, "over");
         // Added after the image on the other canvas, so drawing in build order would wrongly put
         // it on top.
         s.Image(c, "Under", {0, 0}, {200, 200}, "under");
     },
     kCentre, [](SDL_Color) { return Of("over"); }},
    {"a button that cannot be pressed is greyed and faded",
     [](SceneBuilder& s, GameObject* c) {
         // Two effects add up here: the tint of 0.78 greys the colour, then alpha 0.5 mixes it
         // with the background.
         s.Button(c, "Locked", {0, 0}, {200, 200}, "btn")->GetComponent<engine::Button>()->interactable = false;
     },
     kCentre, [](SDL_Color bg) { return Blend(Of("btn", {0.78f, 0.78f, 0.78f, 1}), bg, 0.5f); }},
    {"a button that can be pressed shows its colour",
     [](SceneBuilder& s, GameObject* c) { s.Button(c, "Play", {0, 0}, {200, 200}, "btn"); }, kCentre,
     [](SDL_Color) { return Of("btn"); }},
    {"a world sprite shows through the main camera",
     [](SceneBuilder& s, GameObject*) {
         s.Camera("Main Camera", 5, {0, 0, -10});
         s.SpriteObject(nullptr, "Bride", {1, 0, 0}, engine::Sprite{"bride", {100, 100}});
     },
     // Half the height is 5 units, so a unit is 192 pixels.
     {kCentre.x + 192, kCentre.y}, [](SDL_Color) { return Of("bride"); }},
};

// gtest prints the case by its name in messages instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// WindowFixture is already a gtest fixture, so only the parameter interface is added. The TEST_F
// tests below use the same class but run without a parameter, so they must not call GetParam.
class SceneRendererTest : public WindowFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(SceneRendererTest, DrawsTheTreeAsItStands) {
    GameObject* canvas = s.Canvas("Canvas");
    {
        // The inner scope ends the batch before the window opens.
        engine::Engine::Batch b(e);
        GetParam().build(s, canvas);
    }
    Open();
    // This corner lies clear of the boxes in the table, which stay within x 340 to 740.
    const SDL_Color bg = PixelAt({20, 20});
    const SDL_Color want = GetParam().expected(bg);
    const SDL_Color got = PixelAt(GetParam().probe);
    EXPECT_TRUE(Near(got, want)) << GetParam().name << ": got " << Describe(got) << ", want " << Describe(want);
}

INSTANTIATE_TEST_SUITE_P(Cases, SceneRendererTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    // Spaces, commas and apostrophes turn into underscores to make a valid test name. The cast
    // matters because isalnum is undefined for negative char values.
    std::string n;
    for (const char* p = info.param.name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n;
});

TEST_F(SceneRendererTest, AHeldPressDarkensTheButtonUnderIt) {
    GameObject* canvas = s.Canvas("Canvas");
    GameObject* play = s.Button(canvas, "Play", {0, 0}, {200, 200}, "btn");
    Open();
    PushMouse(SDL_MOUSEBUTTONDOWN, WindowPointOf(*play));
    // A frame has to run after each mouse event before the pixel is read, or the button would
    // still show its earlier state.
    Frame();
    // Darkened by the same 0.78 as a locked button, but not faded: the colour is not mixed with
    // the background.
    EXPECT_TRUE(Near(PixelAt(kCentre), Of("btn", {0.78f, 0.78f, 0.78f, 1})));
    PushMouse(SDL_MOUSEBUTTONUP, WindowPointOf(*play));
    Frame();
    EXPECT_TRUE(Near(PixelAt(kCentre), Of("btn")));
}

TEST_F(SceneRendererTest, AScrollViewCutsOffContentOutsideIt) {
    GameObject* canvas = s.Canvas("Canvas");
    GameObject* view = s.ScrollView(canvas, "View", {0, 0}, {200, 200}, {200, 2000});
    // With the view's own image clear, the pixels tested show either an item or what lies behind
    // the view.
    view->GetComponent<engine::Image>()->color = engine::Color::Clear();
    GameObject* content = view->Find("Content");
    // Ten items, centred from 900 down to -900 in steps of 200, fill the 2000 units of content
    // without gaps.
    for (int i = 0; i < 10; ++i) s.Image(content, "Item" + std::to_string(i), {0, 900.0f - 200 * i}, {200, 200}, "item");
    Open();
    int inside = 0, outside = 0;
    for (auto* item : content->children()) {
        const Vec2 at = e.events().ScreenPositionOf(*item);
        // An item centred off the screen has no pixel to read.
        if (at.y < 0 || at.y >= 1920) continue;
        const bool shown = Near(PixelAt(at), Of("item"));
        const bool inView = engine::RectContainsScreenPoint(*view, at);
        // Asking the view whether it holds the point keeps the test free of where the content
        // happens to start.
        EXPECT_EQ(shown, inView) << item->name;
        ++(inView ? inside : outside);
    }
    // Without both counts the loop could pass after seeing only one side of the edge.
    EXPECT_GT(inside, 0);
    EXPECT_GT(outside, 0);
}

TEST_F(SceneRendererTest, TextIsDrawnInItsRect) {
    if (app::FindFont().empty()) GTEST_SKIP() << "no font installed";
    GameObject* canvas = s.Canvas("Canvas");
    // A black backing makes sure that bright pixels can come only from the letters.
    s.Image(canvas, "Back", {0, 0}, {800, 300})->GetComponent<engine::Image>()->color = {0, 0, 0, 1};
    s.Text(canvas, "Label", {0, 0}, {800, 300}, "HELLO", 120);
    Open();
    window->Draw();
    const auto c = window->Read();
    // Counts pixels whose red is above 200 in an area of 400 x 150. Asking for 500 of 60,000 shows
    // that text is there without tying the test to one font's shapes.
    int bright = 0;
    // The rect in window pixels: x 70..470, y 405..555.
    for (int y = 405; y < 555; ++y)
        for (int x = 70; x < 470; ++x)
            if (c.rgb[(size_t(y) * size_t(c.width) + size_t(x)) * 3] > 200) ++bright;
    EXPECT_GT(bright, 500);
}

TEST_F(SceneRendererTest, AWiderWindowLetterboxesTheScreen) {
    GameObject* canvas = s.Canvas("Canvas");
    s.Image(canvas, "Full", {0, 0}, {1080, 1920}, "full");
    Open(1000, 960);  // the 540-pixel-wide screen leaves 230-pixel bars
    // The screen takes x 230 to 770 of the window, so 100 and 900 fall in the black bars and 500
    // on the image.
    EXPECT_TRUE(Near(PixelAtWindow({100, 480}), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAtWindow({500, 480}), Of("full")));
    EXPECT_TRUE(Near(PixelAtWindow({900, 480}), {0, 0, 0, 255}));
}

}  // namespace
}  // namespace windowtest
