// The finishing side of the match: the review bar, the results' hand-over with the stored
// wins, the bride on the results screen and the free mode's staging and scoring board.
#include "game/core/MatchFinish.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "game/core/AdManager.h"
#include "game/core/DressUpManager.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/OtherChareterData.h"
#include "game/core/ResultsFigures.h"
#include "game/core/StoredCounters.h"
#include "game/core/StoredKeys.h"
#include "game/core/UIControler.h"

namespace game {

using engine::Tweens;

namespace {
void AddInt(std::string_view key, int amount) { AddToStoredCount(key, amount); }

// The animator is enabled first because ShowCharForMultiEvents and AfterWinning switch the
// background's animator off, and a disabled one would not show the state. With rebind set, the
// animated properties return to their defaults before the state starts. A null object or one
// without an Animator is skipped silently, so callers pass unchecked pointers.
void PlayOn(engine::GameObject* go, const char* state, bool rebind = false) {
    auto* a = go ? go->GetComponent<engine::Animator>() : nullptr;
    if (!a) return;
    a->SetEnabled(true);
    if (rebind) a->Rebind();
    a->Play(state);
}
}  // namespace

namespace {
UIControler* ScreenOf(GameManager* gm) { return gm ? gm->uIControler.Get() : nullptr; }
}  // namespace

// Leaves the submitting panel for the chest panel and then stores the result. A loss stores
// nothing. With a MyStyleScoreValue of 40, a contest win adds 1 to TotalWins and 40 to
// TotalRatings, while a free-mode win adds just the 40.
void MatchFinish::NextbtnClicked() {
    GameManager* gm = gameManager.Get();
    if (gm) gm->SoundsPlay();
    if (UIControler* ui = ScreenOf(gm)) {
        SetShown(ui->SubmittingPanel.Get(), false);
        ui->ChestPanelShow();
    }
    engine().resources().UnloadUnusedAssets();
    if (!GameConstants::winner) return;
    if (!GameConstants::FreeMode) AddInt(keys::TotalWins, 1);
    AddInt(keys::TotalRatings, gm ? gm->MyStyleScoreValue : 0);
}

// Moves the wardrobe's own character object to the results screen rather than copying it, so it
// leaves its former parent. If the bride or the parent is absent, nothing is moved and an error is
// logged.
void MatchFinish::ShowCharcterForPoints() {
    GameManager* gm = gameManager.Get();
    DressUpManager* w = gm ? gm->dressUpManager.Get() : nullptr;
    engine::GameObject* parent = otherChareterData ? otherChareterData->MyCharParentObj.Get() : nullptr;
    engine::GameObject* bride = w ? w->Character() : nullptr;
    if (!bride || !parent) return engine::Log::Error("The results screen has no place for the bride");
    // Passing false keeps the local values instead of the world placement, and the position and
    // scale that follow are relative to the new parent. Setting them before the reparenting would
    // measure them against the old one.
    bride->SetParent(parent, false);
    bride->SetLocalPosition({-179, 26.9f, 0.4f});
    bride->SetSiblingIndex(3);
    parent->SetSiblingIndex(4);
    bride->SetLocalScale({0.65f, 0.65f, 1});
}

// Works on MainCharacter, whereas ShowCharcterForPoints asks the wardrobe for its character. The
// background's animator is stopped before the null checks, so that happens even when there is no
// bride to place.
void MatchFinish::ShowCharForMultiEvents() {
    GameManager* gm = gameManager.Get();
    engine::GameObject* parent = otherChareterData ? otherChareterData->MyCharParentObj.Get() : nullptr;
    DressUpManager* w = gm ? gm->dressUpManager.Get() : nullptr;
    if (engine::GameObject* bg = w ? w->GetBg() : nullptr)
        if (auto* a = bg->GetComponent<engine::Animator>()) a->SetEnabled(false);
    engine::GameObject* bride = gm ? gm->MainCharacter.Get() : nullptr;
    if (!bride || !parent) return;
    bride->SetParent(parent, false);
    parent->SetSiblingIndex(4);
    bride->SetLocalScale({0.65f, 0.65f, 0});
    bride->SetLocalPosition({-179, 26.9f, 0});
}

void MatchFinish::PreviewBarShow() {
    UIControler* ui = ScreenOf(gameManager.Get());
    if (!ui) return;
    // Only a contest match turns on the timer and the multiply icon; free mode leaves both as they
    // are.
    if (!GameConstants::FreeMode) {
        SetShown(ui->ScreenTimer.Get(), true);
        SetShown(ui->MultiplyScreenICon.Get(), true);
    }
    SetShown(ui->TakePhotoPanel.Get(), false);
    SetShown(ui->ReviewActionCanvas.Get(), true);
}

void MatchFinish::BackBtnClicked() {
    GameManager* gm = gameManager.Get();
    if (gm) gm->SoundsPlay();
    if (UIControler* ui = ScreenOf(gm)) ui->SetBackBtnUi();
    // Resumes what OkBtnClickCameraOn stops: going back to dressing starts the ad timing again,
    // confirming the review halts it.
    if (AdManager* ads = AdManager::instance.Get()) ads->StartTime();
    Invoke("DestroyReviewBar", 1);
}

// Runs one second after the back button and returns the player to the stage that was left.
// DressGridCheck decides which: true rebuilds the dress-up grid, false the make-up one. The review
// canvas is hidden in both cases.
void MatchFinish::DestroyReviewBar() {
    GameManager* gm = gameManager.Get();
    if (UIControler* ui = ScreenOf(gm)) SetShown(ui->ReviewActionCanvas.Get(), false);
    if (!gm) return;
    if (gm->DressGridCheck) {
        // Cleared before the spawn call, so FirstTimeSpawnDressUp runs with the flag already
        // false.
        gm->isFirstTime = false;
        gm->FirstTimeSpawnDressUp();
    } else {
        gm->Makeupcheck = true;
        gm->DressGridCheck = false;
        gm->makePrefabMakeUp();
    }
}

// Confirms the review and splits by mode. Free mode waits 0.7 seconds and continues in
// CameraZoomingOfchar, which chooses the staging and plays the confetti. A contest plays the
// confetti at once and opens the grid through ShowSamiGrid after the same 0.7 seconds. Both paths
// then zoom the background out and slide the item grid back.
void MatchFinish::OkBtnClickCameraOn() {
    GameManager* gm = gameManager.Get();
    if (AdManager* ads = AdManager::instance.Get()) ads->StopTime();
    UIControler* ui = ScreenOf(gm);
    if (GameConstants::FreeMode) {
        if (ui) ui->AnimateBackScreen();
        if (ui) SetShown(ui->submitBtn.Get(), false);
        Invoke("CameraZoomingOfchar", 0.7);
        // NextLevel is itself the preference key, and storing 1 under it marks that level. An
        // empty name means there is no entry to write.
        if (gm && !gm->NextLevel.empty()) engine::Prefs::SetInt(gm->NextLevel, 1);
    } else {
        ShowAfterPreviewInMultiMode();
        SoundParticlePlayAfterEffect();
    }
    DressUpManager* w = gm ? gm->dressUpManager.Get() : nullptr;
    PlayOn(w ? w->GetBg() : nullptr, "BgZoomOut");
    if (ui && ui->MakeUpIItem) PlayOn(ui->MakeUpIItem->parent(), "MainGridBack", true);
}

void MatchFinish::ShowAfterPreviewInMultiMode() {
    GameManager* gm = gameManager.Get();
    UIControler* ui = ScreenOf(gm);
    DressUpManager* w = gm ? gm->dressUpManager.Get() : nullptr;
    engine::GameObject* bg = w ? w->GetBg() : nullptr;
    if (auto* image = bg ? bg->GetComponent<engine::Image>() : nullptr) image->SetEnabled(true);
    if (ui) ui->AnimateBackScreen();
    // Goes through this class's ShowSamiGrid, not straight to the screen controller, so the submit
    // check there applies when the delay ends.
    Invoke("ShowSamiGrid", 0.7);
    PlayOn(bg, "BgZoomOut");
}

void MatchFinish::SoundParticlePlayAfterEffect() {
    if (confettiParticle) confettiParticle->Play();
    GameManager* gm = gameManager.Get();
    if (!gm) return;
    if (gm->ConfettiSound) gm->ConfettiSound->Play();
}

// Free mode's staging after the confirm. With a main dress on, the full figure is shown and the
// grid follows 3 seconds later, about 3.7 seconds after the confirm. Without one there is no
// figure animation to wait for, so the grid opens immediately, at about 0.7 seconds.
void MatchFinish::CameraZoomingOfchar() {
    GameManager* gm = gameManager.Get();
    UIControler* ui = ScreenOf(gm);
    if (ui) {
        SetShown(ui->CoinsPanel.Get(), false);
        SetShown(ui->Homebtn.Get(), false);
    }
    DressUpManager* w = gm ? gm->dressUpManager.Get() : nullptr;
    bool mainDress = false;
    // One applied slot among 0, 1 and 2 is enough; these are the same slot numbers that
    // isThatDressupApplyed takes elsewhere. Without a wardrobe the result stays false and the
    // short path runs.
    for (int slot : {0, 1, 2})
        if (w && w->isThatDressupApplyed(slot)) mainDress = true;
    engine::GameObject* bg = w ? w->GetBg() : nullptr;
    if (mainDress) {
        if (auto* image = bg ? bg->GetComponent<engine::Image>() : nullptr) image->SetEnabled(true);
        PlayOn(bg, "BgZoomOut");
        if (gm) PlayOn(gm->DressUpObj.Get(), "FullCharShow", true);
        if (ui) SetShown(ui->submitBtn.Get(), false);
        // ScoringBoardOn may run within these 3 seconds. It sets SubmitTrue, and the delayed
        // ShowSamiGrid then returns without opening the grid.
        Invoke("ShowSamiGrid", 3);
        SoundParticlePlayAfterEffect();
        return;
    }
    SoundParticlePlayAfterEffect();
    if (!ui) return;
    SetShown(ui->submitBtn.Get(), false);
    ui->ShowSamiGrid();
    SetShown(ui->CoinsPanel.Get(), false);
    SetShown(ui->Homebtn.Get(), false);
    PlayOn(bg, "BgZoomOut");
}

void MatchFinish::DoneBtn() {
    GameManager* gm = gameManager.Get();
    if (gm) gm->SoundsPlay();
    GameConstants::Scoring = 0;
    UIControler* ui = ScreenOf(gm);
    if (ui) SetShown(ui->CoinsPanel.Get(), true);
    DressUpManager* w = gm ? gm->dressUpManager.Get() : nullptr;
    PlayOn(w ? w->GetBg() : nullptr, "BgZoomOut");
    Invoke("ScoringBoardOn", 1.2);
}

void MatchFinish::ScoringBoardOn() {
    GameManager* gm = gameManager.Get();
    UIControler* ui = ScreenOf(gm);
    if (ui) {
        SetShown(ui->CoinsPanel.Get(), false);
        SetShown(ui->Homebtn.Get(), false);
    }
    // This per-match flag and the static SubmitIsTrue are raised together. ShowSamiGrid reads this
    // one to refuse a late opening of the grid.
    if (gm) gm->SubmitTrue = true;
    StartCoroutine(Scoring());
    Invoke("HideReviewBarLater", 0.5);
    GameConstants::SubmitIsTrue = true;
    if (ui) PlayOn(ui->ReviewActionCanvas.Get(), "backPreview");
    DressUpManager* w = gm ? gm->dressUpManager.Get() : nullptr;
    PlayOn(w ? w->GetBg() : nullptr, "BgZoomOut");
}

void MatchFinish::HideReviewBarLater() {
    if (UIControler* ui = ScreenOf(gameManager.Get())) SetShown(ui->ReviewActionCanvas.Get(), false);
}

engine::Routine MatchFinish::Scoring() {
    co_await engine::WaitForSeconds{0.01};
    // Scheduled before the draw, yet it sees the finished score: the loop below never suspends, so
    // Score1 has its final value before the routine hands control back.
    Invoke("FailedPanelOn", 0.01);
    GameManager* gm = gameManager.Get();
    if (!gm) co_return;
    // The count is not reset within the scene, so a later board keeps the same score.
    while (gm->countscoring < 20) {
        ++gm->countscoring;
        // Each pass overwrites the last, so of the twenty draws just the final one counts. They
        // are not added up.
        gm->Score1 = engine().random().Range(10, 18);
    }
    // Written even when the loop is skipped, because DoneBtn has set Scoring back to 0 and a later
    // board needs the kept Score1 published again.
    GameConstants::Scoring = gm->Score1;
}

// Opens the board and pays its score out as coins, so it has to run after Scoring has set Score1.
// A score of 14 raises EarnedCoins by 14; without a GameManager the amount is 0.
void MatchFinish::FailedPanelOn() {
    GameManager* gm = gameManager.Get();
    if (UIControler* ui = ScreenOf(gm)) SetShown(ui->FailedPanel.Get(), true);
    AddInt(keys::EarnedCoins, gm ? gm->Score1 : 0);
}

// Clears the score as DoneBtn does but schedules no scoring board.
void MatchFinish::DoneMyChar() {
    GameManager* gm = gameManager.Get();
    if (gm) gm->SoundsPlay();
    if (UIControler* ui = ScreenOf(gm)) SetShown(ui->CoinsPanel.Get(), false);
    GameConstants::Scoring = 0;
}

// Closes a free-mode round: the chest panel opens, the bride is destroyed and the style score goes
// into the free-mode total, which is kept apart from the TotalRatings that NextbtnClicked feeds.
void MatchFinish::CongratesPanelOn() {
    GameManager* gm = gameManager.Get();
    if (UIControler* ui = ScreenOf(gm)) ui->ChestPanelShow();
    engine::Log::Debug("Showing Chest panel");
    if (gm && gm->MainCharacter) engine().Destroy(gm->MainCharacter.Get());
    engine().resources().UnloadUnusedAssets();
    AddInt(keys::TotalFreeModeRatings, gm ? gm->StyleScore : 0);
    // The pop-up flag is the reverse of one stored value: MultiStarvane at 1 stores 0, and any
    // other value stores 1.
    engine::Prefs::SetInt(keys::PopUpTrue, engine::Prefs::GetInt(keys::MultiStarvane) != 1 ? 1 : 0);
}

void MatchFinish::OtherCharacterGettingReady() {
    GameManager* gm = gameManager.Get();
    if (gm) gm->TaskPlay();
    engine::Log::Error("Getting  Other Ch Ready");
    if (gm) gm->isChestPanelApper = true;
    engine::GameObject* other = otherChareterData ? otherChareterData->OtherCharacter.Get() : nullptr;
    if (!other) return;
    other->SetActive(true);
    // The opponent slides in for half a second and the bride follows one second after that, about
    // 1.5 seconds from the call. isComeAfterLose is read when the slide ends, not when it starts,
    // so a change made in between still counts.
    Tweens::LocalMove(*other, {166, 0, 0}, 0.5f).OnComplete([this] {
        if (!GameConstants::isComeAfterLose) Invoke("ShowCharcterForPoints", 1);
    });
}

// The first step of the winner sequence. The image appears at once, AfterWinning follows after 2
// seconds, and its slides end 2.2 seconds later, so the next button comes about 4.2 seconds after
// this call.
void MatchFinish::WinnnigImageTrue() {
    if (otherChareterData) SetShown(otherChareterData->OtherWinnerImg.Get(), true);
    Invoke("AfterWinning", 2);
}

void MatchFinish::AfterWinning() {
    engine::Log::Debug("AfterWining");
    engine::Log::Debug("Winingfalse");
    SoundParticlePlayAfterEffect();
    GameManager* gm = gameManager.Get();
    DressUpManager* w = gm ? gm->dressUpManager.Get() : nullptr;
    // The background's animator is stopped before the characters move, so it no longer drives
    // anything under the background while the tweens run.
    if (engine::GameObject* bg = w ? w->GetBg() : nullptr)
        if (auto* a = bg->GetComponent<engine::Animator>()) a->SetEnabled(false);
    // The bride leaves far to the left while the opponent takes the centre. Both tweens use the
    // same 1.5 second delay and 0.7 second length, and should be changed together to stay in step.
    if (gm && gm->MainCharacter)
        Tweens::LocalMove(*gm->MainCharacter, {-2007, 14, 0}, 0.7f).SetEase(engine::Ease::Linear).SetDelay(1.5f);
    engine::GameObject* other = otherChareterData ? otherChareterData->OtherCharacter.Get() : nullptr;
    if (!other) return;
    // The next button hangs on the end of this tween, so it cannot be pressed while the characters
    // are still moving.
    Tweens::LocalMove(*other, {0, 14, 0}, 0.7f).SetEase(engine::Ease::Linear).SetDelay(1.5f).OnComplete([this] {
        if (otherChareterData) SetShown(otherChareterData->NextbtnMultiEvent.Get(), true);
    });
}

void MatchFinish::ShowDiamondsPanel() {
    if (UIControler* ui = ScreenOf(gameManager.Get())) ui->AnimateBackScreen();
    // The target differs from this method only in the case of its letters. The exact spelling
    // matters, since the other one would schedule this method again.
    Invoke("Showdiamondspanel", 0.1);
}

void MatchFinish::Showdiamondspanel() {
    if (UIControler* ui = ScreenOf(gameManager.Get())) SetShown(ui->CoinsBarNeedMoreCoinsPanel.Get(), true);
}

void MatchFinish::Hidediamondspanel() {
    GameManager* gm = gameManager.Get();
    if (UIControler* ui = ScreenOf(gm)) SetShown(ui->CoinsBarNeedMoreCoinsPanel.Get(), false);
    if (gm) gm->ChakingTimesFunctionality();
}

// The flag is checked at the moment of the call, so a back button already clicked keeps the panel
// from opening.
void MatchFinish::ShowBackPanel() {
    if (UIControler* ui = ScreenOf(gameManager.Get()); ui && !GameConstants::isBackBtnClicked)
        SetShown(ui->BackPanel.Get(), true);
}

// The delayed entry to the grid, used by both modes. A contest match passes whatever SubmitTrue
// says; the refusal applies to free mode alone.
void MatchFinish::ShowSamiGrid() {
    GameManager* gm = gameManager.Get();
    // A free-mode zoom that ends after the scoring has begun must not reopen the review.
    if (GameConstants::FreeMode && gm && gm->SubmitTrue) return;
    if (UIControler* ui = ScreenOf(gm)) ui->ShowSamiGrid();
}

void MatchFinish::AnimateBackScreen() {
    if (UIControler* ui = ScreenOf(gameManager.Get())) ui->AnimateBackScreen();
}

void MatchFinish::ShareScreen() {
    if (GameManager* gm = gameManager.Get()) gm->SoundsPlay();
}

// Maps names to methods for calls made by string. The names this class gives to Invoke appear here
// in the same spelling, odd ones included, so a rename has to change the key, the method and the
// Invoke calls together. The table is built on the first call and shared by all instances.
const engine::MethodTable& MatchFinish::Methods() const {
    static const engine::MethodTableOf<MatchFinish> table{
        {"NextbtnClicked", &MatchFinish::NextbtnClicked},
        {"ShowCharcterForPoints", &MatchFinish::ShowCharcterForPoints},
        {"ShowCharForMultiEvents", &MatchFinish::ShowCharForMultiEvents},
        {"PreviewBarShow", &MatchFinish::PreviewBarShow},
        {"BackBtnClicked", &MatchFinish::BackBtnClicked},
        {"DestroyReviewBar", &MatchFinish::DestroyReviewBar},
        {"OkBtnClickCameraOn", &MatchFinish::OkBtnClickCameraOn},
        {"ShowAfterPreviewInMultiMode", &MatchFinish::ShowAfterPreviewInMultiMode},
        {"SoundParticlePlayAfterEffect", &MatchFinish::SoundParticlePlayAfterEffect},
        {"CameraZoomingOfchar", &MatchFinish::CameraZoomingOfchar},
        {"DoneBtn", &MatchFinish::DoneBtn},
        {"ScoringBoardOn", &MatchFinish::ScoringBoardOn},
        {"HideReviewBarLater", &MatchFinish::HideReviewBarLater},
        {"FailedPanelOn", &MatchFinish::FailedPanelOn},
        {"DoneMyChar", &MatchFinish::DoneMyChar},
        {"CongratesPanelOn", &MatchFinish::CongratesPanelOn},
        {"OtherCharacterGettingReady", &MatchFinish::OtherCharacterGettingReady},
        {"WinnnigImageTrue", &MatchFinish::WinnnigImageTrue},
        {"AfterWinning", &MatchFinish::AfterWinning},
        {"ShowDiamondsPanel", &MatchFinish::ShowDiamondsPanel},
        {"Showdiamondspanel", &MatchFinish::Showdiamondspanel},
        {"Hidediamondspanel", &MatchFinish::Hidediamondspanel},
        {"ShowBackPanel", &MatchFinish::ShowBackPanel},
        {"ShowSamiGrid", &MatchFinish::ShowSamiGrid},
        {"AnimateBackScreen", &MatchFinish::AnimateBackScreen},
        {"ShareScreen", &MatchFinish::ShareScreen},
        {"CrossScreenShot", &MatchFinish::CrossScreenShot},
        {"GoForSS", &MatchFinish::GoForSS},
        {"PicTake", &MatchFinish::PicTake},
        {"ShareAutoImage", &MatchFinish::ShareAutoImage},
        {"ShowScoreAddingAnim", &MatchFinish::ShowScoreAddingAnim},
    };
    return table;
}

}  // namespace game
