#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/SceneBuilder.h"

namespace game {

// A button that asks for a rewarded video with its placement and, for each reward earned,
// runs `handler` on `target`; every press asks again.
void BindRewardedVideo(engine::SceneBuilder& s, engine::GameObject* button, engine::Behaviour& target,
                       const char* placement, const char* handler);

// A gift box's two ways on under its reward, both hidden until its opening shows them:
// "DoubleRewardBtn", a pulsing video button running `DoubleRewardFun` on `gift`, and
// "NothanksBtn", running its `Continue`.
struct GiftBoxChoices {
    engine::GameObject* doubleReward;
    engine::GameObject* noThanks;
};
GiftBoxChoices BuildGiftBoxChoices(engine::SceneBuilder& s, engine::GameObject* panel, engine::Behaviour& gift,
                                   const char* placement);

}  // namespace game
