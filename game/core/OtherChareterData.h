#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/anim/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ItemsToUnlock.h"
#include "game/core/Points.h"

namespace game {

class DressUp;
class DressUpManager;
class GameManager;
class MatchFinish;
class UIControler;

// The slots the player must have dressed to win: the event's main slot, shoes, earrings,
// necklace, eyes, lips and hair. Points never decide.
bool PlayerWinsByDress(const std::vector<bool>& checks, int mainSlot);

// The results screen: the entrance, the opponent's random outfit, the winner rule, the
// score parade with its staging, the unlock cards and the extra time after a loss.
class OtherChareterData : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using ImageRef = engine::Ref<engine::Image>;
    using TextRef = engine::Ref<engine::Text>;

    engine::Ref<GameManager> gamecontroler;
    engine::Ref<MatchFinish> matchFinish;  // the controller's finishing side
    std::vector<ObjectRef> OtherCharWareAbles;                // by slot
    std::vector<engine::Ref<DressUp>> OtherCharWareAblesScript;  // by slot
    ObjectRef OtherCharacter, UpBar, LowerBar, InWin, InLose, UnlockCards;
    ImageRef OtherIcon, MyIcon;
    ObjectRef NextbtnMultiEvent, OtherWinnerImg, YouWinningImg, LoseImage, MyPlayerEffect, OpponentPlayerEffect;
    ItemsToUnlock itemsToUnlock;
    ObjectRef longDressCard, FrockCard, ShortDresscard, ShirtDress, earingCard, NacklaceCard;
    ObjectRef MyCharParentObj;
    engine::Ref<engine::AudioSource> tabSound;
    ImageRef OtherFace;  // the opponent's face, follows the skin tone
    std::vector<engine::Sprite> OtherFaces;
    engine::Sprite DefaultLips, DefaultHair, DefaultEye;  // both figures' defaults

    // The waiting panel (the match controller fills it).
    ObjectRef PanelForWait;
    TextRef WaitMin, WaitSec;
    ImageRef WaitOtherIcon, WaitOtherFlag;

    // The parade
    ObjectRef PlyerHand, OpponentHand;
    engine::Vec3 PlyerHandStart{}, OpponentHandStart{};
    ImageRef PlayerHandItem, OpponentHandItem;
    ObjectRef PlayerItemsParticle, opponetItemsParticle;
    TextRef YourTotalScoreText, OponetTotalScoreText;
    std::vector<int> tempObjectToApplyOnOpponent = std::vector<int>(3, 0);

    float tempPointsHolder = 0, tempMycharPointsHolder = 0, tempOponentPointsHolder = 0;
    float tempAnimNoMY = 0, tempAnimNoOpo = 0;
    int randDressNo = 0;
    int ItemsState = 0;
    engine::Sprite tempHairHolder, tempLipsHolder, tempEyesHolder;
    bool isCheckWinOrLoss = true;
    // Once per results: the continue button and LoadChestPanel both lead here.
    bool nextDone = false;

    void OnEnable() override;
    void Start() override;

    void CallCharInGame();
    void SetCharImages();
    void CheckCharecter();
    void NextBtn();
    void SetTagesOnUnlockPanel();
    void UnlockAsSingelITem(int no);
    void UnlockAllItemsImage();
    void LoadChestPanel();
    void NextBtnClicked();
    void GetExtraTime();
    void ShowITems();

    // The parade and the staging
    void PlayerDataWareAble();
    void SetOpponentInWinCondition();
    void SetOpponentInLossCondition();
    void BackPlayerHand();
    void BackOpponentHand();
    void PlayPlayerItemsParitcle();
    void PlayOpponentItemsParitcle();
    void HidePlayerItem();
    void HideOpponentItem();
    void ShowYourScoreTextAnimation();
    void ShowOponentScoreTextAnimation();
    void ShowTotalScoreAnimMy();
    void ShowTotalScoreAnimOponent();
    void checkOponentScore();
    void CheckWinorLose();

    // The unlock key of card `slot` under the current contest event ("" without a picture).
    std::string CardKey(int slot) const;

    const engine::MethodTable& Methods() const override;

private:
    Points* PointsOf() const;
    UIControler* Screen() const;
    DressUpManager* Wardrobe() const;
    void ResetResults();
    void DressOpponentSlot(int slot);
    void ShowCardTier(int slot, const std::string& tag);
    engine::GameObject* Worn(bool player, int slot) const;
    void AddToTotal(bool player, float points, bool countUp);
    engine::Sprite PlayerCarried(int slot) const;
    void PlayerLanded(int slot);
    void PutBackKept(int slot);  // the kept hair, lips or eyes picture back on the player
    void RestorePlayerFigure();
    engine::Routine PlayerFirstStep();
    engine::Routine PlayerItemsLoop();
    engine::Routine OpponentFirstStep();
    engine::Routine OpponentWinLoop();
    engine::Routine OpponentShortParade();
    engine::Routine showTotalPointsAnimPlayer(float totalPoints);
    engine::Routine showTotalPointsAnimOponent(float totalPointsOPo);
    void ResetFigures();
    void ShowCardUnlocked(int slot);
    // A card set up afresh: no mark, its video button, its badge at full size (a card of an
    // earlier results may have been unlocked).
    void ResetCard(int slot);
    void StartParadeStep(bool player, int slot, const engine::Sprite& picture, engine::Vec3 scale, float hideAfter,
                         std::function<void()> landed);
    void ShowWorn(bool player, int slot);
    void Finish();

    bool entered_ = false;  // CallCharInGame ran since the last enable
};

}  // namespace game
