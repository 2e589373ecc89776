/*
 * Runs what the decoration scenes have in common, reading the differences from the DecorationGame
 * given at construction. BeginVisit opens a visit. A Next press passes AcceptNextPress, then
 * CompleteLevel on the last step, then AfterNextPress, whose shrink blocks further presses until
 * it finishes or GrowNext takes over. The coin total lives in the preference store, and Update
 * keeps the text equal to it. Delayed calls such as "AdShow" go by method name.
 */
#include "game/minigames/DecorationController.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/anim/Animator.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/NamedTween.h"
#include "game/core/AdManager.h"
#include "game/core/ContestFlights.h"
#include "game/core/GameConstants.h"
#include "game/core/StoredKeys.h"
#include "game/monetization/MonetizationServices.h"

namespace game {

using engine::NamedTween;
using engine::Prefs;

DecorationController* DecorationController::Current() { return current_.Get(); }

void DecorationController::OnEnable() {
    GameConstants::IsEventSelected = true;
    GameConstants::EventName = std::string(game_.EventName);
    GameConstants::startMoving = false;
}

void DecorationController::Update() {
    // Written every frame (a coin fly leaves "{0:00}" behind); formatted only on a change.
    if (!CoinsText) return;
    int coins = Prefs::GetInt(keys::TotalCoins);
    // shownCoins_ starts at -1, so a stored total of 0 is still formatted on the first frame.
    if (coins != shownCoins_) {
        shownCoins_ = coins;
        shownText_ = std::to_string(coins);
    }
    // Compared with the text itself, because other code writes there too: at 7 coins
    // ShowHeartDetectionAnim leaves "07", and the next Update puts "7" back.
    if (CoinsText->text != shownText_) CoinsText->text = shownText_;
}

void DecorationController::ShowCoins() {
    if (CoinsText) CoinsText->text = std::to_string(Prefs::GetInt(keys::TotalCoins));
}

void DecorationController::BeginVisit(engine::GameObject* firstGrid) {
    // The Bouquet game keeps a controller that is still alive, while Cake and Invitadion replace
    // it. A reference whose controller is gone counts as empty, so a later visit can register.
    if (!game_.instanceOnlyWhenNoneHeld || !current_) current_ = this;
    Invoke("AdShow", 1);
    if (firstGrid) SlideGrid(firstGrid, 0, game_.startEase);
    ShowCoins();
}

void DecorationController::AdShow() {
    // Not switched by the remote start-ad flag: the facade decides.
    MonetizationServices::Ads::ShowInterstitial("MiniGames_GamePlay_Start");
    // The interstitial has been requested by now, so a scene without an ad manager loses just the
    // timers.
    AdManager* ads = AdManager::instance.Get();
    if (!ads) return engine::Log::Error("The {} scene has no ad manager for its in-play ads", game_.EventName);
    ads->StartAdTime();
    ads->StartTime();
}

void DecorationController::PlayOne(const std::vector<engine::Ref<engine::AudioSource>>& clips) {
    if (clips.empty()) return;
    // The upper bound is excluded, so the size itself is a valid bound; the empty list had to be
    // turned away first, since it has no entry to draw.
    if (auto* clip = clips[size_t(engine().random().Range(0, int(clips.size())))].Get()) clip->Play();
}

void DecorationController::SoundPlayFunction() {
    ++EffectCount;
    // The count rises before the test: presses 1 and 2 play a click, press 3 an effect, and so on
    // in threes.
    PlayOne(EffectCount % 3 == 0 ? EffectSounds : ClickSounds);
}

void DecorationController::PlayRandomParticle() {
    if (gameplay1Particles.empty()) return;
    if (auto* p = gameplay1Particles[size_t(engine().random().Range(0, int(gameplay1Particles.size())))].Get()) p->Play();
}

void DecorationController::GoExitPanel() {
    if (ExitPanelBackBtn) ExitPanelBackBtn->SetActive(true);
}

void DecorationController::StayBtn_Pressed() {
    if (ExitPanelBackBtn) ExitPanelBackBtn->SetActive(false);
}

void DecorationController::Back() {
    if (leaving_) return;  // one way out, however fast the taps
    leaving_ = true;
    if (AdManager* ads = AdManager::instance.Get()) ads->PlayingAdOnAnyBtnAndReset("ExitGamePlay_Ad");
    // These flags, like the ad and the quit report, come before LoadScene, so they are set by the
    // time "EventSelection" opens.
    GameConstants::AdCheck = 1;
    GameConstants::MiniGameScene = 1;
    Report(GameAppmatricadata::levelState::LevelQuit);
    engine().scenes().LoadScene("EventSelection");
}

void DecorationController::Report(GameAppmatricadata::levelState state) {
    GameAppmatricadata* reporter = GameAppmatricadata::instance.Get();
    if (!reporter) return engine::Log::Error("The {} scene has no analytics reporter", game_.EventName);
    reporter->ReportGameEvent(GameAppmatricadata::Scenes::MainSelection, game_.selection, state);
}

void DecorationController::ShowHeartDetectionAnim() {
    // The routine is started on the coin generator, so it belongs to that component and not to
    // this controller.
    if (auto* coins = GamesDetector ? GamesDetector->GetComponent<CoinsGeneratorCustom>() : nullptr)
        coins->StartCoroutine(coins->InstentiateCoins());
    if (CoinsText) CoinsText->text = fmt::format("{:02}", Prefs::GetInt(keys::TotalCoins));
}

void DecorationController::StoreGameplayCount(int value) {
    // With 4 stored, a value of 2 leaves 4 and a value of 6 stores 6, so replaying an earlier
    // stage loses no progress.
    Prefs::SetInt(keys::GameplayCount, std::max(Prefs::GetInt(keys::GameplayCount), value));
}

void DecorationController::sceneName() {
    GameConstants::HaveToLoadAd = 1;
    if (adsmanager) adsmanager->SetActive(false);  // ends the in-play ad timer
    if (engine::GameObject* panel = LevelCompletePanelObject()) panel->SetActive(true);
    else engine::Log::Error("The {} scene has no level-complete panel", game_.EventName);
}

bool DecorationController::AcceptNextPress() {
    // The flag is raised by AfterNextPress and lowered by the end of its shrink or by GrowNext.
    // Without this test a double tap would count two steps.
    if (nextShrinking_) {
        engine::Log::Debug("Next pressed while it shrinks: ignored");
        return false;
    }
    return true;
}

void DecorationController::CompleteLevel(engine::GameObject* mainObject) {
    if (CelebrationSound) CelebrationSound->Play();
    if (FinalParticles) FinalParticles->SetActive(true);
    if (auto* animator = mainObject ? mainObject->GetComponent<engine::Animator>() : nullptr) animator->SetEnabled(true);
    // Invitadion has an empty name here and so finishes without an interstitial.
    if (!game_.completionAd.empty()) MonetizationServices::Ads::ShowInterstitial(std::string(game_.completionAd));
    // The two-second wait leaves the sound, particles and animation started above time to be seen.
    Invoke("LoadingScene", 2);
}

void DecorationController::AfterNextPress(int& nextCount, bool click) {
    // Without a button no shrink starts, so the flag stays down and later presses aren't blocked;
    // the count still rises.
    if (engine::GameObject* next = NextButtonObject()) {
        nextShrinking_ = true;
        // A growth still running would pull the scale against the shrink, so it is stopped first.
        NamedTween::Stop(*next);
        // The tween runs on the button and may outlive the controller, so the callback holds a Ref
        // it can test rather than a bare this.
        engine::Ref<DecorationController> self(this);
        NamedTween::ScaleTo(*next, {{"scale", engine::Vec3{0, 0, 0}}, {"time", 1}, {"looptype", "none"},
                                    {"oncomplete", [self] {
                                         if (self) self->nextShrinking_ = false;
                                     }}});
    }
    ++nextCount;
    if (click && BtnClick) BtnClick->Play();
}

void DecorationController::GrowNextWhenShrunk() {
    engine::GameObject* next = NextButtonObject();
    // Safe to call repeatedly once Next is grown: at the usual 1.2 nothing restarts. Below 1 it
    // grows again, even in the middle of a press's shrink, which then ends early.
    if (!next || next->localScale().x >= 1) return;
    GrowNext();
}

void DecorationController::GrowNext(float scale, float time) {
    engine::GameObject* next = NextButtonObject();
    if (!next) return;
    // Lowered here and not left to the shrink's own callback, which may not run once its tween is
    // stopped; a flag left up would refuse each later press.
    nextShrinking_ = false;
    NamedTween::Stop(*next);
    NamedTween::ScaleTo(*next, {{"scale", engine::Vec3{scale, scale, scale}}, {"time", time}, {"looptype", "none"}});
}

void DecorationController::SlideGrid(engine::GameObject* grid, float y, std::string_view ease) {
    if (!grid) return;
    // Just y is the caller's choice: x and z go to 0, so a grid standing off centre also slides to
    // the centre.
    NamedTween::MoveTo(*grid, {{"position", engine::Vec3{0, y, 0}}, {"islocal", true}, {"time", 1},
                               {"easetype", ease}, {"looptype", "none"}});
}

void DecorationController::ScrollContent(engine::GameObject* content, float dx, bool allowed) {
    if (!content || !allowed) return;
    // The target is counted from where the content is now. With dx = 100, a second press when the
    // first slide has reached 40 aims at 140, not 200.
    NamedTween::MoveTo(*content, {{"x", content->localPosition().x + dx}, {"islocal", true}, {"time", 0.5f},
                                  {"looptype", "none"}});
    if (BtnClick) BtnClick->Play();
}

const engine::MethodTable& DecorationController::Methods() const {
    using D = DecorationController;
    // Invoke finds "AdShow" by this string, so a renamed method needs both places changed.
    // CloseGridFuntion is virtual, so its entry runs the deriving game's version.
    static const engine::MethodTableOf<D> table{
        {"AdShow", &D::AdShow},
        {"SoundPlayFunction", &D::SoundPlayFunction},
        {"GoExitPanel", &D::GoExitPanel},
        {"StayBtn_Pressed", &D::StayBtn_Pressed},
        {"Back", &D::Back},
        {"ShowHeartDetectionAnim", &D::ShowHeartDetectionAnim},
        {"sceneName", &D::sceneName},
        {"CloseGridFuntion", &D::CloseGridFuntion},
    };
    return table;
}

engine::RequiredRefList DecorationController::SharedRequiredRefs() const {
    return {{"EffectSounds", EffectSounds},
            {"ClickSounds", ClickSounds},
            {"BtnClick", BtnClick},
            {"CelebrationSound", CelebrationSound},
            {"gameplay1Particles", gameplay1Particles},
            {"FinalParticles", FinalParticles},
            {"CoinsText", CoinsText},
            {"ExitPanelBackBtn", ExitPanelBackBtn},
            {"ItemsUnlockPanleOnCoins", ItemsUnlockPanleOnCoins},
            {"ItemsUnlockPanleOnVedioBtn", ItemsUnlockPanleOnVedioBtn},
            {"GamesDetector", GamesDetector},
            {"adsmanager", adsmanager}};
}

}  // namespace game
