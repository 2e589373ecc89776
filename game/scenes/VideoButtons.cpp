#include "game/scenes/VideoButtons.h"

#include "engine/Event.h"
#include "game/monetization/ads/RewardedAdAdapter.h"

namespace game {

void BindRewardedVideo(engine::SceneBuilder& s, engine::GameObject* button, engine::Behaviour& target,
                       const char* placement, const char* handler) {
    auto& video = button->AddComponent<monetization::RewardedAdAdapter>();
    video.PlacementName = placement;
    video.OnRewardComplete.AddListener(engine::BindByName(target, handler));
    s.OnClick(button, video, "CallRewardedAd");
}

}  // namespace game
