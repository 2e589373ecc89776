// The card's two drags: the message coloured by rubbing, and the envelope closed over it.
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "game/core/Checker.h"
#include "game/core/RefHelpers.h"
#include "game/minigames/invitation/invitationCartScript.h"

namespace game {

namespace {
// Each drag event adds this much to the message's alpha, from 0: the 102nd completes it.
constexpr float kRubStep = 0.01f;
// The completed message's alpha as stored (drawing clamps it to opaque).
constexpr float kColouredAlpha = 255;

}  // namespace

// Puts the brush `pan` under the pointer by converting the screen position to world space with the
// Checker's camera. World z is forced to 0 so the brush does not take the depth that the
// conversion gives. Without a camera the raw screen x and y are used.
void invitationCartScript::PlaceBrushAtPointer() {
    if (!pan) return;
    const engine::Vec3 screen = engine::Input::mousePosition();
    Checker* checker = Checker::instance.Get();
    engine::Camera* cam = checker ? checker->cam.Get() : nullptr;
    if (!cam) {
        engine::Log::Error("The invitation card's brush has no Checker camera; it goes to the screen point");
        return pan->SetPosition({screen.x, screen.y, 0});
    }
    engine::Vec3 world = cam->ScreenToWorldPoint(screen);
    world.z = 0;
    pan->SetPosition(world);
}

void invitationCartScript::MsgColoring() {
    auto* message = Msg ? Msg->GetComponent<engine::Image>() : nullptr;
    if (!message) return engine::Log::Error("The invitation card rubs no message");
    Show(pan, true);
    Show(loadingBar, true);
    Show(hintArrow, false);
    if (DragSound && !DragSound->isPlaying()) DragSound->Play();
    PlaceBrushAtPointer();
    // The grid's active flag doubles as a marker: a drag event that finds it shown hides it and
    // starts the slide out, and later events skip both.
    if (colorGrid && colorGrid->activeSelf()) {
        colorGrid->SetActive(false);
        SlideStep(colorGrid.Get(), game().gridOutY);
    }
    // Alpha is the rubbing progress and is tested before the step, so the event that lifts it from
    // about 1.00 to 1.01 still rubs and the next one completes.
    if (message->color.a <= 1) RubOnce();
    else FinishColouring();
}

// Relies on MsgColoring having checked `Msg` and its image, as neither is tested here. The bar
// shows the same number as the alpha: 50 events give about 0.5 for both.
void invitationCartScript::RubOnce() {
    auto* message = Msg->GetComponent<engine::Image>();
    if (DragSound) DragSound->Play();
    message->color.a += kRubStep;
    if (auto* fill = fillBar ? fillBar->GetComponent<engine::Image>() : nullptr) fill->SetFillAmount(message->color.a);
}

void invitationCartScript::FinishColouring() {
    auto* message = Msg->GetComponent<engine::Image>();
    Show(pan, false);
    // The last rub left the bar at about 1.01, so the full value is set outright.
    if (auto* fill = fillBar ? fillBar->GetComponent<engine::Image>() : nullptr) fill->SetFillAmount(1);
    message->color.a = kColouredAlpha;
    message->raycastTarget = false;
    GrowNextWhenShrunk();
}

// NextFunction's third press turns the envelope's raycasts on, which lets this drag begin. Hiding
// `InvolpObj` below makes later drag events return at the first check.
void invitationCartScript::OnInvolpDrag() {
    // Only the first drag closes it: the envelope then takes no more presses.
    if (!InvolpObj || !InvolpObj->activeSelf()) return;
    if (auto* image = InvolpObj->GetComponent<engine::Image>()) image->raycastTarget = false;
    InvolpObj->SetActive(false);
    Show(pressIndication, false);
    Show(Card, false);
    Show(Msg, false);
    MoveMainCard(0);
    GrowNextWhenShrunk();
    if (clossInvop) {
        clossInvop->SetActive(true);
        // envolpeFunction checked this number against the open envelope's pictures, not against
        // this list, so its range is tested again here.
        if (GlobleInvolpPatrner >= 0 && size_t(GlobleInvolpPatrner) < clossInvopImg.size()) {
            if (auto* image = clossInvop->GetComponent<engine::Image>()) image->sprite = clossInvopImg[size_t(GlobleInvolpPatrner)];
        } else {
            engine::Log::Error("The invitation card has no closed envelope {} (pictures {})", GlobleInvolpPatrner,
                               clossInvopImg.size());
        }
    }
    PlayRandomParticle();
    PlayOne(EffectSounds);
}

}  // namespace game
