/*
 * Small behaviours for the contest's panels, audience comments and event cards. Comment bubbles
 * are created on a repeating timer, and trigger colliders switch the emoji on them. A card's
 * SelectionAnim plays its clip after a short delay, and ActiveEvent hands the choice of event to
 * MultiDescriptionPanel. Timers and animation events reach these methods by name, so renaming one
 * means changing its table entry and the strings that call it.
 */
#include "game/core/ContestPanels.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "game/core/Checker.h"
#include "game/core/SceneLocator.h"
#include "game/core/MultiDescriptionPanel.h"

namespace game {

void FailedPanelScript::OnEnable() {
    if (WantToExitPanel) WantToExitPanel->SetActive(false);
    if (TimerPanel) TimerPanel->SetActive(false);
}

void CommentsGenerator::OnEnable() {
    if (!PlayerCommentsArea) return;
    PlayerCommentsArea->SetActive(true);
    // The Animator has an enabled state of its own, so it is switched on as well as its object.
    if (auto* a = PlayerCommentsArea->GetComponent<engine::Animator>()) a->SetEnabled(true);
}

void CommentsGeneratorOnStart::Start() {
    engine::Log::Error("in Start Function");
    Checker* checker = LocatorFor(*this);
    // A clock at 0:45 gives a first delay of 4 s. A missing locator counts as 0:00 and gives 0.1
    // s.
    const bool showsTime = checker && (checker->Fetchminute() != 0 || checker->Fetchsecond() != 0);
    InvokeRepeating("ShowComments", showsTime ? 4.0 : 0.1, 16.1);
}

// The bubble is created under this object. Without a template, each repeat logs an error and the
// timer keeps running.
void CommentsGeneratorOnStart::ShowComments() {
    if (PlayerCommentsArea) engine().Instantiate(PlayerCommentsArea, gameObject());
    else engine::Log::Error("The audience has no player comment to show");
}

// Start does not schedule this one; it is there to be called by name.
void CommentsGeneratorOnStart::ShowOponentComments() {
    if (OponentCommentsArea) engine().Instantiate(OponentCommentsArea, gameObject());
    else engine::Log::Error("The audience has no opponent comment to show");
}

const engine::MethodTable& CommentsGeneratorOnStart::Methods() const {
    static const engine::MethodTableOf<CommentsGeneratorOnStart> table{
        {"ShowComments", &CommentsGeneratorOnStart::ShowComments},
        {"ShowOponentComments", &CommentsGeneratorOnStart::ShowOponentComments},
    };
    return table;
}

namespace {
// Only the first child of a collider tagged "emoji" is switched. The tagged object itself stays
// active, so a later trigger can still meet it and switch the child again.
void SetEmoji(engine::Collider2D& other, bool on) {
    if (other.tag() != "emoji") return;
    engine::Log::Debug("Collide");
    if (engine::GameObject* emoji = other.gameObject()->GetChild(0)) emoji->SetActive(on);
}
}  // namespace

void TriggerComment::OnTriggerEnter2D(engine::Collider2D& other) { SetEmoji(other, false); }
void TriggerCommentPlay::OnTriggerEnter2D(engine::Collider2D& other) { SetEmoji(other, true); }

// Delay is found by its name, so it must stay in the table below.
void CardsAppear::SelectionAnim() { Invoke("Delay", 0.2); }

void CardsAppear::Delay() {
    if (auto* a = gameObject()->GetComponent<engine::Animator>()) a->Play("SelectionAnim");
}

void CardsAppear::ActiveEvent() {
    // Animation stops before the event changes, and the Animator is left off even when there is no
    // panel.
    if (auto* a = gameObject()->GetComponent<engine::Animator>()) a->SetEnabled(false);
    if (MultiDescriptionPanel* panel = MultiDescriptionPanel::instance.Get()) panel->ChangeEvent();
    else engine::Log::Error("An event card has no intro panel to choose the event");
}

const engine::MethodTable& CardsAppear::Methods() const {
    static const engine::MethodTableOf<CardsAppear> table{
        {"SelectionAnim", &CardsAppear::SelectionAnim},
        {"Delay", &CardsAppear::Delay},
        {"ActiveEvent", &CardsAppear::ActiveEvent},
    };
    return table;
}

// The hooks are empty but still listed, so that animation events naming them find a method.
const engine::MethodTable& DressAnimations::Methods() const {
    static const engine::MethodTableOf<DressAnimations> table{
        {"DressAnimComplete", &DressAnimations::DressAnimComplete},
        {"Dress13Active", &DressAnimations::Dress13Active},
        {"Mexi6Active", &DressAnimations::Mexi6Active},
        {"LongDressBackUpShow", &DressAnimations::LongDressBackUpShow},
        {"SkirtAnim", &DressAnimations::SkirtAnim},
        {"showFrockBack", &DressAnimations::showFrockBack},
        {"MexiAnimComplete", &DressAnimations::MexiAnimComplete},
    };
    return table;
}

}  // namespace game
