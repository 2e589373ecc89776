#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/AudioSource.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/core/GameAppmatricadata.h"
#include "game/minigames/DecorationGames.h"

namespace game {

// What the three decoration scenes share: the sounds, the coin text, the in-play ads, the
// Next button's growth and shrink, the grid slides, the scroll steps, the exit and the
// completion. Each game derives its controller and gives its own steps and items; the
// coin and video locks act on a game through this surface.
class DecorationController : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    explicit DecorationController(const DecorationGame& game) : game_(game) {}

    int EffectCount = 0;
    std::vector<engine::Ref<engine::AudioSource>> EffectSounds, ClickSounds;
    engine::Ref<engine::AudioSource> BtnClick, CelebrationSound;
    std::vector<engine::Ref<engine::ParticleSystem>> gameplay1Particles;
    ObjectRef FinalParticles;
    engine::Ref<engine::Text> CoinsText;
    ObjectRef ExitPanelBackBtn, ItemsUnlockPanleOnCoins, ItemsUnlockPanleOnVedioBtn, GamesDetector, CoinBarPos,
        adsmanager;

    // The references every game's scene sets; each game adds its own.
    engine::RequiredRefList SharedRequiredRefs() const;

    // Under the names each game gives them.
    virtual engine::GameObject* NextButtonObject() const = 0;
    virtual engine::GameObject* NeedMoreCoinsPanelObject() const = 0;
    virtual engine::GameObject* LevelCompletePanelObject() const = 0;
    // Ends a locked-item preview: the open step's choice again, or its layer hidden.
    virtual void CloseGridFuntion() = 0;

    void OnEnable() override;
    void Update() override;

    void AdShow();
    void SoundPlayFunction();
    void GoExitPanel();
    void StayBtn_Pressed();
    void Back();
    void ShowHeartDetectionAnim();
    void sceneName();

    const DecorationGame& game() const { return game_; }
    // The controller the open scene's locks act on, whichever game it is.
    static DecorationController* Current();

    // The shared completion step: "GameplayCount" never goes down.
    static void StoreGameplayCount(int value);

    const engine::MethodTable& Methods() const override;

protected:
    // The first grid in, the coin text, the "AdShow" call.
    void BeginVisit(engine::GameObject* firstGrid);
    // Next's shared part: the last step's completion, then the shrink and the count.
    // Returns false for a press that is ignored (during the previous press's shrink).
    bool AcceptNextPress();
    void CompleteLevel(engine::GameObject* mainObject);
    // `click`: the press plays BtnClick (a game whose steps choose their own sound says no).
    void AfterNextPress(int& nextCount, bool click = true);
    void SlideGrid(engine::GameObject* grid, float y, std::string_view ease);
    // Moves `content` by dx on local x when the test holds before the move.
    void ScrollContent(engine::GameObject* content, float dx, bool allowed);
    void GrowNextWhenShrunk();
    // Grows Next to `scale` over `time` whatever it shows now (a press's shrink ends).
    void GrowNext(float scale = 1.2f, float time = 1);
    void PlayRandomParticle();
    void Report(GameAppmatricadata::levelState state);
    void ShowCoins();
    void PlayOne(const std::vector<engine::Ref<engine::AudioSource>>& clips);

    static inline engine::Ref<DecorationController> current_;

private:
    const DecorationGame& game_;
    bool leaving_ = false;
    bool nextShrinking_ = false;
    int shownCoins_ = -1;
    std::string shownText_;
};

}  // namespace game
