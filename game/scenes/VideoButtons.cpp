#include "game/scenes/VideoButtons.h"

#include "game/frontend/RewardedVideoButton.h"

namespace game {

void BindRewardedVideo(engine::SceneBuilder& s, engine::GameObject* button, engine::Behaviour& target,
                       const char* placement, const char* handler) {
    auto& video = button->AddComponent<RewardedVideoButton>();
    video.placement = placement;
    video.target = &target;
    video.handler = handler;
    s.OnClick(button, video, "Show");
}

}  // namespace game
