// A sprite seen only inside masks: drawn where a mask that is on lies, nowhere else.
#include "WindowFixture.h"
#include "app/window/Placeholder.h"
#include "engine/ui/SpriteMask.h"
#include "engine/ui/SpriteRenderer.h"

namespace windowtest {
namespace {

using engine::GameObject;
using engine::Vec2;

SDL_Color Of(const char* sprite) {
    const app::Rgba8 c = app::ToRgba8(app::PlaceholderColor(sprite), engine::Color::White(), 1);
    return {c.r, c.g, c.b, 255};
}

class MaskedSprite : public WindowFixture {
protected:
    // A camera a pixel a unit; a 400 x 400 cream about the screen's centre.
    engine::SpriteRenderer& cream = [this]() -> engine::SpriteRenderer& {
        s.Camera("Main Camera", 960, {540, 960, -10});
        GameObject* go = s.SpriteObject(nullptr, "Cream", {540, 960, 0}, engine::Sprite{"cream", {400, 400}});
        auto& r = *go->GetComponent<engine::SpriteRenderer>();
        r.pixelsPerUnit = 1;
        r.maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
        return r;
    }();
    engine::SpriteMask& Mask(Vec2 at, Vec2 size) {
        auto& m = s.Object("Mask", nullptr, {at.x, at.y, 0})->AddComponent<engine::SpriteMask>();
        m.sprite = {"mask", size};
        m.pixelsPerUnit = 1;
        return m;
    }
};

TEST_F(MaskedSprite, ShowsOnlyWhereAMaskThatIsOnLies) {
    engine::SpriteMask& left = Mask({440, 960}, {200, 400});
    engine::SpriteMask& right = Mask({640, 960}, {200, 400});
    right.SetEnabled(false);
    Open();
    const SDL_Color bg = PixelAt({20, 20});
    EXPECT_TRUE(Near(PixelAt({440, 960}), Of("cream"))) << Describe(PixelAt({440, 960}));
    EXPECT_TRUE(Near(PixelAt({640, 960}), bg)) << Describe(PixelAt({640, 960}));
    right.SetEnabled(true);
    left.SetEnabled(false);
    EXPECT_TRUE(Near(PixelAt({640, 960}), Of("cream")));
    EXPECT_TRUE(Near(PixelAt({440, 960}), bg));
    // Unmasked, the whole of it shows, also where no mask lies.
    right.SetEnabled(false);
    cream.maskInteraction = engine::SpriteMaskInteraction::None;
    EXPECT_TRUE(Near(PixelAt({440, 960}), Of("cream")));
}

TEST_F(MaskedSprite, AMaskLargerThanTheSpriteShowsNothingBeyondIt) {
    Mask({540, 960}, {1000, 1000});
    Open();
    const SDL_Color bg = PixelAt({20, 20});
    EXPECT_TRUE(Near(PixelAt({540, 960}), Of("cream")));
    EXPECT_TRUE(Near(PixelAt({540, 1300}), bg));
}

}  // namespace
}  // namespace windowtest
