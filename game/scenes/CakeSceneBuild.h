#pragma once
#include "engine/GameObject.h"
#include "engine/SceneBuilder.h"
#include "engine/Math.h"

namespace game {

class cakeDecorationScript;

// Where the cake scene's world lies: the camera maps screen pixels to world points one to
// one, so these are both.
namespace cakescene {
inline constexpr int kCakes = 5;
inline constexpr int kCreams = 8;
inline constexpr int kFlowers = 8;
inline constexpr engine::Vec3 kMainCakeAt{540, 1000, 0};
inline constexpr engine::Vec3 kCakeShownAt{0, 270, 0};   // under MainCake
inline constexpr engine::Vec3 kCakeWaitsAt{-1100, 270, 0};
inline constexpr engine::Vec2 kCakeSize{640, 520};
inline constexpr engine::Vec3 kCreamAt{0, 80, 0};        // under its cake
inline constexpr engine::Vec2 kCreamSize{600, 300};
// The cake painted on a surface rather than by areas.
inline constexpr int kSurfaceCake = 4;
}  // namespace cakescene

// The world sprites: the backdrop, the five cakes with their layers and painting colliders,
// the tray and the effects; the controller's world fields are set.
// Built after the canvas: the surface names its hint and Next. Returns the camera.
engine::GameObject* BuildCakeWorld(engine::SceneBuilder& s, cakeDecorationScript& game);

}  // namespace game
