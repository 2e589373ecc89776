#pragma once
#include "engine/Behaviour.h"
#include "engine/RequiredRef.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class LevelCompleteForMinigames;

// The level-complete panel's bonus: a base of 100..199 coins times the multiplier under the
// needle, paid for a watched video.
class DoubleRewardCounter : public engine::Behaviour {
public:
    static inline engine::Ref<DoubleRewardCounter> instance;

    int AddCoinsAsReward = 0;
    int MultipleReward = 0;
    engine::Ref<engine::Text> RewardedValue, CoinBarCoinText;
    engine::Ref<engine::Button> RewardBtn;
    engine::Ref<LevelCompleteForMinigames> panel;  // its Next takes the continue look

    void Start() override;
    // The needle's bonus segments: the multiplier and its preview.
    void ShowMultiplier(int m);
    // The rewarded video's handler.
    void AddRewad();

    bool rewarded() const { return rewarded_; }

    engine::RequiredRefList RequiredRefs() const override {
        return {{"RewardedValue", RewardedValue}, {"CoinBarCoinText", CoinBarCoinText}, {"RewardBtn", RewardBtn},
                {"panel", panel}};
    }
    const engine::MethodTable& Methods() const override;

private:
    bool rewarded_ = false;  // a second reward event pays nothing
};

}  // namespace game
