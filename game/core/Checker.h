#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/AudioSource.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

class DressUpManager;
class GameManager;
class LevelLockScript;
class UIControler;

// The contest scene's locator: behaviours reach the match controller, the screen and the
// wardrobe through Checker::instance. It also dispatches the coin-lock panel's buttons to
// the lock whose panel was opened last.
class Checker : public engine::Behaviour {
public:
    static inline engine::Ref<Checker> instance;

    engine::Ref<engine::Camera> cam;
    engine::Ref<GameManager> gameManager;
    engine::Ref<UIControler> uIControler;
    engine::Ref<DressUpManager> dressUpManager;
    engine::Ref<LevelLockScript> lock_script;

    void Awake() override;

    // The coin-lock panel: buy and close.
    void onclick();
    void crossbtn();
    // The invitation card's: buy, and the close of both lock panels.
    void Onclick5();
    void InvetationCrossBtns();
    // The bouquet's: buy, the open again, and the close of both lock panels.
    void onclick1();
    void Onclick1();
    void BoquetCrossBtns();
    // The cake's: buy, and the close of both lock panels.
    void Onclick4();
    void CakeCrossBtns();

    // To the match controller
    engine::GameObject* GetDressItem() const;
    engine::GameObject* GetRequiredItem(int myDress);
    engine::GameObject* GetDressUpObj() const;
    void GetCallIconCouroutin();
    void GetDescriptionCross();
    engine::Image* myPohoto() const;
    engine::AudioSource* GetCameraSound() const;
    engine::Vec3 fetchis_old_position() const;
    void Setfetchis_old_position(engine::Vec3 p);
    bool fetchWinner() const;
    void SetfetchWinner(bool w);
    bool fetchTimesUpPanelShow() const;
    void SetfetchTimesUpPanelShow(bool shown);
    int Fetchminute() const;
    void SetFetchminute(int m);
    int Fetchsecond() const;
    void SetFetchsecond(int s);

    // To the contest screen
    engine::GameObject* GetSubmitBtn() const;
    engine::GameObject* GetItemsUnlockPanleOnCoins() const;
    engine::GameObject* GetNeedMoreCoinsPanel() const;
    engine::GameObject* GetSubmittingPanel() const;
    engine::GameObject* GetPanelForCapture() const;
    engine::Image* GetCaptureImage() const;
    engine::GameObject* GetDressUpitemOnClickVedioUnlock() const;
    engine::Text* GetBuyValueToShow() const;
    engine::GameObject* coinBarPos() const;
    void SetcoinBarPos(engine::GameObject* target);
    engine::Image* myDefaultPhoto() const;
    const std::vector<engine::Sprite>* myprofilePhoto() const;
    engine::Image* icon() const;
    engine::Text* id() const;
    engine::GameObject* GetDressGridContent() const;
    engine::GameObject* GetMakeUpGridContent() const;
    void ShowHeartDetectionAnim();
    void GetsetDataForLockedObect(int num);

    // To the wardrobe: ends a locked-item preview.
    void CloseGridBtn();

    const engine::MethodTable& Methods() const override;
};

}  // namespace game
