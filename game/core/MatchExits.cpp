// The contest's ways out, each with its report.
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "game/core/AdManager.h"
#include "game/core/GameAppmatricadata.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/UIControler.h"
#include "game/monetization/MonetizationServices.h"

namespace game {

using LevelState = GameAppmatricadata::levelState;

// A one-way latch shared by LeaveItFunctionality and GoToMultiEventsSelection. The first call
// returns true and later calls return false, so a double tap, or a tap on both exits, schedules
// one scene load and sends one report.
bool GameManager::StartLeaving() {
    if (leaving_) return false;
    leaving_ = true;
    return true;
}

void GameManager::LeaveItFunctionality() {
    if (!StartLeaving()) return;
    GameConstants::CardScene = 1;
    MonetizationServices::Ads::HideMREC();
    if (AdManager* ads = AdManager::instance.Get()) ads->PlayingAdOnAnyBtnAndReset("ExitGamePlay_Ad");
    // The load waits 0.2 seconds, so the report and the click sound below are issued while this
    // scene is still running. The name must match the method exactly: lodEventSelection is a
    // different method that goes through a loading scene.
    Invoke("loadEventselection", 0.2);
    ReportMultiPlayer(LevelState::LevelQuit);
    SoundsPlay();
}

void GameManager::loadEventselection() { engine().scenes().LoadSceneAsync("EventSelection"); }

void GameManager::GoExitPanel() {
    SoundsPlay();
    if (ExitPanelBackBtn) ExitPanelBackBtn->SetActive(true);
}

void GameManager::StayBtn_Pressed() {
    SoundsPlay();
    MonetizationServices::Ads::HideMREC();
    if (ExitPanelBackBtn) ExitPanelBackBtn->SetActive(false);
}

// Unlike LeaveItFunctionality, this exit reports LevelFailed and not LevelQuit.
void GameManager::GoToMultiEventsSelection() {
    if (!StartLeaving()) return;
    Invoke("lodEventSelection", 0.2);
    ReportMultiPlayer(LevelState::LevelFailed);
}

void GameManager::lodEventSelection() {
    // ScenetoLoad has to be written before the intermediate scene is opened, because it carries
    // the destination across the scene change. Next loads whatever name it holds at that moment.
    GameConstants::ScenetoLoad = "EventSelection";
    engine().scenes().LoadScene("Loading2");
    SoundsPlay();
}

void GameManager::Next() {
    SoundsPlay();
    engine().scenes().LoadScene(GameConstants::ScenetoLoad);
}

void GameManager::NextSelection() {
    GameConstants::ScenetoLoad = "EventSelection";
    engine().scenes().LoadScene("Loading");
}

void GameManager::ShowNeedMoreCoinsPanel() {
    if (uIControler && uIControler->NeedMoreCoinsPanel) uIControler->NeedMoreCoinsPanel->SetActive(true);
}

void GameManager::HideNeedMoreCoinsPanel() {
    if (uIControler && uIControler->NeedMoreCoinsPanel) uIControler->NeedMoreCoinsPanel->SetActive(false);
}

void GameManager::ShowLeveItBtn() {
    if (uIControler && uIControler->LeaveItBtn) engine::Tweens::Scale(*uIControler->LeaveItBtn, 1, 0.5f);
}

}  // namespace game
