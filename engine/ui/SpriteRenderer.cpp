/*
 * Computes a sprite's size in world units; a negative scale gives a negative size, unlike in
 * worldRect.
 */
#include "engine/ui/SpriteRenderer.h"

#include "engine/GameObject.h"

namespace engine {

Vec2 SpriteRenderer::worldSize() const {
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    const Vec3 s = gameObject()->lossyScale();
    return {sprite.nativeSize.x / ppu * s.x, sprite.nativeSize.y / ppu * s.y};
}

}  // namespace engine
