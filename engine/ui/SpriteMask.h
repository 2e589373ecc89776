#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Engine;
class SpriteRenderer;

// A world-space mask: its shape is its sprite's world rect (native size / pixelsPerUnit times
// the object's lossy scale, about the object's position). It is on while live. Sprite
// renderers that ask to be seen inside masks show only where some mask that is on lies.
class SpriteMask : public Behaviour {
public:
    Sprite sprite;
    float pixelsPerUnit = 100;

    Rect worldRect() const;
    bool Contains(Vec2 world) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class SpriteMasks;
    size_t slot_ = ~size_t(0);
};

// The masks that are on, per engine (kept by the masks themselves).
class SpriteMasks {
public:
    void Add(SpriteMask& m);
    void Remove(SpriteMask& m);
    // Live masks in the order they came on (a leaving one leaves a null until squeezed out).
    const std::vector<SpriteMask*>& all() const { return masks_; }
    size_t count() const { return live_; }
    // The point lies in some mask that is on.
    bool Covers(Vec2 world) const;

private:
    std::vector<SpriteMask*> masks_;
    size_t live_ = 0, holes_ = 0;
};

// The fraction of the renderer's world rect that shows, sampled at the centres of a
// samples x samples grid; 1 for a renderer that is not masked.
float MaskCoverage(const SpriteRenderer& renderer, int samples);

}  // namespace engine
