/*
 * Runs the invitation card game through its card, colour, envelope and decoration steps. An item
 * operation checks its number, shows the item and, unless `GameConstants::isLockedClicked` marks a
 * preview, records the choice in GameConstants and moves the tick. NextFunction picks its action
 * by `nextcount` and slides the grids in and out, while `GirdCount` tells CloseGridFuntion and the
 * scroll buttons which step is open. OnEnable clears the recorded choices and Start resets the
 * counters, so both come before any choice. Follow-up effects run through Invoke, by method name,
 * timed to the tweens they follow.
 */
#include "game/minigames/invitation/invitationCartScript.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/NamedTween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/GameConstants.h"
#include "game/core/RefHelpers.h"
#include "game/core/StoredKeys.h"

namespace game {

using engine::NamedTween;
using engine::Prefs;

namespace {
// A chosen card starts at this height, at a random x within the spread on either side of 0, and
// springs to the centre.
constexpr float kCardDropY = 1300;
constexpr float kCardDropSpread = 800;
// The envelope slides in from the left, 1100 units in one second, and stops right of the centre.
constexpr float kEnvelopeFromX = -900;
constexpr float kEnvelopeToX = 200;
constexpr float kCardAsideX = -172;
// Compared with the content's x before a step is taken, so content at -1430 still passes and may
// end beyond the bound.
constexpr float kScrollRightBound = -1430;
constexpr float kScrollStep = 100;
}  // namespace

// -1 stands for "nothing chosen", because 0 is a real item number; CloseGridFuntion tests for >=
// 0.
void invitationCartScript::OnEnable() {
    DecorationController::OnEnable();
    GameConstants::IviCard = GameConstants::MsgNo = GameConstants::involpNo = GameConstants::decoNo = -1;
}

void invitationCartScript::Start() {
    Instance = this;
    GirdCount = EffectCount = nextcount = 0;
    BeginVisit(CardGrid.Get());
}

// Both lists must cover n, as the callers index them without another check: with 6 pictures and 5
// ticks, item 5 is refused. A step that uses two picture lists passes the shorter length.
bool invitationCartScript::Offered(const char* step, int n, size_t pictures, const std::vector<ObjectRef>& ticks) const {
    if (n >= 0 && size_t(n) < pictures && size_t(n) < ticks.size()) return true;
    engine::Log::Error("The invitation card has no {} {} (pictures {}, ticks {})", step, n, pictures, ticks.size());
    return false;
}

// Needs an n that Offered has accepted, since the index is not checked here. Hiding every tick
// first leaves only the new one shown.
void invitationCartScript::MoveTick(const std::vector<ObjectRef>& ticks, int n) {
    for (auto& tick : ticks) Show(tick, false);
    Show(ticks[size_t(n)], true);
}

void invitationCartScript::SlideStep(engine::GameObject* grid, float y) { SlideGrid(grid, y, game().stepEase); }

// Moves in local space over one second and also brings y and z to 0.
void invitationCartScript::MoveMainCard(float x) {
    if (MainCard) engine::Tweens::LocalMove(*MainCard, {x, 0, 0}, 1);
}

// Drops the chosen card in from above. A preview runs the same drop but returns before the choice,
// the tick and the Next button are touched. Previews do advance `EffectCount`, so they count
// towards every third choice.
void invitationCartScript::CardSelection(int n) {
    if (!Offered("card", n, cardshap.size(), cardsTicks) || !Card) return;
    const float x = engine().random().Range(-kCardDropSpread, kCardDropSpread);
    Card->SetActive(true);
    SetImageSprite(*Card, cardshap[size_t(n)]);
    Card->SetLocalPosition({x, kCardDropY, Card->localPosition().z});
    NamedTween::MoveTo(*Card, {{"x", 0}, {"y", 0}, {"islocal", true}, {"time", 1}, {"easetype", "spring"},
                               {"looptype", "none"}});
    // Every third choice gets its effect clip from "ActivateBtns" instead of a click.
    if (++EffectCount % 3 != 0) PlayOne(ClickSounds);
    if (GameConstants::isLockedClicked) return;  // a preview: nothing is chosen
    GameConstants::isLockedClicked = false;
    GameConstants::IviCard = n;
    MoveTick(cardsTicks, n);
    GrowNextWhenShrunk();
    // The drop takes 1 second, so the particles come just after the card has landed.
    Invoke("ActivateBtns", 1.1);
}

// Follows both a card and a colour choice. ShowMasg does not advance `EffectCount`, so after a
// colour the clip depends on the count the card step left: 3 plays it, 4 does not.
void invitationCartScript::ActivateBtns() {
    PlayRandomParticle();
    if (EffectCount % 3 == 0) PlayOne(EffectSounds);
}

// Records the colour at once but does not grow the Next button; FinishColouring does that when the
// rubbing is complete.
void invitationCartScript::ShowMasg(int n) {
    if (GameConstants::isLockedClicked) return;  // the colour step shows no preview
    // Colour n needs both a message colour and a brush picture, hence the shorter of the two
    // lists.
    if (!Offered("colour", n, std::min(msgColor.size(), panImages.size()), ColorTicks) || !Msg) return;
    if (pan) SetImageSprite(*pan, panImages[size_t(n)]);
    Msg->SetActive(true);
    if (auto* image = Msg->GetComponent<engine::Image>()) {
        engine::Color c = msgColor[size_t(n)];
        // MsgColoring reads its progress from this alpha, so zero makes the message invisible and
        // starts the rubbing from the beginning.
        c.a = 0;
        image->color = c;
    }
    Show(hintArrow, true);
    PlayOne(ClickSounds);
    GameConstants::isLockedClicked = false;
    GameConstants::MsgNo = n;
    MoveTick(ColorTicks, n);
    // Moves the colour choices off so that the message can be rubbed.
    SlideStep(colorGrid.Get(), game().gridOutY);
    Invoke("ActivateBtns", 1.1);
}

void invitationCartScript::envolpeFunction(int n) {
    if (!Offered("envelope", n, std::min(EnvolpImages.size(), EnvolpImagesUp.size()), envolpeTicks) || !InvolpObj)
        return;
    // Set for previews too, as it follows the envelope on show rather than the one chosen. When a
    // preview closes, CloseGridFuntion calls this method again with the recorded number, which
    // puts the index back before OnInvolpDrag uses it to pick the closed picture.
    GlobleInvolpPatrner = n;
    InvolpObj->SetActive(true);
    InvolpObj->SetLocalPosition({kEnvelopeFromX, 0, 0});
    SetImageSprite(*InvolpObj, EnvolpImages[size_t(n)]);
    if (InvolpObjUp) SetImageSprite(*InvolpObjUp, EnvolpImagesUp[size_t(n)]);
    NamedTween::MoveTo(*InvolpObj, {{"x", kEnvelopeToX}, {"y", 0}, {"islocal", true}, {"time", 1},
                                    {"easetype", "linear"}, {"looptype", "none"}});
    if (GameConstants::isLockedClicked) return;
    SoundPlayFunction();
    GameConstants::isLockedClicked = false;
    GameConstants::involpNo = n;
    MoveTick(envolpeTicks, n);
    GrowNextWhenShrunk();
    // Matches the one-second slide, so the particles start as the envelope arrives.
    Invoke("ActivateInvolpBtns", 1);
}

void invitationCartScript::ActivateInvolpBtns() { PlayRandomParticle(); }

// Shows the decoration at one and a half times its size and shrinks it to normal in 0.3 seconds;
// the particles are invoked with the same delay. A preview stops after the animation and records
// nothing.
void invitationCartScript::DecorationObj(int n) {
    if (!Offered("decoration", n, decosprites.size(), DecoTicks) || !DecoObj) return;
    DecoObj->SetActive(true);
    if (auto* image = DecoObj->GetComponent<engine::Image>()) {
        image->SetEnabled(true);
        image->sprite = decosprites[size_t(n)];
    }
    DecoObj->SetLocalScale({1.5f, 1.5f, 0});
    engine::Tweens::Scale(*DecoObj, 1, 0.3f);
    if (GameConstants::isLockedClicked) return;
    SoundPlayFunction();
    GameConstants::isLockedClicked = false;
    GameConstants::decoNo = n;
    MoveTick(DecoTicks, n);
    GrowNextWhenShrunk();
    Invoke("EnabledDecoButtons", 0.3);
}

void invitationCartScript::EnabledDecoButtons() { PlayRandomParticle(); }

// Ends a preview by putting back what was chosen before it. With card 2 recorded and card 5
// previewed, CardSelection(2) runs in full again, with its drop, tick and delayed particles. If
// nothing was chosen yet, the previewed object is hidden instead.
void invitationCartScript::CloseGridFuntion() {
    engine::Log::Debug("GirdCount={}", GirdCount);
    engine::Log::Debug("GameManager.Instance.IviCard={}", GameConstants::IviCard);
    // Must be cleared before the calls below, or they would take the restored item for another
    // preview and return early.
    GameConstants::isLockedClicked = false;
    switch (GirdCount) {
        case 0:
            if (GameConstants::IviCard >= 0) CardSelection(GameConstants::IviCard);
            else Show(Card, false);
            break;
        case 2:
            if (GameConstants::involpNo >= 0) envolpeFunction(GameConstants::involpNo);
            else Show(InvolpObj, false);
            break;
        case 3:
            if (GameConstants::decoNo >= 0) DecorationObj(GameConstants::decoNo);
            else Show(DecoObj, false);
            break;
        default: break;  // the colour step has nothing previewed
    }
}

// Each accepted press opens the next stage: grids come in at y 0 and leave to `gridOutY`.
// `nextcount` runs ahead of `GirdCount`, because the third press starts the envelope's closing
// within step 2 and the fifth completes the level.
void invitationCartScript::NextFunction() {
    if (!AcceptNextPress()) return;
    const float out = game().gridOutY;
    switch (nextcount) {
        case 0:
            Show(colorGrid, true);
            GirdCount = 1;
            SlideStep(colorGrid.Get(), 0);
            SlideStep(CardGrid.Get(), out);
            break;
        case 1:
            Show(loadingBar, false);
            Show(envolpeGrid, true);
            GirdCount = 2;
            MoveMainCard(kCardAsideX);
            SlideStep(colorGrid.Get(), out);
            SlideStep(envolpeGrid.Get(), 0);
            break;
        case 2:
            Show(envolpeGrid, false);
            if (CloseTheCard) CloseTheCard->Play();
            // From here the envelope can be dragged; OnInvolpDrag switches this off again and
            // grows the Next button for the following press.
            if (auto* image = InvolpObj ? InvolpObj->GetComponent<engine::Image>() : nullptr) image->raycastTarget = true;
            Show(pressIndication, true);
            break;
        case 3:
            MoveMainCard(0);
            Show(decoGrid, true);
            GirdCount = 3;
            SlideStep(decoGrid.Get(), 0);
            break;
        case 4:
            SlideStep(decoGrid.Get(), out);
            CompleteLevel(MainCard.Get());
            break;
        default: break;
    }
    // No case above changes `nextcount`; it is handed over only after the switch has used it, and
    // this also runs for a value without a case.
    AfterNextPress(nextcount);
}

// The stored progress is touched only on the first completion, guarded by `isInvitationPlay`. The
// level is reported every time, and the panel follows half a second later.
void invitationCartScript::LoadingScene() {
    GameConstants::ScenetoLoad = "EventSelection";
    if (Prefs::GetInt(keys::isInvitationPlay) == 0) {
        StoreGameplayCount(1);  // a bouquet completed first keeps its 2
        Prefs::SetInt(keys::isInvitationPlay, 1);
    }
    Report(GameAppmatricadata::levelState::LevelComplete);
    Invoke("sceneName", 0.5);
}

void invitationCartScript::sceneName() {
    // The card's order: the panel first, then the ad timer's end.
    if (LevelCompletePanel) LevelCompletePanel->SetActive(true);
    else engine::Log::Error("The invitation card has no level-complete panel");
    if (adsmanager) adsmanager->SetActive(false);
    // SelectionScript::Start shows an interstitial when it finds this at 1.
    GameConstants::HaveToLoadAd = 1;
}

// `GridsNameContent` must be in `GirdCount` order: card, colour, envelope, decoration. Callers
// have to allow for null.
engine::GameObject* invitationCartScript::OpenContent() const {
    engine::GameObject* content = At(GridsNameContent, GirdCount);
    if (!content) engine::Log::Error("The invitation card's step {} has no scrolled content", GirdCount);
    return content;
}

// Moving right through the items shifts the content left, so the step is negative. Content at x
// -1400 passes the test, while at -1500 it does not.
void invitationCartScript::cardGridMoveRight() {
    engine::GameObject* c = OpenContent();
    ScrollContent(c, -kScrollStep, c && c->localPosition().x >= kScrollRightBound);
}

// The test accepts x 0 itself, so content at its starting position may still be given one step to
// the right.
void invitationCartScript::cardGridMoveLeft() {
    engine::GameObject* c = OpenContent();
    ScrollContent(c, kScrollStep, c && c->localPosition().x <= 0);
}

// Picture and colour lists are checked only for being non-empty; one that is too short for an item
// shows up later, when Offered refuses the number.
engine::RequiredRefList invitationCartScript::RequiredRefs() const {
    engine::RequiredRefList refs = SharedRequiredRefs();
    refs.insert(refs.end(), {
        {"CardGrid", CardGrid},
        {"colorGrid", colorGrid},
        {"envolpeGrid", envolpeGrid},
        {"decoGrid", decoGrid},
        {"cardshap", !cardshap.empty()},
        {"Card", Card},
        {"Msg", Msg},
        {"msgColor", !msgColor.empty()},
        {"pan", pan},
        {"panImages", !panImages.empty()},
        {"hintArrow", hintArrow},
        {"loadingBar", loadingBar},
        {"fillBar", fillBar},
        {"InvolpObj", InvolpObj},
        {"InvolpObjUp", InvolpObjUp},
        {"EnvolpImages", !EnvolpImages.empty()},
        {"EnvolpImagesUp", !EnvolpImagesUp.empty()},
        {"pressIndication", pressIndication},
        {"clossInvop", clossInvop},
        {"clossInvopImg", !clossInvopImg.empty()},
        {"DecoObj", DecoObj},
        {"decosprites", !decosprites.empty()},
        {"MainCard", MainCard},
        {"CloseTheCard", CloseTheCard},
        {"DragSound", DragSound},
        {"cardsTicks", cardsTicks},
        {"ColorTicks", ColorTicks},
        {"envolpeTicks", envolpeTicks},
        {"DecoTicks", DecoTicks},
        {"GridsNameContent", GridsNameContent},
        {"Next", Next},
        {"NeedMoreCoinsPanle", NeedMoreCoinsPanle},
        {"LevelCompletePanel", LevelCompletePanel},
    });
    return refs;
}

// The names given to Invoke in this class, such as "ActivateBtns" and "sceneName", have their
// entries here, so the text must change in both places together. The base class's table is passed
// along for the methods it adds.
const engine::MethodTable& invitationCartScript::Methods() const {
    using I = invitationCartScript;
    static const engine::MethodTableOf<I> table{
        {
            {"CardSelection", &I::CardSelection},
            {"ShowMasg", &I::ShowMasg},
            {"envolpeFunction", &I::envolpeFunction},
            {"DecorationObj", &I::DecorationObj},
            {"MsgColoring", &I::MsgColoring},
            {"OnInvolpDrag", &I::OnInvolpDrag},
            {"NextFunction", &I::NextFunction},
            {"CloseGridFuntion", &I::CloseGridFuntion},
            {"LoadingScene", &I::LoadingScene},
            {"sceneName", &I::sceneName},
            {"ActivateBtns", &I::ActivateBtns},
            {"ActivateInvolpBtns", &I::ActivateInvolpBtns},
            {"EnabledDecoButtons", &I::EnabledDecoButtons},
            {"cardGridMoveRight", &I::cardGridMoveRight},
            {"cardGridMoveLeft", &I::cardGridMoveLeft},
        },
        &DecorationController::Methods()};
    return table;
}

}  // namespace game
