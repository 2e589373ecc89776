// The sprites' pictures: every sprite the game's scenes name has one, drawn and not empty,
// the same every run; the bride's layers line up; the window draws pictures in their slots
// and keeps the plain box for a sprite the catalogue lacks.
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "WindowFixture.h"
#include "app/window/PictureCache.h"
#include "app/window/Placeholder.h"
#include "engine/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/core/DressUp.h"
#include "game/core/GameConstants.h"
#include "game/core/MakeUpFamilies.h"
#include "game/scenes/ContestCategories.h"
#include "game/scenes/ContestScene.h"
#include "game/scenes/NamedSprites.h"
#include "game/scenes/SceneTable.h"

namespace windowtest {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(SORVENNA_SOURCE_DIR) / "assets";

// Every scene of the game built once, so each has named its sprites.
std::vector<std::string> SpritesTheScenesName() {
    static const std::vector<std::string> names = [] {
        engine::Log::SetEcho(false);
        game::GameConstants::Reinitialise();
        engine::Engine e;
        game::RegisterAllScenes(e.scenes());
        std::vector<std::string_view> scenes{game::kContestSceneName};
        for (const auto& entry : game::SceneTable()) scenes.push_back(entry.name);
        for (std::string_view scene : scenes) {
            e.scenes().LoadNow(scene);
            e.RunFor(0.5);
        }
        std::set<std::string> all;
        for (auto& n : game::NamedSprites()) all.insert(n);
        // Sprites loaded by path come from the assets' own catalogue of sizes.
        std::ifstream in(kAssets / "sprites.json");
        const nlohmann::json sizes = nlohmann::json::parse(in, nullptr, false);
        if (sizes.is_object())
            for (auto it = sizes.begin(); it != sizes.end(); ++it) all.insert(it.key());
        return std::vector<std::string>(all.begin(), all.end());
    }();
    return names;
}

// A picture no larger than 400 pixels a side, in its sprite's shape.
std::shared_ptr<app::PictureCache::Raster> Small(app::PictureCache& cache, const std::string& name, engine::Vec2 native) {
    const float scale = 400 / std::max(native.x, native.y);
    return cache.Exact(name, native, std::max(1, int(native.x * scale)), std::max(1, int(native.y * scale)));
}

size_t ShownPixels(const app::PictureCache::Raster& r) {
    size_t n = 0;
    for (const auto& run : r.areas.runs) n += run.length;
    return n;
}

uint64_t PixelHash(const SDL_Surface* s) {
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch);
        for (int i = 0; i < s->w * 4; ++i) h = (h ^ row[i]) * 1099511628211ull;
    }
    return h;
}

TEST(Pictures, EverySpriteTheScenesNameHasAPictureThatIsNotEmpty) {
    const std::vector<std::string> names = SpritesTheScenesName();
    ASSERT_GT(names.size(), 300u);  // the wardrobe alone names hundreds
    app::PictureCache cache;
    cache.UseAssets(kAssets);
    engine::Log::StartCapture();
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_NE(cache.catalogue().Find(name), nullptr) << "no catalogue entry";
        const auto r = Small(cache, name, {300, 300});
        ASSERT_TRUE(r && r->surface) << "not drawn";
        // A layer of the opponent's whole-figure box may hold no more than her lips.
        EXPECT_GT(ShownPixels(*r), 40u) << "next to nothing shows";
    }
    for (const auto& line : engine::Log::TakeCaptured()) ADD_FAILURE() << line.text;
}

TEST(Pictures, ItemsOfOneCategoryDifferAndArePaintedTheSameEveryRun) {
    app::PictureCache first, again;
    first.UseAssets(kAssets);
    again.UseAssets(kAssets);
    for (const auto& c : game::ContestCategories()) {
        std::string lower(c.name);
        for (char& ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        std::map<uint64_t, int> seen;
        for (int i = 1; i <= int(c.tiers.size()); ++i) {
            const std::string name = fmt::format("items/{}_{:02}", lower, i);
            SCOPED_TRACE(name);
            const auto a = first.Exact(name, {120, 140}, 120, 140), b = again.Exact(name, {120, 140}, 120, 140);
            ASSERT_TRUE(a && a->surface && b && b->surface);
            const uint64_t h = PixelHash(a->surface);
            EXPECT_EQ(h, PixelHash(b->surface)) << "painted differently the second time";
            const auto [it, fresh] = seen.emplace(h, i);
            EXPECT_TRUE(fresh) << "looks the same as item " << it->second;
        }
    }
}

// The part of the figure a layer covers: its centre relative to the figure and its size.
struct Placed {
    engine::Vec2 centre, size;
};

void ExpectFrame(app::PictureCatalogue& catalogue, const std::string& sprite, Placed placed) {
    SCOPED_TRACE(sprite);
    const app::PictureCatalogue::Entry* entry = catalogue.Find(sprite);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->frame) << "a layer's picture needs its frame";
    const auto& f = *entry->frame;
    const int n = app::NumberOf(sprite);
    const double cx = f[0] + (entry->stepCycle > 0 && n > 0 ? double((n - 1) % entry->stepCycle) * entry->stepX : 0);
    EXPECT_NEAR(cx, placed.centre.x, 0.01);
    EXPECT_NEAR(f[1], placed.centre.y, 0.01);
    EXPECT_NEAR(f[2], placed.size.x, 0.5);
    EXPECT_NEAR(f[3], placed.size.y, 0.5);
}

// Each layer's pictures show exactly the part of the figure the layer covers, whichever
// item it wears, so the layers of the bride (and of her opponent) make one figure.
TEST(Pictures, TheFiguresLayersAreDrawnInOneFrameOfReference) {
    engine::Log::SetEcho(false);
    game::GameConstants::Reinitialise();
    engine::Engine e;
    game::RegisterAllScenes(e.scenes());
    e.scenes().LoadNow(game::kContestSceneName);
    e.Step();
    app::PictureCatalogue catalogue;
    catalogue.Load(kAssets);
    std::set<engine::GameObject*> figures;
    for (game::DressUp* family : e.FindObjectsOfType<game::DressUp>(true))
        if (engine::GameObject* parent = family->gameObject()->parent();
            parent && (parent->name == "Character" || parent->name == "OtherCharacter"))
            figures.insert(parent);
    ASSERT_EQ(figures.size(), 2u) << "the bride and her opponent";
    int checked = 0;
    for (engine::GameObject* figure : figures) {
        for (engine::GameObject* layer : figure->children()) {
            auto* image = layer->GetComponent<engine::Image>();
            if (!image || image->sprite.empty()) continue;
            const engine::Vec2 at = layer->localPosition().xy();
            ExpectFrame(catalogue, image->sprite.name, {at, layer->transform.sizeDelta});
            ++checked;
            for (engine::GameObject* part : layer->children())
                if (auto* inner = part->GetComponent<engine::Image>(); inner && !inner->sprite.empty())
                    ExpectFrame(catalogue, inner->sprite.name, {at + part->localPosition().xy(), part->transform.sizeDelta});
            // What the layer wears later: each item where its family puts it, at its worn size.
            auto* family = layer->GetComponent<game::DressUp>();
            if (!family) continue;
            const auto& shapes = family->TargetChObjectShapesAssign;
            const auto& positions = family->TargetChObjectShapesAssignPositions;
            const float worn = dynamic_cast<game::Hair*>(family) ? game::Hair::kWornScale : 1;
            for (size_t i = 0; i < shapes.size(); ++i) {
                const engine::Vec2 centre = i < positions.size() ? positions[i].xy() : at;
                const engine::Vec2 size = positions.empty() ? layer->transform.sizeDelta : shapes[i].nativeSize * worn;
                ExpectFrame(catalogue, shapes[i].name, {centre, size});
            }
        }
    }
    EXPECT_GE(checked, 40);
}

class PicturesInTheWindow : public WindowFixture {};
using engine::GameObject;

TEST_F(PicturesInTheWindow, AnImageShowsItsPictureAndWhatItsClearCornersLeaveShows) {
    GameObject* canvas = s.Canvas("Canvas", 0);
    s.Image(canvas, "Under", {0, 0}, {500, 500}, "under");
    s.Image(canvas, "Frame", {0, 0}, {400, 400}, engine::Sprite{"ui/item_frame", {160, 200}});
    Open();
    e.Step();
    const SDL_Color centre = PixelAt({540, 960}), corner = PixelAt({540 - 198, 960 + 198});
    const engine::Color under = app::PlaceholderColor("under");
    const SDL_Color box{uint8_t(under.r * 255 + 0.5f), uint8_t(under.g * 255 + 0.5f), uint8_t(under.b * 255 + 0.5f), 255};
    EXPECT_FALSE(Near(centre, box, 10)) << "the picture covers the middle";
    EXPECT_TRUE(Near(corner, box, 3)) << "a rounded corner shows what lies below";
    const auto shot = TempFile("picture.png");
    ASSERT_TRUE(window->SaveScreenshot(shot));
    EXPECT_TRUE(LooksDrawn(ReadPng(shot)));
}

// A turned image and a world sprite go through the renderer's own path, with textures.
TEST_F(PicturesInTheWindow, TurnedImagesAndWorldSpritesShowTheirPicturesToo) {
    s.Camera("Main Camera", 5, {0, 0, -10});
    s.SpriteObject(nullptr, "Star", {-1.5f, 0, 0}, engine::Sprite{"ui/star_full", {100, 100}});
    GameObject* canvas = s.Canvas("Canvas", 0);
    GameObject* coin = s.Image(canvas, "Coin", {300, 0}, {200, 200}, engine::Sprite{"ui/coin", {100, 100}});
    coin->transform.localRotationZ = 30;
    Open();
    e.Step();
    window->Draw();
    const SDL_Color star = PixelAt({540 - 1.5f * 192, 960}), gold = PixelAt({840, 960});
    EXPECT_GT(star.r, 200);  // a yellow star, not the camera's backdrop
    EXPECT_GT(star.g, 150);
    EXPECT_LT(star.b, 120);
    EXPECT_GT(gold.r, 200);  // the coin's gold
    EXPECT_LT(gold.b, 150);
}

TEST_F(PicturesInTheWindow, ASpriteTheCatalogueLacksKeepsItsPlainBoxAndIsLoggedOnce) {
    GameObject* canvas = s.Canvas("Canvas", 0);
    s.Image(canvas, "Odd", {0, 0}, {300, 300}, engine::Sprite{"nowhere/odd", {300, 300}});
    engine::Log::StartCapture();
    Open();
    for (int i = 0; i < 3; ++i) Frame();
    const engine::Color c = app::PlaceholderColor("nowhere/odd");
    EXPECT_TRUE(Near(PixelAt({540, 960}), {uint8_t(c.r * 255 + 0.5f), uint8_t(c.g * 255 + 0.5f), uint8_t(c.b * 255 + 0.5f), 255}));
    int said = 0;
    for (const auto& line : engine::Log::TakeCaptured()) said += line.text.find("'nowhere/odd'") != std::string::npos;
    EXPECT_EQ(said, 1);
}

TEST_F(PicturesInTheWindow, ASteadyFrameDrawsNoPictureAgain) {
    GameObject* canvas = s.Canvas("Canvas", 0);
    s.Image(canvas, "Bg", {0, 0}, {1080, 1920}, engine::Sprite{"hub/background", {1080, 1920}});
    s.Image(canvas, "Button", {0, 0}, {360, 120}, engine::Sprite{"ui/accept", {360, 120}});
    Open();
    for (int i = 0; i < 3; ++i) Frame();
    const size_t drawn = window->scene().pictures().rasterized();
    EXPECT_EQ(drawn, 2u);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(window->scene().pictures().rasterized(), drawn);
}

}  // namespace
}  // namespace windowtest

namespace windowtest {
namespace {

// Clear pixels leave the target, solid ones replace it, the rest blend, faded as asked.
TEST(PicturePixels, PutsClearSolidAndSeeThroughPixels) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 4, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 6, 1, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_TRUE(picture && target);
    auto* p = static_cast<uint32_t*>(picture->pixels);
    p[0] = 0x00FFFFFF, p[1] = 0xFFFF0000, p[2] = 0x800000FF, p[3] = 0xFF00FF00;
    const app::PictureAreas areas = app::MeasurePicture(picture);
    ASSERT_EQ(areas.runs.size(), 3u);  // solid red, see-through blue, solid green
    auto put = [&](uint8_t fade, SDL_Rect clip) {
        SDL_FillRect(target, nullptr, 0x808080);
        app::PutPicture(picture, areas, target, 1, 0, clip, fade);
        std::vector<uint32_t> out(6);
        for (int i = 0; i < 6; ++i) out[size_t(i)] = static_cast<uint32_t*>(target->pixels)[i] & 0xFFFFFF;
        return out;
    };
    EXPECT_EQ(put(255, {0, 0, 6, 1}), (std::vector<uint32_t>{0x808080, 0x808080, 0xFF0000, 0x4040C0, 0x00FF00, 0x808080}));
    EXPECT_EQ(put(255, {3, 0, 1, 1}), (std::vector<uint32_t>{0x808080, 0x808080, 0x808080, 0x4040C0, 0x808080, 0x808080}));
    EXPECT_EQ(put(128, {0, 0, 6, 1})[2], 0xC04040u);  // half faded red over grey
    SDL_FreeSurface(picture);
    SDL_FreeSurface(target);
}

// A span is blended four pixels at a time; every pixel comes out as it does blended alone,
// over targets with and without an alpha of their own, at every fade.
TEST(PicturePixels, ASpanBlendsAsItsPixelsDoOneByOne) {
    constexpr int kWidth = 1031;  // a tail that does not fill four
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, kWidth, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(picture);
    auto* p = static_cast<uint32_t*>(picture->pixels);
    uint32_t seed = 12345;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (int i = 0; i < kWidth; ++i) p[i] = next() | 0x01000000u;  // none clear: one run a row
    p[7] = 0xFF123456, p[8] = 0xFF654321;  // a solid pair among them
    const app::PictureAreas areas = app::MeasurePicture(picture);
    for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
        SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, kWidth, 1, 32, format);
        SDL_Surface* single = SDL_CreateRGBSurfaceWithFormat(0, kWidth, 1, 32, format);
        ASSERT_TRUE(whole && single);
        for (int fade : {255, 200, 3}) {
            for (int i = 0; i < kWidth; ++i)
                static_cast<uint32_t*>(whole->pixels)[i] = static_cast<uint32_t*>(single->pixels)[i] = next();
            app::PutPicture(picture, areas, whole, 0, 0, {0, 0, kWidth, 1}, uint8_t(fade));
            for (int x = 0; x < kWidth; ++x) app::PutPicture(picture, areas, single, 0, 0, {x, 0, 1, 1}, uint8_t(fade));
            for (int x = 0; x < kWidth; ++x)
                ASSERT_EQ(static_cast<uint32_t*>(whole->pixels)[x], static_cast<uint32_t*>(single->pixels)[x])
                    << "pixel " << x << " at fade " << fade << " on " << SDL_GetPixelFormatName(format);
        }
        SDL_FreeSurface(whole);
        SDL_FreeSurface(single);
    }
    SDL_FreeSurface(picture);
}

}  // namespace
}  // namespace windowtest
