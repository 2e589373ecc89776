/*
 * Checks how much of a sprite shows through sprite masks, as a share from 0 to 1. A small scene
 * holds one 100 x 100 sprite centred on the origin, and the tests add masks, switch them on and
 * off or scale them, and ask for the coverage again. One pixel per unit keeps sizes in pixels and
 * world units the same, so the shares can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/SceneBuilder.h"
#include "engine/ui/SpriteMask.h"
#include "engine/ui/SpriteRenderer.h"

namespace {

using engine::Vec2;

// A 100 x 100 sprite at the origin, a pixel a unit, seen only inside masks.
struct Masked {
    engine::Engine e;
    engine::SceneBuilder s{e};
    // Built by Sprite(), which uses the scene builder, so it must stay declared after the engine
    // and the builder.
    engine::SpriteRenderer& cream = Sprite();

    Masked() { engine::Log::SetEcho(false); }
    engine::SpriteRenderer& Sprite() {
        auto* go = s.SpriteObject(nullptr, "Cream", {0, 0, 0}, engine::Sprite{"cream", {100, 100}});
        auto& r = *go->GetComponent<engine::SpriteRenderer>();
        r.pixelsPerUnit = 1;
        r.maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
        return r;
    }
    // The mask is centred on the given point, and can start switched off.
    engine::SpriteMask& Mask(Vec2 at, Vec2 size, bool on = true) {
        auto* go = s.Object("Mask", nullptr, {at.x, at.y, 0});
        auto& m = go->AddComponent<engine::SpriteMask>();
        m.sprite = {"mask", size};
        m.pixelsPerUnit = 1;
        m.SetEnabled(on);
        return m;
    }
};

struct CoverageCase {
    const char* name;
    Vec2 at, size;
    float coverage;
};

TEST(SpriteMask, CoverageIsTheShareOfTheRectInsideMasksThatAreOn) {
    const CoverageCase cases[] = {
        {"no mask over it", {500, 500}, {100, 100}, 0},
        {"the left half", {-25, 0}, {50, 100}, 0.5f},
        {"all of it", {0, 0}, {100, 100}, 1},
        {"a larger mask", {10, 10}, {400, 400}, 1},
    };
    // A fresh scene for each case keeps the masks of earlier cases out of the result. For the left
    // half, a mask 50 wide at x = -25 spans -50 to 0 of the sprite's -50 to 50, which is 0.5.
    for (const CoverageCase& c : cases) {
        SCOPED_TRACE(c.name);
        Masked m;
        m.Mask(c.at, c.size);
        EXPECT_FLOAT_EQ(engine::MaskCoverage(m.cream, 20), c.coverage);
    }
}

TEST(SpriteMask, AMaskThatIsOffHidesAndOneSwitchedOnShows) {
    Masked m;
    engine::SpriteMask& left = m.Mask({-25, 0}, {50, 100}, false);
    EXPECT_FLOAT_EQ(engine::MaskCoverage(m.cream, 10), 0);
    left.SetEnabled(true);
    EXPECT_FLOAT_EQ(engine::MaskCoverage(m.cream, 10), 0.5f);
    // The component itself is still enabled here; switching off its object is enough to take it
    // out of the coverage and out of the engine's count of masks.
    left.gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(engine::MaskCoverage(m.cream, 10), 0);
    EXPECT_EQ(m.e.masks().count(), 0u);
}

TEST(SpriteMask, AnUnmaskedSpriteShowsWholeAndScaleSizesTheMask) {
    Masked m;
    engine::SpriteMask& dot = m.Mask({0, 0}, {1, 1});
    // A 1 x 1 mask scaled to 40 x 100 covers 4000 of the sprite's 10000 square units, hence 0.4.
    dot.gameObject()->SetLocalScale({40, 100, 1});
    EXPECT_FLOAT_EQ(engine::MaskCoverage(m.cream, 10), 0.4f);
    // The mask is still there, but a sprite that does not interact with masks counts as fully
    // shown.
    m.cream.maskInteraction = engine::SpriteMaskInteraction::None;
    EXPECT_FLOAT_EQ(engine::MaskCoverage(m.cream, 10), 1);
}

}  // namespace
