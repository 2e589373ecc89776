/*
 * Declares a reward panel and the button that leads to it. The panel groups its public reward
 * amounts and scene references apart from its private steps, which are plain methods for moments
 * in the show and coroutines for the credits. Start, OnDestroy and OnApplicationQuit are all
 * overridden, so the panel takes part in its own opening, its removal and the closing of the
 * program. The button holds a reference to a box object and a flag shared by all its instances.
 */
#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RequiredRef.h"
#include "engine/Routine.h"
#include "engine/anim/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

// The gift box that ends a single-mode visit: coins by level, diamonds, experience, a
// double reward by video, and the way back to "MainSelection".
class GiftBoxScript : public engine::Behaviour {
public:
    int AddCoinsAsReward = 0;
    int AddDiamondAdReward = 0;
    bool isDoubleReward = false;
    int XPValue = 0;
    bool isLevelUp = false;

    engine::Ref<engine::GameObject> CloseBox, OpenBox, CoinsPanle, DiamondPanle;
    engine::Ref<engine::Text> PanleCoinsText, PanleDiamondText, CoinBarCoinText, DiamondBarDiamondText;
    engine::Ref<engine::GameObject> CoinsBackPanel, DiamondsBackPanel;
    engine::Ref<engine::Image> fillbar;
    engine::Ref<engine::Text> LevelNo, XPValueText, LevelUpTextAnimated;
    engine::Ref<engine::GameObject> Congratulation_Banner, DoubleRewardBtn, NothanksBtn;
    engine::Sprite ContinueBtnSprite;
    engine::Ref<engine::Image> profileImge;
    std::vector<engine::Sprite> profilePics;
    engine::Ref<engine::AudioSource> MoveCoinsSound;
    engine::Ref<engine::GameObject> CoinsGenraterCanvace, CoinsGenrateOb, DiamondGenraterCanvace, DiamondGenrateOb;
    engine::Ref<engine::GameObject> CoinsGenraterCanvace1, CoinsGenrateOb1, DiamondGenraterCanvace1, DiamondGenrateOb1;

    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    void DoubleRewardFun();
    void Continue();
    void GetReward() {}

    // Static, because the text depends on the level passed in and needs no live panel.
    static std::string LevelUpText(int completedLevel);

    engine::RequiredRefList RequiredRefs() const override;
    const engine::MethodTable& Methods() const override;

private:
    void OpenTheBox();
    void CoinsCardShown();
    void DiamondsCardShown();
    void BoxEmptied();
    void XpGrant();
    void BarStatus();
    void ShowDoubleReward();
    void ShowNoThanks();
    void HideLevelUpBanner();
    void StopLoopingTweens();
    void ShowTotals();
    bool StoreCoins();
    bool StoreDiamonds();
    engine::Routine Credit();
    // Both balances come by value, so the coroutine frame keeps its own copies across each wait,
    // whatever happens to the caller's variables.
    engine::Routine SecondCredit(int coinsBefore, int diamondsBefore);
    // The flag comes by reference so that a change made during the count is seen after a wait. It
    // must outlive the routine: a member does, a caller's local might not.
    engine::Routine CountUp(engine::Ref<engine::Text> text, int from, int amount, const bool& spent);

    // Coins and diamonds have a flag each, so that one can be settled while the other is still
    // open.
    bool coinsUnstored_ = false, diamondsUnstored_ = false;
    bool doubled_ = false, continued_ = false;
};

}  // namespace game

namespace game {

// "Starvane Paint"'s finish: opens its gift box once per launch, then stays hidden.
class PaintFinishButton : public engine::Behaviour {
public:
    // Lives as long as the process, so a scene reload keeps it and a new launch begins at false.
    static inline bool usedThisRun = false;
    engine::Ref<engine::GameObject> giftBox;

    void Start() override;
    void Finish();

    engine::RequiredRefList RequiredRefs() const override { return {{"giftBox", giftBox}}; }
    const engine::MethodTable& Methods() const override;
};

}  // namespace game
