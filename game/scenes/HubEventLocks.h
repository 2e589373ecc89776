#pragma once
#include "engine/GameObject.h"
#include "engine/SceneBuilder.h"

namespace game {

class MainSelectionScript;

// The hub's three event cards, each a play button under its coin lock.
void BuildEventCards(engine::SceneBuilder& s, engine::GameObject* canvas, MainSelectionScript& hub);
// The next-event offer and, above it, the "Not enough coins" hint the locks open.
void BuildEventOffer(engine::SceneBuilder& s, engine::GameObject* canvas, MainSelectionScript& hub);

}  // namespace game

namespace game {

// The older selection screen's "Starvane" level under its plain coin lock.
void BuildStarvaneLevelLock(engine::SceneBuilder& s, engine::GameObject* canvas, engine::GameObject* panel);

}  // namespace game

namespace game {

// The hub's welcome gift: its button and, above everything, its panel.
void BuildWelcomeGift(engine::SceneBuilder& s, engine::GameObject* canvas, MainSelectionScript& hub);

}  // namespace game

namespace game {

// The single-mode gift box panel (hidden), for the screens that end with it.
engine::GameObject* BuildGiftBoxPanel(engine::SceneBuilder& s, engine::GameObject* canvas);
void BuildPaintFinish(engine::SceneBuilder& s, engine::GameObject* canvas);

}  // namespace game
