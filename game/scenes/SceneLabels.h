#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/SceneBuilder.h"

namespace game {

// A button's or a card's words: a text child "Label" over the middle of it, sized to fit.
// The window keeps it readable on whatever the box shows.
//   Label(s, s.Button(panel, "ExitYesBtn", {-180, -150}, {300, 100}), "Yes");
engine::GameObject* Label(engine::SceneBuilder& s, engine::GameObject* on, std::string text, int fontSize = 40,
                          engine::Vec2 offset = {0, 0});

}  // namespace game
