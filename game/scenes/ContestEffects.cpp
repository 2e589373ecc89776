// The contest's small effects: game-time pauses under its pop-ups, the results' particle
// beats, the reward panel's pulse and the avatar offer's entrances.
#include <string>
#include <vector>

#include "engine/SceneBuilder.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "game/frontend/EffectPulses.h"
#include "game/frontend/EntranceScales.h"
#include "game/frontend/FrontSwitches.h"
#include "game/frontend/PopupPauses.h"
#include "game/scenes/EffectPlacement.h"
#include "game/scenes/SceneEffects.h"

namespace game {

namespace {
using engine::GameObject;

// Gives an object a one-state animator that serves as a timer: its events name methods to call at
// set seconds. Each caller first adds the component that has those methods, and keeps the event
// times within the state's length.
engine::Animator& Beats(GameObject* go, std::string state, float length, std::vector<engine::AnimationEvent> events) {
    auto& a = go->AddComponent<engine::Animator>(
        std::vector<engine::AnimatorState>{{.name = state, .length = length, .events = std::move(events)}});
    // The state above took a copy of the name, so it may be moved only now; moving it earlier
    // would leave the state nameless.
    a.defaultState = std::move(state);
    return a;
}

// Leaves playOnAwake at its default; the win effects are meant to be started by the events of
// "WinBeat".
engine::ParticleSystem& Particles(engine::SceneBuilder& s, GameObject* parent, std::string name, engine::Color colour,
                                  float duration) {
    auto& ps = s.Object(std::move(name), parent)->AddComponent<engine::ParticleSystem>();
    ps.startColor = colour;
    ps.duration = duration;
    return ps;
}

void PlacePausingPopups(engine::SceneBuilder& s) {
    for (const char* name : {"ExitPanelBackBtn", "WantToSubmitPanelBeforeTime"}) PlaceOn<popupopen>(nullptr, name);
    // Leaving keeps the question up, and its load waits in game time: time must run again.
    GameObject* exit = Named(nullptr, "ExitPanelBackBtn");
    // Searched for under the exit panel, by the names that ContestMatch.cpp gives the panel and
    // the button. Renaming either one there would silently drop this binding.
    GameObject* leave = Named(exit, "ExitLeaveBtn");
    // Joins the LeaveItFunctionality listener already on this button. The dereference relies on
    // the loop above having put popupopen on the panel.
    if (exit && leave) s.OnClick(leave, *exit->GetComponent<popupopen>(), "DisablePop");
    // The unlock panel stops time once it has come in (1 s) and its cross has grown (0.7 s).
    if (GameObject* unlock = Named(nullptr, "ItemsUnlockPanleOnCoins")) {
        unlock->AddComponent<UnlockPanelOpen>();
        Beats(unlock, "UnlockPause", 1.1f, {{1.1f, "TimeStop"}});
    }
}

void PlaceResultBeats(engine::SceneBuilder& s) {
    if (GameObject* lose = Named(nullptr, "LoseImage")) {
        GameObject* broken = s.Object("BrokenParticleEffect", lose);
        // Switched off before the particle system is added, so playOnAwake does not start the
        // burst while the scene is being built.
        broken->SetActive(false);
        auto& ps = broken->AddComponent<engine::ParticleSystem>();
        ps.playOnAwake = true;
        ps.duration = 1.5f;
        ps.startColor = {0.8f, 0.2f, 0.3f, 1};
        broken->AddComponent<StopPS>();
        // The particles run for 1.5 s and the stop comes at 2 s, half a second after they end.
        Beats(broken, "BrokenFade", 2, {{2, "StopParticles"}});
        lose->AddComponent<PlayParticlesOnAnimation>().BrokenParticleEffect = broken;
        Beats(lose, "LoseBeat", 0.5f, {{0.5f, "PlayHeartBrokenParticles"}});
    }
    if (GameObject* win = Named(nullptr, "YouWinningImg")) {
        auto& play = win->AddComponent<PlayPS>();
        play.PS = &Particles(s, win, "WinConfetti", {1, 0.85f, 0.3f, 1}, 1.5f);
        play.PlayHit = &Particles(s, win, "WinHit", {1, 1, 1, 1}, 0.6f);
        // The confetti lasts 1.5 s, so when begun at 0.3 s it is still running as the hit comes at
        // 0.8 s.
        Beats(win, "WinBeat", 0.8f, {{0.3f, "Play"}, {0.8f, "PlayHitFunc"}});
    }
}

void PlaceAvatarOffer(engine::SceneBuilder& s) {
    PlaceOn<ScaleObject>(nullptr, "DoubleRewardBtn");
    PlaceOn<PanelAnimate>(nullptr, "UnlockAvatarPanel");
    PlaceOn<CrossApperBack>(nullptr, "CrossBtnNewAvater");
    if (GameObject* icon = Named(nullptr, "AvatarIConOnUnlockPanel")) {
        auto& slide = icon->AddComponent<gameitemsAnim>();
        // The resting place must be stored before the icon is raised. An icon at y = 100 stores
        // 100 and starts from 400; in the other order it would take 400 as its goal.
        slide.gameObjPos = icon->localPosition();
        icon->SetLocalPosition(icon->localPosition() + engine::Vec3{0, 300, 0});  // drops into place
    }
    if (GameObject* watch = Named(nullptr, "NewAvatarWatchVideoBtn")) {
        watch->AddComponent<GreenBtnActivate>();
        auto& loading = watch->AddComponent<unlockLoading>();
        // The first and last colour keys are both white, so the looping glow has no jump.
        watch->AddComponent<engine::Animator>(std::vector<engine::AnimatorState>{
            {.name = "WatchGlow",
             .length = 1,
             .tracks = {engine::AnimationTrack::ImageColor(
                 "", {{0, {1, 1, 1, 1}}, {0.5f, {0.8f, 1, 0.8f, 1}}, {1, {1, 1, 1, 1}}})},
             .loop = true}});
        s.OnClick(watch, loading, "Adeffect");
    }
    PlaceOn<CongText>(nullptr, "CongratulationTextpanel");
}
}  // namespace

// Finds its objects by name, so it must run once they are built. Objects looked up here directly
// are skipped when absent, which lets a scene do without some of them.
void PlaceContestEffects(engine::SceneBuilder& s) {
    PlacePausingPopups(s);
    PlaceResultBeats(s);
    PlaceAvatarOffer(s);
}

}  // namespace game
