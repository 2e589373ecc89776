// Submitting the contest match: the two dressed tests, the submit-early question, the wait
// for the opponent and the hand-off to the results.
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "game/core/AdManager.h"
#include "game/core/DressUpManager.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/RefHelpers.h"
#include "game/core/UIControler.h"
#include "game/core/myDress.h"

namespace game {

namespace {
void PlayRebound(engine::GameObject* go, const char* state) {
    auto* a = go ? go->GetComponent<engine::Animator>() : nullptr;
    if (!a) return;
    a->Rebind();
    a->Play(state);
}
}  // namespace

// The strict test, used while the clock still runs. A long dress, frock or short frock is enough
// alone, but a suit needs a skirt: Suit without Skirt gives false, both together give true. No
// wardrobe counts as undressed.
bool GameManager::IsDressedForSubmit() const {
    if (!dressUpManager) return false;
    const DressUpManager& w = *dressUpManager;
    return w.isThatDressupApplyed(Slot(myDress::LongDress)) || w.isThatDressupApplyed(Slot(myDress::Frock)) ||
           w.isThatDressupApplyed(Slot(myDress::ShortFrock)) ||
           (w.isThatDressupApplyed(Slot(myDress::Suit)) && w.isThatDressupApplyed(Slot(myDress::Skirt)));
}

bool GameManager::IsDressedAfterTime() const {
    if (!dressUpManager) return false;
    const DressUpManager& w = *dressUpManager;
    // Once the time is over a suit alone passes.
    for (myDress d : {myDress::LongDress, myDress::Suit, myDress::Frock, myDress::ShortFrock})
        if (w.isThatDressupApplyed(Slot(d))) return true;
    return false;
}

// The order of the checks matters. A free-mode match without clocks branches off first, then an
// expired clock skips both the strict clothing test and the question. Only a running match is
// tested for clothes and then asked whether to submit early.
void GameManager::Submitbtnclick() {
    if (GameConstants::FreeMode && !clocksStarted_) return SubmitFreeMode();
    SoundsPlay();
    if (uIControler) {
        Show(uIControler->submitBtn, false);
        uIControler->HideReviewBar();
    }
    if (MatchTimeIsOver(minute, second)) return SubmitPanelActive();
    if (uIControler) Show(uIControler->CoinsPanel, false);
    if (!IsDressedForSubmit()) return Show(UndressedPanel, true);
    // SubmittedPanelFunction turns back while this flag is set, so it must be cleared before any
    // path that can reach the results.
    Undressed = false;
    engine::Log::Debug("oponentTime{}", oppotime);
    // Time left for the opponent brings up the question instead of a submit: 12 asks, 0 goes
    // straight on.
    if (oppotime > 0) {
        if (uIControler) Show(uIControler->WantToSubmitPanelBeforeTime, true);
        return;
    }
    SubmitPanelActive();
}

// A free-mode match without the versus intro has no clock and no opponent to wait for: a
// dressed bride goes to the review bar, whose confirm leads to the scoring board.
void GameManager::SubmitFreeMode() {
    SoundsPlay();
    if (!uIControler) return;
    UIControler& ui = *uIControler;
    Show(ui.submitBtn, false);
    ui.HideReviewBar();
    Show(ui.CoinsPanel, false);
    if (!IsDressedForSubmit()) return Show(UndressedPanel, true);
    Undressed = false;
    ui.AnimateBackScreen();
    ui.PreviewBarShow();
}

// Undoes the pair of flags that SubmitPanelActive raises. They have to change together, since one
// belongs to this object and the other is global.
void GameManager::ClearSubmit() {
    SubmitTrue = false;
    GameConstants::SubmitIsTrue = false;
}

// Commits the submit: it raises both flags, handles the ad, swaps the panels and slides the grids
// back, then picks one of four outcomes. These are an expired clock, AlreadyGetTime, Othercheck,
// or waiting for the opponent, tested in that order. Each of them ends in ShowResultIcons.
void GameManager::SubmitPanelActive() {
    SubmitTrue = true;
    GameConstants::SubmitIsTrue = true;
    if (uIControler) Show(uIControler->TimesUpPanel, false);
    SoundsPlay();
    if (AdManager* ads = AdManager::instance.Get()) {
        ads->ShowInterstitial("JudgeScene_Ad");
        ads->StopTime();
    }
    CanvasSubmitPnaelFun();
    if (uIControler) {
        for (engine::GameObject* bar : {uIControler->DressItem.Get(), uIControler->MakeUpIItem.Get()})
            PlayRebound(bar ? bar->parent() : nullptr, "MainGridBack");
        PlayRebound(uIControler->DressUpScroller.Get(), "GridBack");
        PlayRebound(uIControler->MakeUpScroller.Get(), "GridBack");
    }

    if (MatchTimeIsOver(minute, second)) {
        // The looser test applies here, so a suit without a skirt reaches the results although
        // Submitbtnclick would have refused it earlier.
        if (IsDressedAfterTime()) {
            Undressed = false;
            SubmittedPanelFunction();
        } else if (TimesUpPanelShow && Undressed) {
            if (uIControler) Show(uIControler->SubmittingPanel, false);
            if (uIControler) Show(uIControler->FailedPopUpAfterTime, true);
        } else {
            Show(UndressedPanel, true);
            // Left set, the submit would keep the time's-up panel from ending the match.
            ClearSubmit();
        }
    } else if (AlreadyGetTime) {
        if (IsDressedAfterTime()) {
            Undressed = false;
            SubmittedPanelFunction();
        } else {
            Show(UndressedPanel, true);
            if (uIControler) Show(uIControler->SubmittingPanel, false);
        }
    } else if (Othercheck) {
        // No clothing test is made in this branch. It relies on Undressed having been cleared
        // beforehand, as Submitbtnclick does; otherwise SubmittedPanelFunction shows the undressed
        // panel.
        ShowWaitingPanel(false);
        SubmittedPanelFunction();
        ShowClock(false);
        if (uIControler) Show(uIControler->SceneOtherIcon, false);
    } else {
        ShowWaitingPanel(true);
        if (uIControler && uIControler->WaitLoading) {
            uIControler->WaitLoading->SetActive(true);
            if (auto* a = uIControler->WaitLoading->GetComponent<engine::Animator>()) a->SetEnabled(true);
        }
        ShowClock(false);
        if (uIControler) Show(uIControler->SceneOtherIcon, false);
        // Shortens a long wait once the player has finished: an oppotime of 40 is replaced by a
        // small draw starting from 3, while 6 or less is left to run out as it is.
        if (oppotime > 6) oppotime = engine().random().Range(3, 5 + 1);
    }
    ShowResultIcons();
}

void GameManager::CanvasSubmitPnaelFun() {
    if (!uIControler) return;
    UIControler& ui = *uIControler;
    Show(ui.CanvasDressUpMainCanvse, false);
    Show(ui.CanvasMakeUpMainCanvse, false);
    Show(ui.WantToSubmitPanelBeforeTime, false);
    Show(ui.SubmittingPanel, true);
    Show(ui.submitBtn, false);
}

// The single gate to the results. The undressed check comes first so that nothing is started or
// stopped for a refused submit.
void GameManager::SubmittedPanelFunction() {
    if (Undressed) return Show(UndressedPanel, true);
    StartResults();
    Show(FailedPanelOfMulti, false);
    ShowWaitingPanel(false);
    // Raised here as well, so a caller that did not come through SubmitPanelActive still leaves
    // the match marked as submitted.
    SubmitTrue = true;
    GameConstants::SubmitIsTrue = true;
    if (CompletionSound) CompletionSound->Play();
    // Ends the coroutines running on this object, so none of them goes on working on a match that
    // has been handed over.
    StopAllCoroutines();
    if (uIControler) Show(uIControler->TimesUpPanel, false);
    ShowClock(false);
    ShowResultOtherIcon();
    GamePlayed = false;
    GamePlay = false;
    engine::Log::Debug("GamePlay");
}

}  // namespace game
