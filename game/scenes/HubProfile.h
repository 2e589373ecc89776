#pragma once
#include "engine/GameObject.h"
#include "engine/SceneBuilder.h"

namespace game {

class MainSelectionScript;

// The hub's profile: the bar's avatar opens the profile panel, which leads to the name
// panel and the avatar picker; the item showcase and the milestone screen.
void BuildHubProfile(engine::SceneBuilder& s, engine::GameObject* canvas, MainSelectionScript& hub);

// The milestone screen and its opening button.
void BuildHubMilestone(engine::SceneBuilder& s, engine::GameObject* canvas);

}  // namespace game
