#pragma once
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"

namespace engine {

// Whether a sprite shows everywhere or only inside the sprite masks that are on.
enum class SpriteMaskInteraction { None, VisibleInsideMask };

// A sprite in world space, drawn through the main camera: lower sorting orders first, ties in
// hierarchy order. Its size in world units is the sprite's native size / pixelsPerUnit,
// times the object's scale.
class SpriteRenderer : public Behaviour {
public:
    Sprite sprite;
    Color color;  // components unclamped
    int sortingOrder = 0;
    float pixelsPerUnit = 100;
    bool flipX = false, flipY = false;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    Vec2 worldSize() const;
    // Its world rect about the object's position (no rotation), lower-left corner first.
    Rect worldRect() const;
};

}  // namespace engine
