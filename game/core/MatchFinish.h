#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/anim/ParticleSystem.h"

namespace game {

class GameManager;
class OtherChareterData;

// The finishing side of the match controller (it sits beside GameManager and works on its
// fields): the review bar, the hand-over from the results to the reward panel with the
// stored wins, the bride on the results screen, the free-mode staging and scoring board.
class MatchFinish : public engine::Behaviour {
public:
    engine::Ref<GameManager> gameManager;
    engine::Ref<OtherChareterData> otherChareterData;
    engine::Ref<engine::ParticleSystem> confettiParticle;  // the finish effect (scene-set)

    void NextbtnClicked();
    void ShowCharcterForPoints();
    void ShowCharForMultiEvents();
    void PreviewBarShow();
    void BackBtnClicked();
    void DestroyReviewBar();
    void OkBtnClickCameraOn();
    void ShowAfterPreviewInMultiMode();
    void SoundParticlePlayAfterEffect();
    void CameraZoomingOfchar();
    void DoneBtn();
    void ScoringBoardOn();
    void FailedPanelOn();
    void DoneMyChar();
    void CongratesPanelOn();
    void OtherCharacterGettingReady();
    void WinnnigImageTrue();
    void AfterWinning();
    void ShowDiamondsPanel();
    void Showdiamondspanel();
    void Hidediamondspanel();
    void ShowBackPanel();
    void ShowSamiGrid();
    void AnimateBackScreen();
    void ShareScreen();
    void CrossScreenShot() { ShareScreen(); }
    void GoForSS() {}
    void PicTake() {}
    void ShareAutoImage() {}
    void ShowScoreAddingAnim() {}

    engine::RequiredRefList RequiredRefs() const override {
        return {{"gameManager", gameManager}, {"otherChareterData", otherChareterData}, {"confettiParticle", confettiParticle}};
    }
    const engine::MethodTable& Methods() const override;

    void HideReviewBarLater();

private:
    engine::Routine Scoring();
};

}  // namespace game
