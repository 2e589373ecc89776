/*
 * Runs the in-play ad timer and passes the game's own interstitial requests to the ads facade.
 * StartAdTime or CallAdAfterSplash starts a run, which waits, shows the loading splash, asks for
 * the ad and then starts the next run. The click and time counters live in GameConstants, so they
 * are shared with other code and outlast this object. The public methods are also listed by name
 * in a table.
 */
#include "game/core/AdManager.h"

#include "engine/Log.h"
#include "game/core/GameConstants.h"
#include "game/monetization/MonetizationServices.h"

namespace game {

void AdManager::StartAdTime() {
    timestart = true;
    // The remote value replaces the default of 30 and must be set before the run starts, because
    // the run takes its wait from timerIs.
    timerIs = float(RemoteConfigManager::Configuration().AdTimer);
    StartInPlayAdRun();
}

// Leaves timerIs alone, so the run waits the default 30 seconds unless StartAdTime has set another
// value.
void AdManager::CallAdAfterSplash() {
    ShowSplash(false);
    GameConstants::hastoshowAd = true;
    GameConstants::timeElapsed = 0;
    GameConstants::clickCounter = 0;
    timestart = true;
    StartInPlayAdRun();
}

void AdManager::ShowInterstitial(const std::string& placement) {
    if (RemoteConfigManager::Configuration().ShowStartAd) MonetizationServices::Ads::ShowInterstitial(placement);
}

void AdManager::StartTime() {
    engine::Log::Debug("StartTime");
    timestart = true;
    GameConstants::hastoshowAd = true;
}

// Changes only the flags. A run that is already waiting goes on and still shows its splash and
// asks for its ad.
void AdManager::StopTime() {
    engine::Log::Debug("StopTime");
    timestart = false;
    GameConstants::hastoshowAd = false;
}

// Unlike StartTime, this leaves hastoshowAd as it was.
void AdManager::ResetTime() {
    engine::Log::Debug("ResetTime");
    timestart = true;
    GameConstants::timeElapsed = 0;
    GameConstants::clickCounter = 0;
}

void AdManager::OnClick() {
    engine::Log::Debug("OnClick");
    if (GameConstants::timeElapsed >= 30) ++GameConstants::clickCounter;
}

void AdManager::PlayingAdOnAnyBtnAndReset(const std::string& placement) {
    engine::Log::Debug("PlayingAdOnAnyBtnAndReset");
    // Nothing advances timeElapsed, so this request is never made in play.
    if (GameConstants::timeElapsed <= 15) return;
    GameConstants::timeElapsed = 0;
    GameConstants::clickCounter = 0;
    ShowInterstitial(placement);
}

void AdManager::ShowSplash(bool on) {
    if (loadingAdSplash) loadingAdSplash->SetActive(on);
}

void AdManager::StartInPlayAdRun() { StartCoroutine(InPlayAdRun()); }

// One round of the timer. With timerIs at 30 the splash shows at 30 seconds, the ad is requested
// at 33 and the next splash is due at 63.
engine::Routine AdManager::InPlayAdRun() {
    co_await engine::WaitForSeconds{timerIs};  // game time: the description panel slows it too
    engine::Log::Debug("30 seconds reached, showing splash...");
    ShowSplash(true);
    co_await engine::WaitForSeconds{3};
    // Not switched by ShowStartAd: the facade decides whether anything shows.
    MonetizationServices::Ads::ShowInterstitial("30Sec_InGameAd");
    engine::Log::Debug("Ad displayed");
    ShowSplash(false);
    GameConstants::hastoshowAd = true;
    GameConstants::timeElapsed = 0;
    GameConstants::clickCounter = 0;
    // Starting a fresh routine as the last step lets this one end, and the next round picks up the
    // current timerIs.
    StartInPlayAdRun();
}

// The table is built on the first call and shared by all instances. The strings are the lookup
// keys, so renaming a method here must keep its string.
const engine::MethodTable& AdManager::Methods() const {
    static const engine::MethodTableOf<AdManager> table{
        {"StartAdTime", &AdManager::StartAdTime},
        {"CallAdAfterSplash", &AdManager::CallAdAfterSplash},
        {"ShowInterstitial", &AdManager::ShowInterstitial},
        {"StartTime", &AdManager::StartTime},
        {"StopTime", &AdManager::StopTime},
        {"ResetTime", &AdManager::ResetTime},
        {"OnClick", &AdManager::OnClick},
        {"PlayingAdOnAnyBtnAndReset", &AdManager::PlayingAdOnAnyBtnAndReset},
    };
    return table;
}

}  // namespace game
