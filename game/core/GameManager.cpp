#include "game/core/GameManager.h"

#include <fmt/format.h>

#include <array>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/DressUpManager.h"
#include "game/core/GameConstants.h"
#include "game/core/StoredKeys.h"
#include "game/core/UIControler.h"
#include "game/core/myDress.h"

namespace game {

namespace {
// Per contest event: its main dress slot and the main dress buttons it shows.
struct EventDress {
    int sceneSeq;
    std::array<bool, kSlotCount> shown;  // only the main dress slots are consulted
};

constexpr std::array<int, 5> kMainDressSlots{0, 1, 19, 2, 3};

constexpr EventDress MakeEventDress(int seq, std::initializer_list<int> shown) {
    EventDress e{seq, {}};
    for (int s : shown) e.shown[size_t(s)] = true;
    return e;
}

constexpr std::array kEventDresses{
    MakeEventDress(0, {0}),
    MakeEventDress(1, {1}),
    MakeEventDress(19, {19}),
    MakeEventDress(2, {2, 3}),
};
}  // namespace

void GameManager::OnEnable() {
    if (uIControler && uIControler->CoinsAre)
        uIControler->CoinsAre->text = fmt::format("{:02}", engine::Prefs::GetInt(keys::TotalCoins));
    GameConstants::ResetValues();
}

void GameManager::Start() {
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

    Makeupcheck = false;
    TimeStart = false;
    isFirstTime = false;
    DressGridCheck = true;
    if (engine::Prefs::GetInt(keys::KeyCounts) > 2) engine::Prefs::SetInt(keys::KeyCounts, 0);
}

void GameManager::DescriptionCross() {
    if (GameConstants::FreeMode) FirstTimeSpawnDressUp();
    SettingUpScene();
    StartCoroutine(ShowSceneTransitonTime());
    if (CloseSound) CloseSound->Play();
}

void GameManager::LoadTimeScene() {
    if (jestOneTime) return;
    jestOneTime = true;
    DescriptionCross();
}

void GameManager::SettingUpScene() {
    SettingDressForEvent();
    if (uIControler) uIControler->StartUiControler();
}

void GameManager::SettingDressForEvent() {
    int event = GameConstants::UpDateEventNo;
    if (event < 0 || event >= int(kEventDresses.size()) || !uIControler) return;
    const EventDress& e = kEventDresses[size_t(event)];
    GameConstants::SceneSeq = e.sceneSeq;
    for (int slot : kMainDressSlots)
        if (Grids* grid = uIControler->GetAllGridBtns(slot); grid && grid->MainGridGlowBtn)
            grid->MainGridGlowBtn->SetActive(e.shown[size_t(slot)]);
}

engine::Routine GameManager::ShowSceneTransitonTime() {
    co_await engine::WaitForSeconds{0.05};
    ShowSceneTransitions();
}

void GameManager::ShowSceneTransitions() {
    if (MainCharacter) MainCharacter->SetActive(true);
    if (uIControler) uIControler->ShowUI();
    if (!TimeStart) return;
    FirstTimeSpawnDressUp();
    TimeStart = false;
}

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

void GameManager::makePrefabMakeUp() {
    if (engine::GameObject* bg = GetRequiredItem(Slot(myDress::Bg)))
        if (auto* a = bg->GetComponent<engine::Animator>()) {
            a->SetEnabled(true);
            a->Play("BgZoom");
        }
    if (uIControler) uIControler->SingleMakeUp();
}

void GameManager::PlayRandom(const std::vector<engine::Ref<engine::AudioSource>>& sounds, const char* what) {
    if (sounds.empty()) {
        engine::Log::Error("{}: the scene gave no {}", DescribeOwner(*this), what);
        return;
    }
    int pick = engine::Engine::Current().random().Range(0, int(sounds.size()));
    engine::Log::Debug("rand={}", pick);
    if (auto& s = sounds[size_t(pick)]) s->Play();
}

void GameManager::TaskPlay() { PlayRandom(TaskArray, "voice lines"); }
void GameManager::SoundsPlay() { PlayRandom(SoundsArray, "click sounds"); }

engine::GameObject* GameManager::GetRequiredItem(int slot) {
    return dressUpManager ? dressUpManager->GetRequiredTargetItem(slot) : nullptr;
}

Points* GameManager::PointsGetClass() { return uIControler ? &uIControler->pointClass : nullptr; }

void GameManager::CloseGridBtn() {
    if (dressUpManager) dressUpManager->CloseGridBtn();
}

const engine::MethodTable& GameManager::Methods() const {
    static const engine::MethodTableOf<GameManager> table{
        {"DescriptionCross", &GameManager::DescriptionCross},
        {"LoadTimeScene", &GameManager::LoadTimeScene},
        {"CloseGridBtn", &GameManager::CloseGridBtn},
    };
    return table;
}

}  // namespace game
