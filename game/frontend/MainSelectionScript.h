#pragma once
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

// The main hub "EventSelection".
class MainSelectionScript : public engine::Behaviour {
public:
    static inline engine::Ref<MainSelectionScript> Instance;
    static inline int EventCount = 0;

    engine::Ref<engine::Text> PlayerName;
    engine::Ref<engine::Image> MyPic;
    engine::Ref<engine::GameObject> ProfilePhotoOnBar;
    std::vector<engine::Sprite> Photos;
    engine::Ref<engine::GameObject> fillbar;
    engine::Ref<engine::GameObject> LevelNoText;
    engine::Ref<engine::Text> CoinsAre;
    std::vector<engine::Ref<engine::AudioSource>> SoundsArray;
    engine::Ref<engine::AudioSource> SwapeSound;
    engine::Ref<engine::GameObject> SoundBtn;
    std::vector<engine::Sprite> soundIcons;  // 0 off, 1 on
    engine::Ref<engine::GameObject> InvitationCard, FlowrCard, CakeDecocard;
    engine::Ref<engine::GameObject> EventUnlockedPanle;
    engine::Ref<engine::GameObject> EventImageShown;
    std::vector<engine::Sprite> EventImageSprites;
    engine::Ref<engine::GameObject> EventsBackBtn, MiniGamePanel;
    // What a card purchase animates.
    engine::Ref<engine::GameObject> EventUnlockParticles, HideLockInvitation, ShowPlayBtnInvitation, HideLockFlowrs,
        ShowPlayBtnFlowrs, HideLockDecoration, ShowPlayBtnDecoration;

    void Start() override;

    void SceneSelection();
    void LoadNextScene();
    void SoundsPlay();
    void soundsclick();
    void YesRateApp();
    void PrivacyPolicy();
    void VisitSite();
    void MoreGames();
    void Home();
    void SetEventNo(int eventNo);
    void EnventsPlay(std::string sceneName);
    void EventNumber(int eventno);
    void SetValue();
    void CloseMiniGamePanel();
    void XpValueFunc();
    void ShowYouCanUnlockEvent();
    void MainSelectionTransitions();

    const engine::MethodTable& Methods() const override;
};

// "{0:00}": at least two digits.
std::string TwoDigits(int value);

// The sprite on the object's image, when it has one.
void SetObjectSprite(const engine::Ref<engine::GameObject>& go, const engine::Sprite& sprite);

// Flips the sound switch and the listener's volume; returns whether sound is now on.
bool ToggleSound();

// The stored experience as a fill (out of 100) and the level number as text.
void ShowExperience(const engine::Ref<engine::GameObject>& fillbar,
                    const engine::Ref<engine::GameObject>& levelNoText);

// Plays one of the first three click sounds.
void PlayClickSound(const std::vector<engine::Ref<engine::AudioSource>>& sounds);

}  // namespace game
