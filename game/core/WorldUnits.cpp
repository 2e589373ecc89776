/*
 * Converts between screen pixels and world units measured from the screen centre. On a 1080 x 1920
 * screen, pixel (732, 960) becomes (1, 0), since (732 - 540) / 192 = 1.
 */
#include "game/core/WorldUnits.h"

#include "engine/ui/Screen.h"

namespace game {

namespace {
engine::Vec3 ScreenCentre() {
    return {float(engine::Screen::width()) / 2, float(engine::Screen::height()) / 2, 0};
}
}  // namespace

engine::Vec3 WorldUnits::FromScreen(engine::Vec3 pixel) {
    engine::Vec3 c = ScreenCentre();
    return {ToUnits(pixel.x - c.x), ToUnits(pixel.y - c.y), pixel.z};
}

engine::Vec3 WorldUnits::ToScreen(engine::Vec3 world) {
    engine::Vec3 c = ScreenCentre();
    return {c.x + ToPixels(world.x), c.y + ToPixels(world.y), world.z};
}

}  // namespace game
