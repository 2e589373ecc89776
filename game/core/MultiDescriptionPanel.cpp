/*
 * Presents the two contestants before a contest and picks the event to be played. Enabling the
 * panel parks the title off its place, and Start then runs an entrance in which each tween's
 * completion starts the next, ending with a call to the Checker. BarFillingToshow later fills both
 * progress bars and moves the contestants up to make the event card visible. ChangeEvent takes the
 * event from a stored rotation, publishes it through GameConstants and advances the rotation for
 * the next visit.
 */
#include "game/core/MultiDescriptionPanel.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tweens.h"
#include "game/core/Checker.h"
#include "game/core/RefHelpers.h"
#include "game/core/SceneLocator.h"
#include "game/core/ContestEvents.h"
#include "game/core/GameConstants.h"
#include "game/core/StoredKeys.h"

namespace game {

using engine::Ease;
using engine::Tweens;

namespace {
void Play(const engine::Ref<engine::AudioSource>& s) {
    if (s) s->Play();
}
}  // namespace

void MultiDescriptionPanel::OnEnable() {
    if (TitleBar) {
        // The resting place must be saved before the title is moved away, because PanelRoutine
        // slides it back to TempPosition.
        TempPosition = TitleBar->localPosition();
        TitleBar->SetLocalPosition({0, 600, 0});
    }
    instance = this;
}

void MultiDescriptionPanel::Start() {
    ShowPlayerPhoto();
    if (PlayerName) PlayerName->text = engine::Prefs::GetString(keys::MyId);
    // Only a stored 0 is raised to 1; any other value is kept.
    if (engine::Prefs::GetInt(keys::isDailyRewardAvelable) == 0) engine::Prefs::SetInt(keys::isDailyRewardAvelable, 1);
    if (MyBar) MyBar->SetFillAmount(0);
    StartCoroutine(PanelRoutine());
    StartCoroutine(FlowerRoutine());
}

void MultiDescriptionPanel::ShowPlayerPhoto() {
    Checker* checker = LocatorFor(*this);
    if (!checker) return;
    engine::Image* photo = checker->myPohoto();
    const auto* photos = checker->myprofilePhoto();
    // The list must hold at least one photo, since the chosen index is used without a further
    // check.
    if (photo && photos && !photos->empty()) {
        photo->sprite = (*photos)[size_t(ChosenProfilePhotoIndex(int(photos->size())))];
        photo->SetEnabled(true);
    }
    if (engine::Image* def = checker->myDefaultPhoto()) def->SetEnabled(false);
}

// The title slides for 0.5 seconds, Vrs drops for another 0.5, and both contestant panels then
// grow for one second, so the Checker is called about 2 seconds after the start. The chain runs
// through completion callbacks, so without Vrs or OtherPanel it stops there and that call is not
// made.
engine::Routine MultiDescriptionPanel::PanelRoutine() {
    if (TitleBar) Tweens::LocalMove(*TitleBar, TempPosition, 0.5f);
    co_await engine::WaitForSeconds{0.5};
    Play(TransitionSound);
    if (!Vrs) co_return;
    Tweens::LocalMove(*Vrs, {-23, -245, 0}, 0.5f).SetEase(Ease::OutBounce).OnComplete([this] {
        Play(TransitionSound);
        if (MyPanel) Tweens::Scale(*MyPanel, 1, 1).SetEase(Ease::OutBounce);
        if (!OtherPanel) return;
        Tweens::Scale(*OtherPanel, 1, 1).SetEase(Ease::OutBounce).OnComplete([this] {
            Play(TransitionSound);
            if (Checker* checker = LocatorFor(*this)) checker->GetCallIconCouroutin();
        });
    });
}

engine::Routine MultiDescriptionPanel::FlowerRoutine() {
    Show(flowers1, true);
    co_await engine::WaitForSeconds{0.1};
    Show(flowers2, true);
    Show(flowers3, true);
    Show(flowers4, true);
}

void MultiDescriptionPanel::ChangeEvent() {
    int next = engine::Prefs::GetInt(keys::EventCheck);
    // Past this check the number is a valid event, which the indexing of kContestEvents and
    // VideoBtns below depends on. VideoBtns therefore needs an entry for each contest event.
    if (!IsContestEvent(next)) {
        // 4 is the rotation's wrap; anything else outside the four events is a damaged store.
        if (next != 4) engine::Log::Error("Stored EventCheck {} is not a contest event; starting again at 0", next);
        next = 0;
        engine::Prefs::SetInt(keys::EventCheck, 0);
    }
    EventNo = next;
    GameConstants::UpDateEventNo = next;
    for (auto& b : VideoBtns) Show(b, true);
    for (int i = 0; i < int(GlowCards.size()); ++i) Show(GlowCards[size_t(i)], i == EventNo);
    Show(VideoBtns[size_t(EventNo)], false);
    GameConstants::ModeName = std::string(kContestEvents[size_t(EventNo)].ModeName);
    engine::Prefs::SetInt(keys::FirstCheck, 1);
    // Stores the following event without wrapping. After event 3 a 4 is stored, and the next call
    // turns it into 0, plays that event and stores 1.
    engine::Prefs::SetInt(keys::EventCheck, next + 1);
    Invoke("ShowStartBtn", 0.5);
}

void MultiDescriptionPanel::ShowStartBtn() {
    if (!startBtn) return;
    startBtn->SetActive(true);
    // The growth asks for InBounce, then Linear: the last one set is used.
    Tweens::Scale(*startBtn, 1, 0.5f).SetDelay(1.5f).SetEase(Ease::InBounce).SetEase(Ease::Linear);
}

// Fills the player's bar by sevenths of the levels played and gives the opponent a random lead.
// With n = 3 barvalur is about 0.43 and the opponent draws from about 0.53 to 0.63. From n = 6,
// about 0.86, the lead could pass a full bar, so the draw is from 0.1 to 0.9 instead.
void MultiDescriptionPanel::BarFillingToshow() {
    const int n = engine::Prefs::GetInt(keys::MultiLevelPlayed);
    barvalur = float(n) / 7.0f;
    if (MyBar) Tweens::Fill(*MyBar, MyBar->fillAmount() + float(n) / 7.0f, 1);
    auto& random = engine().random();
    OtherVlue = barvalur > 0.85f ? random.Range(0.1f, 0.9f) : random.Range(barvalur + 0.1f, barvalur + 0.2f);
    if (OtherBar) Tweens::Fill(*OtherBar, OtherBar->fillAmount() + OtherVlue, 1);
    engine::Log::Debug("OTHER VALUE{}", OtherVlue);
    // With no levels played the fill above adds nothing, so a sliver of 0.05 is shown in place of
    // an empty bar.
    if (n == 0 && MyBar) Tweens::Fill(*MyBar, MyBar->fillAmount() + 0.05f, 1);
    Invoke("IconBack", 0.5);
}

void MultiDescriptionPanel::IconBack() {
    if (Vrs) Tweens::LocalMove(*Vrs, {-23, 235, 0}, 1).SetEase(Ease::OutBounce);
    if (MyPanel) Tweens::LocalMove(*MyPanel, {-200, 300, 0}, 1).SetEase(Ease::OutBounce);
    // The event card waits for this panel's one-second move, so it appears about 1.5 seconds after
    // BarFillingToshow.
    if (OtherPanel)
        Tweens::LocalMove(*OtherPanel, {200, 300, 0}, 1).SetEase(Ease::OutBounce).OnComplete([this] {
            Show(EventsCard, true);
        });
}

void MultiDescriptionPanel::ClosePanel() {
    Show(BackBg, false);
    Show(flowers1, false);
    Show(flowers2, false);
    Show(flowers3, false);
    Show(flowers4, false);
    Show(startBtn, false);
}

// Changes the published event number only; EventNo and the stored rotation stay as ChangeEvent
// left them.
void MultiDescriptionPanel::UpDateEvents(int Nois) { GameConstants::UpDateEventNo = Nois; }

const engine::MethodTable& MultiDescriptionPanel::Methods() const {
    static const engine::MethodTableOf<MultiDescriptionPanel> table{
        {"BarFillingToshow", &MultiDescriptionPanel::BarFillingToshow},
        {"ChangeEvent", &MultiDescriptionPanel::ChangeEvent},
        {"ShowStartBtn", &MultiDescriptionPanel::ShowStartBtn},
        {"IconBack", &MultiDescriptionPanel::IconBack},
        {"ClosePanel", &MultiDescriptionPanel::ClosePanel},
        {"PsOff", &MultiDescriptionPanel::PsOff},
        {"UpDateEvents", &MultiDescriptionPanel::UpDateEvents},
    };
    return table;
}

}  // namespace game
