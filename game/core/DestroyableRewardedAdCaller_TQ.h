#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

namespace game {

class VideoUnlockPanel;

enum class RewardedVideoType { TempUnlock = 0, PremanentUnlock = 1, VideoCountUnlock = 2 };

// The video lock: a lock object on a button whose click list is the reward. A watched
// rewarded advertisement opens it for good and presses the button for the player.
class DestroyableRewardedAdCaller_TQ : public engine::Behaviour {
public:
    bool showPopup = false;
    engine::Ref<engine::GameObject> confirmationPopup;
    RewardedVideoType rewardedVideoType = RewardedVideoType::TempUnlock;
    int unLockOnVideoCount = 0;
    engine::Ref<engine::Text> textToShowCount;
    // The video-unlock panel the preview opens (none: the preview alone, as on a gift button).
    engine::Ref<VideoUnlockPanel> unlockPanel;
    // Scene data: a decoration scene's lock keys on its bare name.
    bool keyOnBareName = false;

    void Awake() override;     // the naming, once, before the first key check
    void OnEnable() override;  // the key check

    void CallRewardedVideo();
    void VideoWatches();
    void LockSystem();
    void RewardedVideoFailed() {}

    // The stored key this lock opens by.
    const std::string& UnlockKey() const;

    const engine::MethodTable& Methods() const override;

private:
    void ApplyEarlierUnlock(int stored);
    void GrantReward();
    static bool PreviewShows();
};

}  // namespace game
