#pragma once
#include "engine/GameObject.h"
#include "engine/SceneBuilder.h"

namespace game {

// The chest room inside a level-complete panel, with its magnet offer and the Congo panel
// its close opens; `openButton` shows the room and its close.
engine::GameObject* BuildChestRoom(engine::SceneBuilder& s, engine::GameObject* panel, engine::GameObject* openButton);

}  // namespace game
