#pragma once
#include "engine/GameObject.h"
#include "engine/SceneBuilder.h"

namespace game {

// The hub's timed gifts: the daily welcome-back, the 8-hour gift box and the 24-hour prize.
void BuildHubTimedGifts(engine::SceneBuilder& s, engine::GameObject* canvas);

}  // namespace game
