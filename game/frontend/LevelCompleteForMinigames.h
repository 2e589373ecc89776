#pragma once
#include "engine/Behaviour.h"
#include "engine/RequiredRef.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/anim/AudioSource.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

class PathFollow;

// The level-complete panel of the decoration games: the coin bar in, the banner, stars and
// diamond bar, 100 coins, then Next back to the hub.
class LevelCompleteForMinigames : public engine::Behaviour {
public:
    static inline engine::Ref<LevelCompleteForMinigames> instance;
    static constexpr int kCompletionCoins = 100;

    engine::Ref<engine::GameObject> CoinsBar;
    engine::Ref<engine::Text> CoinsText;
    engine::Ref<engine::GameObject> shine, OpenedChestBox, RewardedBtn, RewardedBar, LevelCompleteBaner, StarsParent,
        totalDiamondsEarnBar, NextBtn;
    engine::Ref<PathFollow> DiamondGenrator;
    engine::Sprite ContinueBtnSprite;
    engine::Ref<engine::AudioSource> SwapSound;

    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    void NextScene();
    // After a paid bonus: Next wears the continue sprite in black.
    void TakeContinueLook();

    bool credited() const { return credited_; }

    engine::RequiredRefList RequiredRefs() const override {
        return {{"CoinsBar", CoinsBar},       {"CoinsText", CoinsText},
                {"shine", shine},             {"OpenedChestBox", OpenedChestBox},
                {"RewardedBtn", RewardedBtn}, {"RewardedBar", RewardedBar},
                {"LevelCompleteBaner", LevelCompleteBaner}, {"StarsParent", StarsParent},
                {"totalDiamondsEarnBar", totalDiamondsEarnBar}, {"DiamondGenrator", DiamondGenrator},
                {"NextBtn", NextBtn},         {"SwapSound", SwapSound}};
    }
    const engine::MethodTable& Methods() const override;

private:
    engine::Routine Show();
    void PlaySwap();
    void CreditOnce();

    bool shown_ = false;
    bool credited_ = false;
    bool leaving_ = false;
};

}  // namespace game
