/*
 * Runs the star bar: a press hides the star, sends a copy flying and half a second later lights
 * the next of six bar images. The count is static, so all stars advance the same bar, and the
 * sixth resets it. Normal and bonus presses meet in stop_p, where chk tells them apart and makes a
 * bonus press prepare another flight. The bonus star flies in a timed loop of its own.
 */
#include "game/frontend/StarBar.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/anim/AudioSource.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/tween/NamedTween.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace game {

using engine::GameObject;
using engine::NamedTween;
using engine::Tweens;

namespace {
constexpr engine::Vec3 kCopyScale{1.4f, 1.4f, 0};
constexpr float kOutOfSight = -1624;
constexpr int kBarStars = 6;

engine::Engine& World() { return engine::Engine::Current(); }

// A named scene object the bar needs; a missing one is logged and its step skipped.
GameObject* Needed(std::string_view name) {
    GameObject* go = World().Find(name);
    if (!go) engine::Log::Error("The star bar finds no object named '{}'", name);
    return go;
}

void PlaySoundOf(std::string_view name) {
    GameObject* go = Needed(name);
    auto* sound = go ? go->GetComponent<engine::AudioSource>() : nullptr;
    if (sound) sound->Play();
    else if (go) engine::Log::Error("'{}' has no sound to play", name);
}

void PlayParticlesOf(GameObject& go) {
    if (auto* ps = go.GetComponentInChildren<engine::ParticleSystem>(true)) ps->Play();
}

void StopParticlesOf(GameObject& go) {
    if (auto* ps = go.GetComponentInChildren<engine::ParticleSystem>(true)) ps->Stop();
}

void SetButtonOf(GameObject* go, bool on) {
    if (auto* button = go ? go->GetComponent<engine::Button>() : nullptr) button->SetEnabled(on);
}
}  // namespace

void star_gotopos::Start() {
    if (pos) pos->SetPosition(gameObject()->position());
}

void star_gotopos::Update() {
    // The pressable stars, found again each frame, into the same storage.
    star.clear();
    walk_.clear();
    const auto& roots = World().roots();
    // Pushed in reverse so that the stack pops roots and children in scene order: A with children
    // B and C is visited as A, B, C.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) walk_.push_back(*it);
    while (!walk_.empty()) {
        const GameObject* o = walk_.back();
        walk_.pop_back();
        // An inactive object drops out with its whole subtree, since its children are not pushed.
        if (!o->activeSelf() || !o->IsAlive()) continue;
        if (o->tag == "stars") star.emplace_back(const_cast<GameObject*>(o));
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) walk_.push_back(*it);
    }
}

void star_gotopos::SetButtons(bool on) {
    for (const auto& s : star) SetButtonOf(s.Get(), on);
}

void star_gotopos::FlyCopy() {
    if (!pos || !posx) {
        engine::Log::Error("The star '{}' has nowhere to fly from or to", gameObject()->name);
        return;
    }
    GameObject* copy = World().Instantiate(flyingStar, pos.Get());
    if (!copy) return;
    tempObject = copy;
    copy->SetLocalScale(kCopyScale);
    Tweens::Move(*copy, posx->position(), 0.5f);
    PlayParticlesOf(*copy);
}

void star_gotopos::star_press() {
    SetButtons(false);
    PlaySoundOf("star_press");
    SetButtonOf(gameObject(), false);
    gameObject()->SetLocalScale({0, 0, 0});
    FlyCopy();
    // The copy needs 0.5 s to arrive, so the bar star lights on arrival; the particles run 0.1 s
    // longer.
    Invoke("stop_p", 0.5);
    Invoke("enable", 0.5);
    Invoke("stop", 0.6);
}

void star_gotopos::flyingstar_press() {
    engine::Log::Debug("come in");
    PlaySoundOf("star_press");
    // A path flight still under way is paused, or it would go on moving the star while the next
    // line sends it out of sight.
    if (NamedTween::Count(*gameObject()) > 0) NamedTween::Pause(*gameObject());
    Tweens::LocalMoveX(*gameObject(), kOutOfSight, 0.01f);
    FlyCopy();
    gameObject()->SetLocalScale({0, 0, 0});
    chk = true;
    Invoke("stop_p", 0.5);
    Invoke("stop", 0.5);
    engine::Log::Debug("{}", counter);
}

void star_gotopos::counterzero() { counter = -1; }

void star_gotopos::LightStar(int index) {
    if (index < 0 || index >= int(stars.size()) || !stars[size_t(index)]) {
        engine::Log::Error("The star bar has no star image {}", index);
        return;
    }
    stars[size_t(index)]->SetLocalScale({1, 1, 0});
}

void star_gotopos::stop_p() {
    LightNext();
    if (chk) BringNewBonusStar();
    // Starting from -1, six presses bring counter to 5, which is kBarStars - 1, so the sixth ends
    // the bar.
    if (counter == kBarStars - 1) FinishBar();
}

void star_gotopos::LightNext() {
    counter += 1;
    engine::Log::Debug("{}", counter);
    LightStar(counter);
}

void star_gotopos::BringNewBonusStar() {
    // Cleared here so that a normal press after this one does not bring another bonus star.
    chk = false;
    if (auto* own = gameObject()->GetComponent<flying_star>()) own->SetEnabled(true);
    GameObject* bonus = World().FindWithTag("flying_star");
    if (!bonus) {
        engine::Log::Error("The star bar finds no object tagged 'flying_star'");
    } else {
        Tweens::LocalMoveX(*bonus, kOutOfSight, 0.01f);
        // flyingstar_press shrank the star to zero; without this scale it would fly unseen.
        bonus->SetLocalScale(kCopyScale);
    }
    // w8fornewstar starts a loop that itself waits 9 s first, so that loop's first flight comes
    // 13.5 s after the press: 0.5 + 4 + 9.
    Invoke("w8fornewstar", 4);
}

void star_gotopos::FinishBar() {
    SetButtons(false);
    // The count outlives the scene, so without this reset the next press would ask for index 6,
    // past the sixth star.
    counter = -1;
    SetButtonOf(Needed("star_bar"), false);
    PlaySoundOf("star_submit");
    LightStar(kBarStars - 1);
}

void star_gotopos::enable() { SetButtons(true); }

void star_gotopos::stop() {
    if (tempObject) StopParticlesOf(*tempObject);
}

void star_gotopos::w8fornewstar() {
    GameObject* bonus = World().FindWithTag("flying_star");
    auto* flight = bonus ? bonus->GetComponent<flying_star>() : nullptr;
    if (!flight) {
        engine::Log::Error("The star bar finds no bonus star to send again");
        return;
    }
    flight->strt();
}

const engine::MethodTable& star_gotopos::Methods() const {
    static const engine::MethodTableOf<star_gotopos> table{
        {"star_press", &star_gotopos::star_press},   {"flyingstar_press", &star_gotopos::flyingstar_press},
        {"counterzero", &star_gotopos::counterzero}, {"stop_p", &star_gotopos::stop_p},
        {"enable", &star_gotopos::enable},           {"stop", &star_gotopos::stop},
        {"w8fornewstar", &star_gotopos::w8fornewstar},
    };
    return table;
}

void flying_star::Start() { strt(); }

void flying_star::strt() { StartCoroutine(Flight()); }

engine::Routine flying_star::Flight() {
    for (;;) {
        co_await engine::WaitForSeconds{9};
        PlayParticlesOf(*gameObject());
        if (engine::TweenPath::Find("star_path1"))
            NamedTween::MoveTo(*gameObject(), {{"path", "star_path1"}, {"time", 7.0f}, {"easetype", "linear"}});
        // A press pauses the named tween, so it has to be resumed here or the star would stay
        // where the press put it.
        NamedTween::Resume(*gameObject());
        // The path takes 7 s, so the particles go on for 1 s after arrival; with the 9 s wait a
        // round lasts 17 s.
        co_await engine::WaitForSeconds{8};
        StopParticlesOf(*gameObject());
    }
}

void flying_star::stop() {
    // Only the tweens end here; the Flight loop goes on and can start a new one in its next round.
    Tweens::Kill(*gameObject());
    NamedTween::Stop(*gameObject());
}

const engine::MethodTable& flying_star::Methods() const {
    static const engine::MethodTableOf<flying_star> table{
        {"strt", &flying_star::strt},
        {"stop", &flying_star::stop},
    };
    return table;
}

}  // namespace game
