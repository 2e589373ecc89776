/*
 * Wires up buttons that lead to a rewarded video. The ad adapter is a component on the button
 * itself: a press calls CallRewardedAd on it, and its reward event then calls the handler on the
 * target. BuildGiftBoxChoices reuses that wiring for its double-reward button and hands back both
 * hidden buttons, so its caller can show them later.
 */
#include "game/scenes/VideoButtons.h"

#include "engine/Event.h"
#include "game/frontend/EffectPulses.h"
#include "game/monetization/ads/RewardedAdAdapter.h"
#include "game/scenes/SceneLabels.h"

namespace game {

void BindRewardedVideo(engine::SceneBuilder& s, engine::GameObject* button, engine::Behaviour& target,
                       const char* placement, const char* handler) {
    auto& video = button->AddComponent<monetization::RewardedAdAdapter>();
    video.PlacementName = placement;
    // The handler is bound by its name as text, so renaming the target's method means changing the
    // string passed in here too.
    video.OnRewardComplete.AddListener(engine::BindByName(target, handler));
    s.OnClick(button, video, "CallRewardedAd");
}

GiftBoxChoices BuildGiftBoxChoices(engine::SceneBuilder& s, engine::GameObject* panel, engine::Behaviour& gift,
                                   const char* placement) {
    // Hidden before their behaviours come: they wake when the opening shows them.
    engine::GameObject* twice = s.Button(panel, "DoubleRewardBtn", {0, -520}, {460, 130});
    twice->SetActive(false);
    Label(s, twice, "Double Reward (Video)", 36);
    twice->AddComponent<ScaleObject>();
    BindRewardedVideo(s, twice, gift, placement, "DoubleRewardFun");
    engine::GameObject* noThanks = s.Button(panel, "NothanksBtn", {0, -700}, {320, 100});
    noThanks->SetActive(false);
    Label(s, noThanks, "No Thanks", 36);
    s.OnClick(noThanks, gift, "Continue");
    return {twice, noThanks};
}

}  // namespace game
