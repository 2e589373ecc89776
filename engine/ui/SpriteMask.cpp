/*
 * Tells which world points the active masks cover and how much of a masked sprite shows. Masks
 * join the engine's list on enable and leave on disable; MaskCoverage tests sample points against
 * it. Each mask remembers its index there, so leaving needs no search.
 */
#include "engine/ui/SpriteMask.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/SpriteRenderer.h"

namespace engine {

namespace {
Rect WorldRectOf(const GameObject& go, Vec2 nativeSize, float pixelsPerUnit) {
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    const Vec3 s = go.lossyScale();
    // The absolute value keeps a mirrored object's rect positive, which Contains relies on: 200
    // pixels at 100 per unit and scale -1.5 give 3 units.
    const Vec2 size{std::abs(nativeSize.x / ppu * s.x), std::abs(nativeSize.y / ppu * s.y)};
    const Vec3 p = go.position();
    return {p.x - size.x * 0.5f, p.y - size.y * 0.5f, size.x, size.y};
}
}  // namespace

Rect SpriteMask::worldRect() const { return WorldRectOf(*gameObject(), sprite.nativeSize, pixelsPerUnit); }

bool SpriteMask::Contains(Vec2 world) const { return worldRect().Contains(world); }

void SpriteMask::OnEnable() { engine().masks().Add(*this); }
void SpriteMask::OnDisable() { engine().masks().Remove(*this); }

void SpriteMasks::Add(SpriteMask& m) {
    // Already listed, so a second Add changes nothing.
    if (m.slot_ < masks_.size() && masks_[m.slot_] == &m) return;
    m.slot_ = masks_.size();
    masks_.push_back(&m);
    ++live_;
}

void SpriteMasks::Remove(SpriteMask& m) {
    if (m.slot_ >= masks_.size() || masks_[m.slot_] != &m) return;
    // A null keeps the other masks' slots valid.
    masks_[m.slot_] = nullptr;
    m.slot_ = ~size_t(0);
    --live_;
    // Squeezes once a quarter of the entries are null (the second hole among 8), then renumbers
    // the slots that shifted.
    if (++holes_ * 4 < masks_.size()) return;
    std::erase(masks_, static_cast<SpriteMask*>(nullptr));
    for (size_t i = 0; i < masks_.size(); ++i) masks_[i]->slot_ = i;
    holes_ = 0;
}

bool SpriteMasks::Covers(Vec2 world) const {
    for (const SpriteMask* m : masks_)
        if (m && m->Contains(world)) return true;
    return false;
}

Rect SpriteRenderer::worldRect() const { return WorldRectOf(*gameObject(), sprite.nativeSize, pixelsPerUnit); }

float MaskCoverage(const SpriteRenderer& renderer, int samples) {
    if (renderer.maskInteraction == SpriteMaskInteraction::None) return 1;
    if (samples <= 0) return 0;
    const SpriteMasks& masks = renderer.engine().masks();
    if (masks.count() == 0) return 0;
    const Rect r = renderer.worldRect();
    int shown = 0;
    for (int j = 0; j < samples; ++j)
        for (int i = 0; i < samples; ++i) {
            // The half step aims at cell centres: 2 samples over a width of 4 fall at 1 and 3.
            const Vec2 at{r.x + r.width * (float(i) + 0.5f) / float(samples), r.y + r.height * (float(j) + 0.5f) / float(samples)};
            if (masks.Covers(at)) ++shown;
        }
    return float(shown) / float(samples * samples);
}

}  // namespace engine
