// The match clocks of GameManager: the player's minutes and seconds, the opponent's hidden
// count, the time check, twenty seconds for coins and the extra time after a lost match.
#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/StoredKeys.h"
#include "game/core/UIControler.h"

namespace game {

namespace {
constexpr int kExtraTimePrice = 300;

// Pads to two places: 7 gives "07".
std::string TwoDigits(int n) { return fmt::format("{:02}", n); }

void SetText(const engine::Ref<engine::Text>& t, std::string text) {
    if (t) t->text = std::move(text);
}
}  // namespace

void GameManager::ShowClockTexts(const std::string& minutes, const std::string& seconds) {
    if (!uIControler) return;
    SetText(uIControler->Min, minutes);
    SetText(uIControler->sec, seconds);
}

void GameManager::ShowSeconds(int s) {
    if (uIControler) SetText(uIControler->sec, TwoDigits(s));
}

void GameManager::ShowTimesUp() {
    if (!uIControler) return;
    uIControler->HideReviewBar();
    if (uIControler->TimesUpPanel) uIControler->TimesUpPanel->SetActive(true);
}

void GameManager::ShowClock(bool on) {
    if (uIControler && uIControler->ScreenTimer) uIControler->ScreenTimer->SetActive(on);
}

void GameManager::PlayFillBar(const char* state) {
    auto* a = TimerFillBar ? TimerFillBar->gameObject()->GetComponent<engine::Animator>() : nullptr;
    if (!a) return;
    a->SetEnabled(true);
    // Rebinding resets the animator, so the bar's state starts afresh even if it was played
    // before.
    a->Rebind();
    a->Play(state);
}

void GameManager::StartTimeFunction() { StartCoroutine(TimerStart()); }

// One run is one tick: it waits a second, changes the time and starts itself again. From 0:00 the
// next tick borrows and makes the minute -1, and the tick after that finds it negative and ends
// the match.
engine::Routine GameManager::TimerStart() {
    co_await engine::WaitForSeconds{1};
    if (minute < 0) {
        engine::Log::Debug("Mint less then 0");
        minute = 0;
        second = 0;
        // The time is zeroed first because this check reads minute and second.
        ChakingTimesFunctionality();
        ShowClockTexts("00", "00");
        co_return;
    }
    if (second <= 0) {
        // The borrow: the seconds text keeps "00" for this tick.
        --minute;
        // Set to 60 because the next tick subtracts before it shows the text, so "00" is followed
        // by "59".
        second = 60;
        if (uIControler) SetText(uIControler->Min, minute < 0 ? "00" : TwoDigits(minute));
    } else {
        --second;
        ShowSeconds(second);
    }
    StartCoroutine(TimerStart());
}

// Covers only the first tick of extra time, then hands over to TimerStart. From 0:20 it shows
// 00:19, and TimerStart continues with 00:18.
engine::Routine GameManager::MoreTimerStart() {
    co_await engine::WaitForSeconds{1};
    if (minute < 0) {
        second = 0;
        ShowSeconds(0);
        StopAllCoroutines();
        engine::Log::Debug("Times Up of More");
        ShowTimesUp();
        co_return;
    }
    if (second <= 0) {
        --minute;
        second = 60;
    } else {
        --second;
    }
    ShowClockTexts(TwoDigits(minute), TwoDigits(second));
    StartCoroutine(TimerStart());
}

// SubmitTrue picks the ending: time running out before a submission brings the time's-up panel,
// while a submitted look waits for the opponent's count to reach 0 and then goes to the submitted
// panel.
void GameManager::ChakingTimesFunctionality() {
    if (MatchTimeIsOver(minute, second) && !SubmitTrue) {
        mb = false;
        minute = 0;
        second = 0;
        ShowClockTexts("00", "00");
        ShowTimesUp();
        // Stops the opponent's count as well, since both clocks are coroutines of this object.
        StopAllCoroutines();
    } else if (oppotime == 0 && SubmitTrue) {
        mb = false;
        // Cleared so that a later check cannot take this branch again for the same submission.
        SubmitTrue = false;
        oppotime = 0;
        minute = 0;
        ShowClockTexts("00", TwoDigits(second));
        StopAllCoroutines();
        if (GameConstants::isSumittedPanle && !isChestPanelApper) ShowWaitingPanel(false);
        SubmittedPanelFunction();
    }
    if (GameConstants::isSumittedPanle && !isChestPanelApper) ShowWaitTexts(minute, second);
}

void GameManager::TimeMechanismOfOpponent() {
    // The upper bound is exclusive, so the + 1 lets 19999 be drawn. At one step a second even
    // 10000 lasts more than two and a half hours.
    oppotime = engine().random().Range(10000, 19999 + 1);
    StartCoroutine(TimeOfOpponent());
}

engine::Routine GameManager::TimeOfOpponent() {
    co_await engine::WaitForSeconds{1};
    oppoMin = 0;
    // Once the count has finished, this flag ends the chain, so the spinner swap below is not
    // repeated.
    if (Othercheck) co_return;
    if (oppotime <= 0) {
        engine::Log::Debug("oponent Time lessthen Zero");
        Othercheck = true;
        if (uIControler) {
            for (engine::GameObject* spinner : {uIControler->LoadingAnim.Get(), uIControler->WaitLoading.Get()}) {
                if (!spinner) continue;
                if (auto* a = spinner->GetComponent<engine::Animator>()) a->SetEnabled(false);
                spinner->SetActive(false);
            }
            if (uIControler->WaitLoading && uIControler->WaitTick) uIControler->WaitTick->SetActive(true);
        }
        co_return;
    }
    --oppotime;
    if (GameConstants::isSumittedPanle) {
        ShowWaitSeconds(oppotime);
        // When a submitted match goes from 1 to 0 the submitted panel follows in this same tick,
        // without waiting for the next one.
        if (oppotime == 0 && SubmitTrue) {
            StopAllCoroutines();
            if (!isChestPanelApper) ShowWaitingPanel(false);
            SubmittedPanelFunction();
        }
    }
    StartCoroutine(TimeOfOpponent());
}

void GameManager::GetMoreTimes() {
    SoundsPlay();
    int coins = engine::Prefs::GetInt(keys::TotalCoins);
    // Below 300 coins only the sound has played and nothing changes; 450 coins leave 150.
    if (coins < kExtraTimePrice) return;
    coins -= kExtraTimePrice;
    engine::Prefs::SetInt(keys::TotalCoins, coins);
    if (uIControler) SetText(uIControler->CoinsAre, std::to_string(coins));
    minute = 0;
    second = 20;
    StartCoroutine(MoreTimerStart());
    if (uIControler && uIControler->TimesUpPanel) uIControler->TimesUpPanel->SetActive(false);
    // Like the video path, this reopens the side that was open and marks the extra time as taken
    // through AlreadyGetTime.
    ReopenOpenSide();
    TaskPlay();
    AlreadyGetTime = true;
}

void GameManager::GetTimeByVideo() {
    // The match runs again unsubmitted, or the time's-up panel could never end it.
    ClearSubmit();
    if (MainCharacter) {
        MainCharacter->SetLocalScale({0.5f, 0.5f, 1});
        MainCharacter->SetLocalPosition({-28, -14, 1});
    }
    if (uIControler && uIControler->TimesUpPanel) uIControler->TimesUpPanel->SetActive(false);
    mb = true;
    if (uIControler) uIControler->HideReviewBar();
    // The new time must be set before the check below, which could otherwise read the expired
    // clock and stop everything again.
    minute = 4;
    second = 59;
    ChakingTimesFunctionality();
    // The clock itself starts in that method, so 4:59 stands for about two seconds: one for this
    // delay and one for the first tick's wait.
    Invoke("ShowAfterVedioReward", 1);
    ShowClock(true);
}

// The second half of GetTimeByVideo, reached by name after its delay; it starts the clock and
// restarts the fill bar together.
void GameManager::ShowAfterVedioReward() {
    StartCoroutine(MoreTimerStart());
    PlayFillBar("AgainTimer");
    ReopenOpenSide();
    if (uIControler && uIControler->CanvasSubGrid) uIControler->CanvasSubGrid->SetActive(true);
    AlreadyGetTime = true;
    ShowSceneTransitions();
}

}  // namespace game
