/*
 * Declares the match-end reward panel with its scene references, its public actions and the
 * private steps that chain them. Reward state lives in plain public fields, filled in as the steps
 * run, while two private flags make the double reward and the avatar claim work once per panel.
 * Other code reaches the panel through the static instance, as the item offer does to hand control
 * back. The two static rules take all they need as arguments, so they can be tried without a
 * scene.
 */
#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/AudioSource.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

// Declared only, as the header does no more than hold references to these types; code that calls
// their methods needs the full definitions.
class KeysGenerator;
class PathFollow;

// The reward panel that ends a multiplayer match: coins, experience, a winner's chest key,
// the multiplier offer, then on to the treasure hunt, the item or avatar offer, or the hub.
class GiftBoxScript2 : public engine::Behaviour {
public:
    // Set in Start, so it refers to the panel that started last. Callers test it before use, as
    // ITemsUnlockScript::NextBtn does.
    static inline engine::Ref<GiftBoxScript2> instance;
    // Start resets it to false, so a value set before the panel starts is lost; set it between
    // Start and Continue.
    static inline bool openChestBoxs = false;

    // First the amount drawn for the match, then, after a double reward, the multiplied amount.
    int AddCoinsAsReward = 0;
    // Goes through EffectiveMultiplier before use, so the initial 0 leaves the reward unchanged.
    int MultipleReward = 0;
    bool isDoubleReward = false;
    int XPValue = 0;
    bool isLevelUp = false;

    engine::Ref<engine::Text> PanleCoinsText, CoinBarCoinText, RewardedValue, XPValueText, LevelNo,
        LevelUpTextAnimated, PlayerName;
    engine::Ref<engine::Image> fillbar, profileImge, AvatarIConOnUnlockPanel;
    std::vector<engine::Sprite> profilePics;
    engine::Sprite ContinueBtnSprite;
    engine::Ref<engine::GameObject> Bar, CoinBar, KeysParentObj, DiamondsCard, KeysCard, CoinsPanle, TotalCoinsBar,
        shine, shine1, fireworkPS, WinningWindow, LoosingWindow, Congratulation_Banner;
    std::vector<engine::Ref<engine::GameObject>> fireworks;
    engine::Ref<engine::ParticleSystem> CoinsAddPartiEffect;
    engine::Ref<engine::AudioSource> MoveCoinsSound;
    engine::Ref<engine::GameObject> DoubleRewardBtn, DoubleRewardBar, Arrow, NothanksBtn;
    std::vector<engine::Ref<engine::GameObject>> Keys, keysFill;
    engine::Ref<KeysGenerator> keyGenrator;
    engine::Ref<PathFollow> diamondsGenrater;
    engine::Ref<engine::GameObject> Treasure_Hunt, UnlockItemPanel, UnlockAvatarPanel, WatchVideoAdText,
        CrossBtnNewAvater, CongratulationTextpanel, NewAvatarWatchVideoBtn, NewAvaTarNextBtn;
    engine::Ref<engine::Button> CoinBtn;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void Continue();
    void NextBtnNewAvatarFunction();
    void EventSelectionLoad();
    void ShowFireWorks();
    void DiffrenceAdd();
    void GivenDoubleReward();
    void ClaimAvatarFunction();

    // Hands out a plain pointer that does not own the object and may be null, so check it and do
    // not keep it.
    engine::GameObject* GetDiamondsCard() const { return DiamondsCard.Get(); }
    engine::GameObject* GetCoinBar() const { return CoinBar.Get(); }
    // A reference to the panel's own list: no copy is made, and it is valid only while the panel
    // lives.
    const std::vector<engine::Ref<engine::GameObject>>& GetKeys() const { return Keys; }
    const std::vector<engine::Ref<engine::GameObject>>& GetkeysFill() const { return keysFill; }

    // The multiplier a double reward applies: the needle's, at least 1.
    static int EffectiveMultiplier(int multipleReward) { return multipleReward < 1 ? 1 : multipleReward; }
    // The avatar offer exists for an even panel count while avatars are left.
    static bool OffersAvatar(int panelCount, int profileNo) { return panelCount % 2 == 0 && profileNo <= 15; }

    const engine::MethodTable& Methods() const override;

private:
    void showScene();
    void CoinBarArrived();
    void ShowPanles();
    void ShowPanles1();
    void DiamondsCardShown();
    void XpGrant();
    void BarStatus();
    void ShowDoubleReward();
    void ShowNoThanks();
    void HideLevelUpBanner();
    void StopTween();
    void LoadLoading2();
    void RefreshCoinText();
    engine::Routine CreditRoutine();
    engine::Routine DoubleRewardRoutine();

    // Never set back, so a fresh offer needs a fresh panel object.
    bool doubleRewardGiven_ = false;  // the reward event may fire twice
    bool avatarClaimed_ = false;
};

}  // namespace game
