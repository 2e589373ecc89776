#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/ParticleSystem.h"
#include "game/core/WardrobePreview.h"

namespace game {

class DressUp;
class GameManager;
class UIControler;

// Holds the item families by wardrobe slot and the bride's shared objects, and passes the
// families' requests on to the contest screen and the match controller.
class DressUpManager : public engine::Behaviour {
public:
    engine::Ref<GameManager> gamecontroler;
    engine::Ref<UIControler> uIControler;
    engine::Ref<engine::GameObject> character;
    engine::Ref<engine::GameObject> DefaultDress;
    std::vector<engine::Ref<DressUp>> DressUpHolder;  // by wardrobe slot
    engine::Ref<engine::GameObject> Hair, lips, eyes;
    engine::Ref<engine::GameObject> DressParticle, shurgParticle, BagParticle, ShoesParticles, BangelAndMehndiParticles,
        MakeUpParticle, EaringParticle, BindiAndMathaPatiParticle, commonScoreParticle, HotScoreParticle,
        PremiumScoreParticle;
    engine::Ref<engine::ParticleSystem> scoreParticle;
    int dresss = 0;
    int tempTargetno = 0;  // the last valid slot given to the clamped look-ups

    engine::GameObject* GetRequiredTargetItem(int dress);
    DressUp* GetRequiredTargetType(int dress);
    engine::GameObject* GetTarget(int num) const;
    bool isThatDressupApplyed(int num) const;
    bool SetFalseAnyDressUpItem(int num);
    bool SetTrueAnyDressUpItem(int num);
    int SetNegitiveValue(int num);
    engine::GameObject* GetBg() { return GetRequiredTargetItem(11); }
    engine::GameObject* GetBag() { return GetRequiredTargetItem(9); }
    engine::GameObject* Character() const { return character.Get(); }

    void PlayParticle(engine::GameObject* effect);
    void PlayPS(engine::ParticleSystem* ps);

    void CloseGridBtn();
    void crossbtnDressUp();

    engine::GameObject* clickedObjForScore();
    void SetclickedObjForScore(engine::GameObject* obj);
    engine::GameObject* clickedObj() { return clickedObjForScore(); }
    void SetclickedObj(engine::GameObject* obj) { SetclickedObjForScore(obj); }

    // To the contest screen.
    void SetSelectedGlow(int num);
    void setTages(int num);
    engine::GameObject* setCurrentGlow(int num);
    void DellGlows();
    void SetOnGridTotal();
    void setMainBtns();
    void ItemsUnlockPanleOnCoinsBack();
    void MakeUpitemOnClickVedioUnlockBack();
    engine::GameObject* GetNeedMoreCoinsPanel();
    // To the match controller.
    void TaskPlay();
    void SoundsPlay();
    bool MakeUpCheacker();

    // An item press is about to apply: a locked one starts (or continues) a preview, whose
    // cancel puts back what was committed before it; any other ends it.
    void NoteItemPress();
    bool previewHeld() const { return preview_.held; }

    const engine::MethodTable& Methods() const override;

private:
    DressUp* Family(int slot, const char* what) const;
    WardrobePreview preview_;
};

}  // namespace game
