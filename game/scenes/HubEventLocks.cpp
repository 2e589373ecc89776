// The hub's event cards: coin locks over the play buttons, the next-event offer and the
// short-of-coins hint.
#include "game/scenes/HubEventLocks.h"

#include <string>

#include "engine/anim/AudioSource.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/CongratulationScript.h"
#include "game/frontend/LevelLock.h"
#include "game/frontend/MainSelectionScript.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/SceneLabels.h"

namespace game {

namespace {
using engine::GameObject;
using HubField = engine::Ref<GameObject> MainSelectionScript::*;

// One row holds all that differs between cards. The last three entries are pointers to members of
// the hub script, which lets a single loop fill differently named fields.
struct EventCard {
    const char* name;  // the lock's object: its unlock key
    const char* sprite;
    int price;
    int eventNo;
    const char* scene;
    const char* title;
    HubField card, hideLock, showPlay;
};
// In card order: invitation, bouquet, cake.
constexpr EventCard kCards[] = {
    {"InvitationCard", "hub/card_invitation", 500, 0, "Invitation card", "Invitation",
     &MainSelectionScript::InvitationCard, &MainSelectionScript::HideLockInvitation,
     &MainSelectionScript::ShowPlayBtnInvitation},
    {"FlowrCard", "hub/card_bouquet", 1000, 1, "BouquetDecoration", "Bouquet", &MainSelectionScript::FlowrCard,
     &MainSelectionScript::HideLockFlowrs, &MainSelectionScript::ShowPlayBtnFlowrs},
    {"CakeDecocard", "hub/card_cake", 1500, 2, "Cakedecoration", "Cake", &MainSelectionScript::CakeDecocard,
     &MainSelectionScript::HideLockDecoration, &MainSelectionScript::ShowPlayBtnDecoration},
};

GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}

// The listener holds a Ref and tests it on each press, so a press after the panel is gone does
// nothing.
void Closes(GameObject* button, GameObject* panel) {
    button->GetComponent<engine::Button>()->onClick.AddListener([p = engine::Ref<GameObject>(panel)] {
        if (p) p->SetActive(false);
    });
}
}  // namespace

// Fills the hub fields that BuildEventOffer reads later, so it has to run first.
void BuildEventCards(engine::SceneBuilder& s, GameObject* canvas, MainSelectionScript& hub) {
    for (const EventCard& c : kCards) {
        // Event numbers 0, 1 and 2 give x -330, 0 and 330. With frames 300 wide, that leaves 30
        // between neighbours.
        float x = -330.0f + 330.0f * float(c.eventNo);
        GameObject* frame =
            s.Image(canvas, std::string(c.name) + "Frame", {x, 0}, {300, 420}, SceneSprite(c.sprite, {300, 420}));
        Label(s, frame, c.title, 40, {0, 120});
        // Covers x -100 to 100 and y -200 to -120 in the frame. The lock made below covers x -140
        // to 140 and y -205 to -15, so no edge of this button sticks out to be pressed. Keep that
        // true when moving either one.
        GameObject* play = s.Button(frame, std::string(c.name) + "Play", {0, -160}, {200, 80});
        Label(s, play, "Play");
        // Two listeners share the press: the number is registered first, then the call that takes
        // the scene name.
        s.OnClick(play, hub, "EventNumber", c.eventNo);
        s.OnClick(play, hub, "EnventsPlay", std::string(c.scene));
        // Drawn after the play button, so it takes the presses while the card is locked.
        GameObject* lockObject =
            s.Button(frame, c.name, {0, -110}, {280, 190}, SceneSprite("hub/card_lock", {280, 190}));
        auto& lock = lockObject->AddComponent<LevelLock>();
        lock._CoinToUnlock = c.price;
        lock.EventNo = c.eventNo;
        // Gives the lock a direct hold on the button it covers, since the two are siblings in the
        // frame.
        lock.playBtn = play;
        lock.CoinsText = s.Text(lockObject, "CoinsText", {0, -55}, {276, 60}, "", 22)->GetComponent<engine::Text>();
        lock.TotalConis = s.Text(lockObject, "TotalConis", {0, 45}, {270, 60}, "", 30)->GetComponent<engine::Text>();
        s.OnClick(lockObject, lock, "PassEventNo", c.eventNo);
        s.OnClick(lockObject, lock, "OnClick_LockDiamond");
        // The card field and the hide-lock field hold the same object, so switching off either one
        // takes the whole lock away, price texts included.
        hub.*c.card = lockObject;
        hub.*c.hideLock = lockObject;
        hub.*c.showPlay = play;
        // Pushed in table order, so a sprite's index equals its event number only while kCards
        // lists 0, 1, 2 in that order.
        hub.EventImageSprites.push_back(SceneSprite(c.sprite, {300, 420}));
    }
    GameObject* particles = Hidden(s.Object("EventUnlockParticles", canvas));
    // The object starts hidden, so the burst waits until it is first switched on.
    particles->AddComponent<engine::ParticleSystem>().playOnAwake = true;
    hub.EventUnlockParticles = particles;
}

// Needs the locks already stored in the hub by BuildEventCards; they are copied into the offer and
// given the hint below.
void BuildEventOffer(engine::SceneBuilder& s, GameObject* canvas, MainSelectionScript& hub) {
    GameObject* panel = Hidden(s.Panel(canvas, "EventUnlockedPanle", {0, 0}, {900, 900}));
    hub.EventUnlockedPanle = panel;
    auto& offer = panel->AddComponent<CongratulationScript>();
    hub.EventImageShown = s.Image(panel, "EventImageShown", {0, 150}, {300, 420});
    offer.Eventbar = s.Image(panel, "Eventbar", {0, -150}, {700, 120}, SceneSprite("ui/bar_back", {700, 120}));
    offer.UnlockAmount = s.Text(offer.Eventbar.Get(), "UnlockAmount", {0, 0}, {680, 100}, "", 40)
                             ->GetComponent<engine::Text>();
    offer.PurchaesBtn = s.Button(panel, "PurchaesBtn", {0, -320}, {340, 110});
    Label(s, offer.PurchaesBtn.Get(), "Unlock");
    // Starts hidden inside the panel, so showing the offer does not show this button; it needs its
    // own SetActive.
    offer.CloseBtn = Hidden(s.Button(panel, "CloseBtn", {360, 380}, {130, 90}));
    Label(s, offer.CloseBtn.Get(), "Close", 30);
    s.OnClick(offer.CloseBtn.Get(), offer, "HidePanle");
    offer.ClickSound = &s.Object("OfferClick", panel)->AddComponent<engine::AudioSource>();
    GameObject* particle = s.Object("ParticleForEventUnlock", panel);
    particle->AddComponent<engine::ParticleSystem>().playOnAwake = true;
    offer.ParticleForEventUnlock = particle;
    // These are the lock objects, not the frames or the play buttons.
    offer.invetationCallBack = hub.InvitationCard;
    offer.flowrCallBack = hub.FlowrCard;
    offer.cakeCallBack = hub.CakeDecocard;

    // One hint for the three locks, above the offer.
    GameObject* hint = Hidden(s.Panel(canvas, "hint_Panle", {0, 0}, {800, 500}));
    s.Text(hint, "HintText", {0, 60}, {700, 120}, "Not enough coins", 48);
    GameObject* close = s.Button(hint, "HintCloseBtn", {0, -150}, {240, 100});
    Label(s, close, "OK", 36);
    Closes(close, hint);
    // A hub field that is empty, or an object with no LevelLock, is skipped. The locks share this
    // one hint, so it can be open only once at a time.
    for (const EventCard& c : kCards)
        if (LevelLock* lock = (hub.*c.card) ? (hub.*c.card)->GetComponent<LevelLock>() : nullptr) lock->hint_Panle = hint;
}

}  // namespace game
