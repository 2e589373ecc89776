#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/SceneBuilder.h"
#include "engine/Template.h"

namespace game {

class GiftBoxScript2;
struct ContestBuild;

// The reward panel's flights: the chest key, the diamond path and burst, the fireworks and
// the coin card's chest of coins.
void BuildRewardFlights(engine::SceneBuilder& s, engine::GameObject* panelObj, GiftBoxScript2& panel);

// The treasure hunt in the reward canvas, hidden until the third key's continue.
engine::GameObject* BuildTreasureHunt(engine::SceneBuilder& s, engine::GameObject* canvas);

// The contest HUD's coin fly and score-bar flights.
void BuildContestFlights(ContestBuild& b, engine::GameObject* hud);

// A hidden multiplier bar at y on `parent`: five segments (x2 x3 x5 x3 x2) named
// `segment`1..5 and tagged `tag`, each lighting up under the needle `needleName`, which sweeps
// across them and back every 2 s. The needle comes back through `needle`.
engine::GameObject* BuildMultiplierBar(engine::SceneBuilder& s, engine::GameObject* parent, const char* name, float y,
                                       const char* segment, const char* tag, const char* needleName,
                                       engine::GameObject*& needle);

// A flying icon's template: an image that takes no presses, so it never covers a button.
engine::Template FlyingIcon(std::string name, engine::Vec2 size, std::string sprite);

}  // namespace game
