#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/SceneBuilder.h"

namespace game {

// A button that asks for a rewarded video with its placement and, for each reward earned,
// runs `handler` on `target`; every press asks again.
void BindRewardedVideo(engine::SceneBuilder& s, engine::GameObject* button, engine::Behaviour& target,
                       const char* placement, const char* handler);

}  // namespace game
