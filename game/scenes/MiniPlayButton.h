#pragma once
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/SceneBuilder.h"

namespace game {

// The mini-games button of a hub scene: three icons cycled on it, its press opens the level
// selection "BookSelection".
engine::GameObject* PlaceMiniPlayButton(engine::SceneBuilder& s, engine::GameObject* canvas, engine::Vec2 position);

}  // namespace game
