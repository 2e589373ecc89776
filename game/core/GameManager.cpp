/*
 * Runs the set-up of a contest match: it resets state, opens the description, prepares the dress
 * buttons of the chosen event, starts the clocks and reopens the dress or make-up side on demand.
 * DescriptionCross is the gate: it sets up the scene, then a short coroutine shows the character
 * and UI and, if TimeStart is set, begins the timed part. dressingBegun_ and TimeStart together
 * decide whether a later call may set up again. DressGridCheck and Makeupcheck record which side
 * is open. Scene references are tested before use, so an absent one just skips its step.
 */
#include "game/core/GameManager.h"

#include <fmt/format.h>

#include <array>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/AdManager.h"
#include "game/core/DressUpManager.h"
#include "game/core/GameAppmatricadata.h"
#include "game/core/GameConstants.h"
#include "game/core/MultiDescriptionPanel.h"
#include "game/core/StoredKeys.h"
#include "game/core/UIControler.h"
#include "game/core/myDress.h"
#include "game/monetization/MonetizationServices.h"
#include "platform/Device.h"

namespace game {

namespace {
// Per contest event: its main dress slot and the main dress buttons it shows.
struct EventDress {
    int sceneSeq;
    std::array<bool, kSlotCount> shown;  // only the main dress slots are consulted
};

// Must contain every slot that an event below shows. SettingDressForEvent visits only these, so a
// slot left out would be neither shown nor hidden.
constexpr std::array<int, 5> kMainDressSlots{0, 1, 19, 2, 3};

// The flags start all false and only the listed slots are raised. The table below is constexpr, so
// a slot outside the array stops the build instead of writing out of bounds.
constexpr EventDress MakeEventDress(int seq, std::initializer_list<int> shown) {
    EventDress e{seq, {}};
    for (int s : shown) e.shown[size_t(s)] = true;
    return e;
}

// Indexed by GameConstants::UpDateEventNo, so the order of the rows matters. Event 3, for example,
// has main slot 2 and shows the buttons of slots 2 and 3.
constexpr std::array kEventDresses{
    MakeEventDress(0, {0}),
    MakeEventDress(1, {1}),
    MakeEventDress(19, {19}),
    MakeEventDress(2, {2, 3}),
};
}  // namespace

void GameManager::OnEnable() {
    platform::Device::Current().multiTouchEnabled = false;
    // Pads to at least two digits: 5 coins read "05", 1250 read "1250".
    if (uIControler && uIControler->CoinsAre)
        uIControler->CoinsAre->text = fmt::format("{:02}", engine::Prefs::GetInt(keys::TotalCoins));
    GameConstants::ResetValues();
}

// Resets what ResetValues() leaves alone, above all the score and the winner flags. It does not
// touch jestOneTime, dressingBegun_ or clocksStarted_, which keep their initial values until the
// match sets them.
void GameManager::Start() {
    MonetizationServices::Ads::ShowBanner();
    GameConstants::isComeAfterLose = false;
    GameConstants::isLockedClicked = false;
    GameConstants::SubmitIsTrue = false;
    GameConstants::isToolTrigerd = false;
    GameConstants::startMoving = false;
    GameConstants::isParticleplay = false;
    GameConstants::IsRightHandActive = false;
    GameConstants::FortySecondBool = false;
    GameConstants::winner = false;
    GameConstants::keyToGive = true;
    GameConstants::Scoring = 0;
    GameConstants::StaticAdCounter = 0;
    GameConstants::StaticAdConterSubGrids = 0;

    // TimeStart must be false here, or the first ShowSceneTransitions would start the clocks at
    // once.
    Makeupcheck = AlreadyGetTime = SubmitTrue = winingtrue = Winner = TimesUpPanelShow = TimeStart = false;
    isFirstTime = Othercheck = false;
    DressGridCheck = GamePlay = Undressed = GamePlayed = mb = ms = keyToGive = true;
    gameplaycount = 0;
    // The stored count wraps once it passes 2: a 3 becomes 0, while a 2 is kept.
    if (engine::Prefs::GetInt(keys::KeyCounts) > 2) engine::Prefs::SetInt(keys::KeyCounts, 0);
    SetIconImageForScene();
}

void GameManager::OnApplicationQuit() { ReportMultiPlayer(GameAppmatricadata::levelState::LevelQuit); }

// May run more than once per match. In a contest, a call made while TimeStart is false sets up the
// scene but does not begin the dressing, so the call that follows with TimeStart true still passes
// the guard. In the free mode the first call sets dressingBegun_, and later ones return early
// while TimeStart is false.
void GameManager::DescriptionCross() {
    // The description's delayed call and the start animation set the match up only until the
    // dressing has begun: a later run would redraw the points of items already worn.
    if (dressingBegun_ && !TimeStart)
        return engine::Log::Debug("The match is already under way: its set-up is not run again");
    if (GameConstants::FreeMode) {
        FirstTimeSpawnDressUp();
        dressingBegun_ = true;  // no clocks in the free mode: its first set-up starts the dressing
    }
    SettingUpScene();
    StartCoroutine(ShowSceneTransitonTime());
    if (CloseSound) CloseSound->Play();
}

// jestOneTime is raised before the call, so repeated triggers reach DescriptionCross from here
// once per object.
void GameManager::LoadTimeScene() {
    if (jestOneTime) return;
    jestOneTime = true;
    DescriptionCross();
}

void GameManager::DescriptionOpen() {
    if (uIControler && uIControler->DescriptionPanel) uIControler->DescriptionPanel->SetActive(true);
    if (DesrcriptionTrue) {
        iconchangcounter = 0;
        DesrcriptionTrue = false;
    }
    engine::Log::Debug("else={}", DesrcriptionTrue ? "True" : "False");
    // Only the first opening after Start schedules the automatic close, 5 seconds later;
    // gameplaycount keeps further openings from queuing another. The name passed matches an entry
    // in Methods().
    if (gameplaycount == 0) {
        Invoke("DescriptionCross", 5);
        gameplaycount = 1;
    }
}

void GameManager::SimpleDescriptionOpen() {
    if (uIControler && uIControler->SimpleDescription) uIControler->SimpleDescription->SetActive(true);
}

engine::Routine GameManager::showDescriptionCross() {
    co_await engine::WaitForSeconds{1};
    DescriptionCross();
}

void GameManager::SettingUpScene() {
    // Comes first so that SceneSeq and the dress buttons belong to the current event when
    // StartUiControler runs.
    SettingDressForEvent();
    if (uIControler) uIControler->StartUiControler();
}

void GameManager::SettingDressForEvent() {
    int event = GameConstants::UpDateEventNo;
    // Passed on before the range check, so the description panel receives even a number that has
    // no row in the table.
    MultiDescriptionPanel::EventNo = event;
    if (event < 0 || event >= int(kEventDresses.size()) || !uIControler) return;
    const EventDress& e = kEventDresses[size_t(event)];
    GameConstants::SceneSeq = e.sceneSeq;
    // Goes through all main slots, not just the shown ones, so that buttons left on by an earlier
    // event are switched off. For event 2, slot 19 is shown and 0, 1, 2 and 3 are hidden.
    for (int slot : kMainDressSlots)
        if (Grids* grid = uIControler->GetAllGridBtns(slot); grid && grid->MainGridGlowBtn)
            grid->MainGridGlowBtn->SetActive(e.shown[size_t(slot)]);
}

engine::Routine GameManager::ShowSceneTransitonTime() {
    co_await engine::WaitForSeconds{0.05};
    ShowSceneTransitions();
}

// Has two outcomes: with TimeStart false it only reveals the character and UI; with TimeStart true
// it also opens the dress side and starts both clocks and the fill bar.
void GameManager::ShowSceneTransitions() {
    if (MainCharacter) MainCharacter->SetActive(true);
    if (uIControler) uIControler->ShowUI();
    if (!TimeStart) return;
    // Only the versus close sets TimeStart: the clocks start once per match.
    dressingBegun_ = clocksStarted_ = true;
    FirstTimeSpawnDressUp();
    TimeMechanismOfOpponent();
    StartCoroutine(TimerStart());
    PlayFillBar("timmer");
    // Clearing this ends the one-time start and also arms the guard in DescriptionCross, which
    // from now on refuses another set-up.
    TimeStart = false;
}

// Sets the two side flags as a pair, opposite to FirstTimeSpawnMakeUp. ReopenOpenSide later relies
// on them to find the side to rebuild.
void GameManager::FirstTimeSpawnDressUp() {
    Makeupcheck = false;
    DressGridCheck = true;
    if (uIControler) uIControler->makePrefeb();
}

void GameManager::FirstTimeSpawnMakeUp() {
    Makeupcheck = true;
    DressGridCheck = false;
    makePrefabMakeUp();
}

// The background zoom is optional: without the item or its animator, the make-up side still opens.
void GameManager::makePrefabMakeUp() {
    if (engine::GameObject* bg = GetRequiredItem(Slot(myDress::Bg)))
        if (auto* a = bg->GetComponent<engine::Animator>()) {
            a->SetEnabled(true);
            a->Play("BgZoom");
        }
    if (uIControler) uIControler->SingleMakeUp();
}

// DressGridCheck alone picks the side; when it is false the make-up side opens, whatever
// Makeupcheck holds.
void GameManager::ReopenOpenSide() {
    if (DressGridCheck) {
        FirstTimeSpawnDressUp();
    } else {
        Makeupcheck = true;
        DressGridCheck = false;
        makePrefabMakeUp();
    }
}

void GameManager::OkaybtnOfFailed() { ReopenOpenSide(); }

void GameManager::RestyleClicked() {
    SoundsPlay();
    if (uIControler) {
        if (uIControler->CoinsPanel) uIControler->CoinsPanel->SetActive(true);
        if (uIControler->Homebtn) uIControler->Homebtn->SetActive(true);
        if (uIControler->WantToSubmitPanelBeforeTime) uIControler->WantToSubmitPanelBeforeTime->SetActive(false);
    }
    if (AdManager* ads = AdManager::instance.Get()) ads->StartTime();
    SoundsPlay();
    // ReopenOpenSide rewrites both flags, so they are saved and put back. If both were false, it
    // would open the make-up side and leave Makeupcheck true; the restore returns it to false.
    bool dress = DressGridCheck, makeUp = Makeupcheck;
    ReopenOpenSide();
    DressGridCheck = dress;
    Makeupcheck = makeUp;
    // Must follow ReopenOpenSide, which on the make-up side plays "BgZoom" on this same animator;
    // "BgZoomOut" has to be the later request.
    if (engine::GameObject* bg = GetRequiredItem(Slot(myDress::Bg)))
        if (auto* a = bg->GetComponent<engine::Animator>()) {
            a->SetEnabled(true);
            a->Play("BgZoomOut");
        }
}

void GameManager::PlayRandom(const std::vector<engine::Ref<engine::AudioSource>>& sounds, const char* what) {
    if (sounds.empty()) {
        engine::Log::Error("{}: the scene gave no {}", DescribeOwner(*this), what);
        return;
    }
    // The index is used unchecked, so Range must leave out its upper bound: three sounds allow 0,
    // 1 or 2. An empty list has no valid index and is turned away above, and an unset entry plays
    // nothing.
    int pick = engine::Engine::Current().random().Range(0, int(sounds.size()));
    engine::Log::Debug("rand={}", pick);
    if (auto& s = sounds[size_t(pick)]) s->Play();
}

void GameManager::TaskPlay() { PlayRandom(TaskArray, "voice lines"); }
void GameManager::SoundsPlay() { PlayRandom(SoundsArray, "click sounds"); }

// Returns null when there is no dress-up manager, so callers test the result before using it.
engine::GameObject* GameManager::GetRequiredItem(int slot) {
    return dressUpManager ? dressUpManager->GetRequiredTargetItem(slot) : nullptr;
}

// Points into the UI controller itself: the result is null without one and must not be kept longer
// than the controller lives.
Points* GameManager::PointsGetClass() { return uIControler ? &uIControler->pointClass : nullptr; }

void GameManager::CloseGridBtn() {
    if (dressUpManager) dressUpManager->CloseGridBtn();
}

// This and the accessors below lend a plain pointer without ownership, null when the controller or
// the object is not set.
engine::GameObject* GameManager::GetSubmitBtn() const { return uIControler ? uIControler->submitBtn.Get() : nullptr; }
engine::GameObject* GameManager::GetNeedMoreCoinsPanel() const {
    return uIControler ? uIControler->NeedMoreCoinsPanel.Get() : nullptr;
}
engine::GameObject* GameManager::GetTimesUpPanel() const { return uIControler ? uIControler->TimesUpPanel.Get() : nullptr; }
engine::GameObject* GameManager::GetDressItem() const { return uIControler ? uIControler->DressItem.Get() : nullptr; }

// Maps texts to methods, so that calls such as Invoke("DescriptionCross", 5) can name their
// target. The table is built on the first call and shared by all instances. When a method is
// renamed, its text must still match what callers pass, since the compiler does not check the
// strings.
const engine::MethodTable& GameManager::Methods() const {
    static const engine::MethodTableOf<GameManager> table{
        {"DescriptionCross", &GameManager::DescriptionCross},
        {"LoadTimeScene", &GameManager::LoadTimeScene},
        {"DescriptionOpen", &GameManager::DescriptionOpen},
        {"SimpleDescriptionOpen", &GameManager::SimpleDescriptionOpen},
        {"CloseGridBtn", &GameManager::CloseGridBtn},
        {"ShowLeveItBtn", &GameManager::ShowLeveItBtn},
        {"FirstTimeSpawnDressUp", &GameManager::FirstTimeSpawnDressUp},
        {"FirstTimeSpawnMakeUp", &GameManager::FirstTimeSpawnMakeUp},
        {"OkaybtnOfFailed", &GameManager::OkaybtnOfFailed},
        {"RestyleClicked", &GameManager::RestyleClicked},
        {"Submitbtnclick", &GameManager::Submitbtnclick},
        {"SubmitPanelActive", &GameManager::SubmitPanelActive},
        {"LeaveItFunctionality", &GameManager::LeaveItFunctionality},
        {"GoExitPanel", &GameManager::GoExitPanel},
        {"StayBtn_Pressed", &GameManager::StayBtn_Pressed},
        {"loadEventselection", &GameManager::loadEventselection},
        {"GoToMultiEventsSelection", &GameManager::GoToMultiEventsSelection},
        {"lodEventSelection", &GameManager::lodEventSelection},
        {"Next", &GameManager::Next},
        {"NextSelection", &GameManager::NextSelection},
        {"ShowNeedMoreCoinsPanel", &GameManager::ShowNeedMoreCoinsPanel},
        {"HideNeedMoreCoinsPanel", &GameManager::HideNeedMoreCoinsPanel},
        {"StartTimeFunction", &GameManager::StartTimeFunction},
        {"GetMoreTimes", &GameManager::GetMoreTimes},
        {"ShowAfterVedioReward", &GameManager::ShowAfterVedioReward},
        {"ResetTimer", &GameManager::ResetTimer},
    };
    return table;
}

}  // namespace game
