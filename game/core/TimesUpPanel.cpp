/*
 * Counts the last ten seconds down on sec and, if SubmitIsTrue is still false at zero, hides the
 * panel and shows FailedPanel. OnEnable only resets the count; TimerStart sets it running, and
 * each CountDown step starts the next. Update watches for zero as well, and mb lets only one of
 * the two end the match.
 */
#include "game/core/TimesUpPanel.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "game/core/Checker.h"
#include "game/core/SceneLocator.h"
#include "game/core/GameConstants.h"

namespace game {

void TimesUpPanel::OnEnable() {
    second = 10;
    // Re-armed on every showing: after extra time the panel may end the match again.
    mb = true;
    if (Checker* checker = LocatorFor(*this)) checker->SetfetchTimesUpPanelShow(true);
    WriteSecond();
}

void TimesUpPanel::TimerStart() { StartCoroutine(CountDown()); }

engine::Routine TimesUpPanel::CountDown() {
    co_await engine::WaitForSeconds{1};
    if (second > 0) {
        --second;
        WriteSecond();
        StartCoroutine(CountDown());
    } else if (mb && !GameConstants::SubmitIsTrue) {
        EndMatch();
    }
}

void TimesUpPanel::Update() {
    // Sees zero on the next frame, while CountDown's own zero branch would come a second later.
    if (second <= 0 && mb && !GameConstants::SubmitIsTrue) EndMatch();
    WriteSecond();
}

void TimesUpPanel::WriteSecond() {
    if (sec) sec->text = fmt::format("{:02}", second);
}

void TimesUpPanel::EndMatch() {
    mb = false;
    second = 0;
    WriteSecond();
    StopAllCoroutines();
    engine::Log::Debug("PopUp Time Finish");
    if (WantToModifyPanel) WantToModifyPanel->SetActive(false);
    gameObject()->SetActive(false);
    if (FailedPanel) FailedPanel->SetActive(true);
}

void TimesUpPanel::StopAll() { StopAllCoroutines(); }

const engine::MethodTable& TimesUpPanel::Methods() const {
    static const engine::MethodTableOf<TimesUpPanel> table{
        {"TimerStart", &TimesUpPanel::TimerStart},
        {"StopAll", &TimesUpPanel::StopAll},
    };
    return table;
}

}  // namespace game
