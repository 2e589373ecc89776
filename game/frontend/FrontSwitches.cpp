/*
 * Turns objects, animators and particle systems on or off, some when the carrier is enabled or
 * disabled, others when one of their methods is called by name. Behaviours that wait use Invoke
 * with a name listed in their own method table, or a delayed Destroy. The object reference fields
 * are tested before use, so an unset one makes the call do nothing. No switch records the earlier
 * state: it sets a fixed value rather than restoring what was there.
 */
#include "game/frontend/FrontSwitches.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/anim/Animator.h"

namespace game {

namespace {
// An object without an Animator is left alone, so callers need no check of their own.
void SetAnimator(engine::GameObject& go, bool on) {
    if (auto* animator = go.GetComponent<engine::Animator>()) animator->SetEnabled(on);
}
}  // namespace

// closeBtn only starts the wait; BtnClose does the hiding when Invoke calls it, which is why both
// names are in the table.
void CloseBtn::closeBtn() { Invoke("BtnClose", 2); }
void CloseBtn::BtnClose() { gameObject()->SetActive(false); }
const engine::MethodTable& CloseBtn::Methods() const {
    static const engine::MethodTableOf<CloseBtn> table{{"closeBtn", &CloseBtn::closeBtn}, {"BtnClose", &CloseBtn::BtnClose}};
    return table;
}

// Each showing schedules a hide `time` seconds on, with `time` read at that moment, so a later
// change to the field does not move it.
void hidepanle::OnEnable() { Invoke("HideThisPanle", time); }
void hidepanle::HideThisPanle() { gameObject()->SetActive(false); }
const engine::MethodTable& hidepanle::Methods() const {
    static const engine::MethodTableOf<hidepanle> table{{"HideThisPanle", &hidepanle::HideThisPanle}};
    return table;
}

// Unlike a hide this is final: the countdown of `time` seconds begins at the showing, and the
// object is gone after it.
void destroySelf::OnEnable() { engine::Engine::Current().Destroy(gameObject(), time); }

void stopanim::StopAnim() { SetAnimator(*gameObject(), false); }
const engine::MethodTable& stopanim::Methods() const {
    static const engine::MethodTableOf<stopanim> table{{"StopAnim", &stopanim::StopAnim}};
    return table;
}

// Removes the component itself, so a later SetAnimator on this object finds nothing to turn on
// again.
void destroyAnim::stopAnim() {
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) engine::Engine::Current().Destroy(animator);
}
const engine::MethodTable& destroyAnim::Methods() const {
    static const engine::MethodTableOf<destroyAnim> table{{"stopAnim", &destroyAnim::stopAnim}};
    return table;
}

void StopPS::StopParticles() { gameObject()->SetActive(false); }
const engine::MethodTable& StopPS::Methods() const {
    static const engine::MethodTableOf<StopPS> table{{"StopParticles", &StopPS::StopParticles}};
    return table;
}

void PlayPS::Play() {
    if (PS) PS->Play();
}
void PlayPS::PlayHitFunc() {
    if (PlayHit) PlayHit->Play();
}
const engine::MethodTable& PlayPS::Methods() const {
    static const engine::MethodTableOf<PlayPS> table{{"Play", &PlayPS::Play}, {"PlayHitFunc", &PlayPS::PlayHitFunc}};
    return table;
}

void PlayParticlesOnAnimation::PlayHeartBrokenParticles() {
    if (BrokenParticleEffect) BrokenParticleEffect->SetActive(true);
}
const engine::MethodTable& PlayParticlesOnAnimation::Methods() const {
    static const engine::MethodTableOf<PlayParticlesOnAnimation> table{
        {"PlayHeartBrokenParticles", &PlayParticlesOnAnimation::PlayHeartBrokenParticles}};
    return table;
}

void PsOff::Start() {
    if (PsObj) PsObj->SetActive(false);
}

void StopAnim::OnEnable() {
    if (AnimObj) SetAnimator(*AnimObj, false);
}

void ActivateChestBox::OpenChestBox() {
    if (ChestBox) ChestBox->SetActive(true);
}
void ActivateChestBox::CloseChestBox() {
    if (ChestBox) ChestBox->SetActive(false);
}
const engine::MethodTable& ActivateChestBox::Methods() const {
    static const engine::MethodTableOf<ActivateChestBox> table{{"OpenChestBox", &ActivateChestBox::OpenChestBox},
                                                               {"CloseChestBox", &ActivateChestBox::CloseChestBox}};
    return table;
}

void ExitPanelOpen::OnEnable() { SetAnimator(*gameObject(), true); }
void ExitPanelOpen::OnDisable() { SetAnimator(*gameObject(), false); }

void HideShowObjects::OnEnable() {
    for (auto& go : objs)
        if (go) go->SetActive(false);
}
void HideShowObjects::OnDisable() {
    for (auto& go : objs)
        if (go) go->SetActive(true);
}

void unlockLoading::Adeffect() { SetAnimator(*gameObject(), false); }
const engine::MethodTable& unlockLoading::Methods() const {
    static const engine::MethodTableOf<unlockLoading> table{{"Adeffect", &unlockLoading::Adeffect}};
    return table;
}

// Hides its own object; it does not switch another one on itself.
void ScrollingImages::OtherImageOn() { gameObject()->SetActive(false); }
const engine::MethodTable& ScrollingImages::Methods() const {
    static const engine::MethodTableOf<ScrollingImages> table{{"OtherImageOn", &ScrollingImages::OtherImageOn}};
    return table;
}

}  // namespace game
