/*
 * Runs the bouquet's three decorating steps: flowers, paint, then bow. An item button calls the
 * step's function, which checks the item, shows its picture with a short tween and, unless the
 * press is a preview (GameConstants::isLockedClicked), hands over to Commit to store the choice,
 * move the tick and schedule the step's Activate method. NextFunction swaps the item grids and
 * completes the level after the bow. CloseGridFuntion ends a preview by replaying the stored
 * choice, so the choices in GameConstants must stay untouched while a preview is on.
 */
#include "game/minigames/bouquet/Bouquetdecoration.h"

#include <string>

#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/NamedTween.h"
#include "engine/ui/Image.h"
#include "game/core/GameConstants.h"
#include "game/core/RefHelpers.h"
#include "game/core/StoredKeys.h"

namespace game {

using engine::NamedTween;
using engine::Prefs;

namespace {
// Scroll bounds: a right press while x is at or above the bound, a left one while x <= 0.
constexpr float kStepContentRightBound = -880;
// With content that starts at 0 and moves 100 a press, -1500 still passes this bound and -1600
// does not.
constexpr float kBowContentRightBound = -1540;
constexpr float kScrollStep = 100;
}  // namespace

// Resets the visit's state before BeginVisit opens the first grid. An Instance that is already set
// is kept.
void Bouquetdecoration::Start() {
    if (!Instance) Instance = this;
    // -1 stands for "nothing chosen yet"; CloseGridFuntion tests for >= 0 before it replays a
    // choice.
    GameConstants::flowerNo = GameConstants::paintNo = GameConstants::BowNo = -1;
    NextCount = GirdCount = EffectCount = 0;
    BeginVisit(At(Grids, 0));
    // A preview flag still set from before this scene would make the first real choice count as a
    // preview. Closing clears it and, with flowerNo at -1, shrinks the flower to nothing.
    if (GameConstants::isLockedClicked) CloseGridFuntion();
}

// Both lists must hold item n, because the step functions index the pictures and Commit indexes
// the ticks with no check of their own. With 6 pictures and 5 ticks, item 5 is refused and logged.
bool Bouquetdecoration::Offered(const char* step, int n, const std::vector<engine::Sprite>& sprites,
                                const std::vector<ObjectRef>& ticks) const {
    if (n >= 0 && size_t(n) < sprites.size() && size_t(n) < ticks.size()) return true;
    engine::Log::Error("The bouquet has no {} {} (pictures {}, ticks {})", step, n, sprites.size(), ticks.size());
    return false;
}

// Makes an item the step's choice. The caller must have passed n through Offered, and must have
// returned already if this is a preview. `choice` refers to the step's field in GameConstants, so
// the assignment is what a later CloseGridFuntion reads back.
void Bouquetdecoration::Commit(int n, int& choice, const std::vector<ObjectRef>& ticks, const char* activation,
                               double delay) {
    PlayRandomParticle();
    SoundPlayFunction();
    choice = n;
    GameConstants::isLockedClicked = false;
    // All ticks go off first, so changing from item 1 to item 3 leaves just tick 3 on.
    for (auto& tick : ticks) Show(tick, false);
    Show(ticks[size_t(n)], true);
    // The delay equals the length of the caller's tween, so the follow-up comes when the picture
    // has settled.
    Invoke(activation, delay);
}

// The flower is shown by scale alone: it starts from zero and grows to full size in half a second,
// also when another flower was there before.
void Bouquetdecoration::FlowerFunction(int n) {
    if (!Offered("flower", n, flowerImage, FlowerObjTicks) || !FlowerObj) return;
    FlowerObj->SetLocalScale({0, 0, 0});
    SetImageSprite(*FlowerObj, flowerImage[size_t(n)]);
    NamedTween::ScaleTo(*FlowerObj, {{"scale", engine::Vec3{1, 1, 1}}, {"time", 0.5f}, {"looptype", "none"}});
    if (GameConstants::isLockedClicked) return;  // a preview: nothing is chosen
    Commit(n, GameConstants::flowerNo, FlowerObjTicks, "ActivateFlowerBtns", 0.5);
}

// Slides the painted picture up from y -1000 to -167. The leaf cut is hidden during the slide, and
// for a committed paint ActivateColorBtns shows it again 0.4 seconds later.
void Bouquetdecoration::paint(int n) {
    if (!Offered("paint", n, colorImages, ColorObjTicks) || !ColorObj) return;
    Show(leafCut, false);
    ColorObj->SetActive(true);
    ColorObj->SetLocalPosition({4, -1000, 0});
    SetImageSprite(*ColorObj, colorImages[size_t(n)]);
    NamedTween::MoveTo(*ColorObj, {{"position", engine::Vec3{4, -167, 0}}, {"islocal", true}, {"time", 0.4f},
                                   {"looptype", "none"}});
    // The picture has changed by now, but paintNo and the ticks have not, which is what lets
    // CloseGridFuntion bring the earlier paint back.
    if (GameConstants::isLockedClicked) return;
    Commit(n, GameConstants::paintNo, ColorObjTicks, "ActivateColorBtns", 0.4);
}

// The bow object is switched on before it grows from zero width and height, since an earlier
// CloseGridFuntion may have switched it off.
void Bouquetdecoration::BowFunction(int n) {
    if (!Offered("bow", n, bowImages, bowGridTicks) || !BowObj) return;
    BowObj->SetActive(true);
    SetImageSprite(*BowObj, bowImages[size_t(n)]);
    BowObj->SetLocalScale({0, 0, 1});
    NamedTween::ScaleTo(*BowObj, {{"scale", engine::Vec3{1, 1, 1}}, {"time", 0.4f}, {"looptype", "none"}});
    if (GameConstants::isLockedClicked) return;
    Commit(n, GameConstants::BowNo, bowGridTicks, "ActivateBowBtn", 0.4);
}

void Bouquetdecoration::ActivateFlowerBtns() { GrowNextWhenShrunk(); }

void Bouquetdecoration::ActivateColorBtns() {
    Show(leafCut, true);
    GrowNextWhenShrunk();
}

// Runs 0.4 seconds after a committed bow, once its growth has ended.
void Bouquetdecoration::ActivateBowBtn() {
    Show(leafCut, true);
    GrowNextWhenShrunk();
}

// Ends a preview on the open step. If flower 2 was chosen and flower 5 previewed,
// FlowerFunction(2) puts picture 2 back and goes through Commit again, with its particles, sound
// and follow-up. With no choice stored, the previewed item is put out of sight.
void Bouquetdecoration::CloseGridFuntion() {
    engine::Log::Debug("GirdCount={}", GirdCount);
    // Must come before the switch: with the flag still set, the replayed item would itself be
    // taken for a preview and return before Commit.
    GameConstants::isLockedClicked = false;
    switch (GirdCount) {
        case 0:
            // The flower is hidden by scale and not by SetActive, because FlowerFunction does not
            // switch the object back on.
            if (GameConstants::flowerNo >= 0) FlowerFunction(GameConstants::flowerNo);
            else if (FlowerObj) FlowerObj->SetLocalScale({0, 0, 0});
            break;
        case 1:
            if (GameConstants::paintNo >= 0) paint(GameConstants::paintNo);
            else Show(ColorObj, false);
            break;
        case 2:
            if (GameConstants::BowNo >= 0) BowFunction(GameConstants::BowNo);
            else Show(BowObj, false);
            break;
        default: break;
    }
}

// NextCount names the step being left and GirdCount the step being opened: leaving 0 sets
// GirdCount to 1, so CloseGridFuntion and OpenContent then work on the paint step.
void Bouquetdecoration::NextFunction() {
    if (!AcceptNextPress()) return;
    engine::GameObject* grid0 = At(Grids, 0);
    engine::GameObject* grid1 = At(Grids, 1);
    engine::GameObject* grid2 = At(Grids, 2);
    const auto ease = game().stepEase;
    const float out = game().gridOutY;
    switch (NextCount) {
        case 0:
            if (grid0) grid0->SetActive(false);
            if (grid1) grid1->SetActive(true);
            GirdCount = 1;
            SlideGrid(grid1, 0, ease);
            SlideGrid(grid0, out, ease);
            break;
        case 1:
            if (grid2) grid2->SetActive(true);
            if (grid1) grid1->SetActive(false);
            GirdCount = 2;
            SlideGrid(grid1, out, ease);
            SlideGrid(grid2, 0, ease);
            break;
        // The bow is the last step, so no grid follows and GirdCount stays at 2.
        case 2:
            if (grid2) grid2->SetActive(false);
            SlideGrid(grid2, out, ease);
            CompleteLevel(mainFlower.Get());
            break;
        default: break;
    }
    // Comes after the switch, which needs the count of the step just left. Apart from the reset in
    // Start, this class does not change NextCount itself.
    AfterNextPress(NextCount);
}

// The stored flag limits StoreGameplayCount to the first completion; the completion report and the
// delayed scene change happen on each call.
void Bouquetdecoration::LoadingScene() {
    if (Prefs::GetInt(keys::isbaouquetPlay) == 0) {
        Prefs::SetInt(keys::isbaouquetPlay, 1);
        StoreGameplayCount(2);
    }
    Report(GameAppmatricadata::levelState::LevelComplete);
    Invoke("sceneName", 0.5);
}

// GridsContents is indexed by the open step and covers flowers and paint; the bow grid scrolls
// through BowContentHander instead.
engine::GameObject* Bouquetdecoration::OpenContent() const {
    engine::GameObject* content = At(GridsContents, GirdCount);
    if (!content) engine::Log::Error("The bouquet's step {} has no scrolled content", GirdCount);
    return content;
}

// A missing content gives a false condition before its position is read. From 0 in steps of 100, a
// press at -800 is still allowed and one at -900 is not.
void Bouquetdecoration::cardGridMoveRight() {
    engine::GameObject* c = OpenContent();
    ScrollContent(c, -kScrollStep, c && c->localPosition().x >= kStepContentRightBound);
}

void Bouquetdecoration::cardGridMoveLeft() {
    engine::GameObject* c = OpenContent();
    ScrollContent(c, kScrollStep, c && c->localPosition().x <= 0);
}

void Bouquetdecoration::BowGridMoveRight() {
    engine::GameObject* c = BowContentHander.Get();
    ScrollContent(c, -kScrollStep, c && c->localPosition().x >= kBowContentRightBound);
}

void Bouquetdecoration::BowGridMoveLeft() {
    engine::GameObject* c = BowContentHander.Get();
    ScrollContent(c, kScrollStep, c && c->localPosition().x <= 0);
}

// Adds this scene's references to the shared ones. Sprite lists count as present when they hold at
// least one picture; their lengths are compared with the ticks later, in Offered.
engine::RequiredRefList Bouquetdecoration::RequiredRefs() const {
    engine::RequiredRefList refs = SharedRequiredRefs();
    refs.insert(refs.end(), {
        {"Grids", Grids},
        {"flowerImage", !flowerImage.empty()},
        {"colorImages", !colorImages.empty()},
        {"bowImages", !bowImages.empty()},
        {"FlowerObj", FlowerObj},
        {"ColorObj", ColorObj},
        {"BowObj", BowObj},
        {"leafCut", leafCut},
        {"FlowerObjTicks", FlowerObjTicks},
        {"ColorObjTicks", ColorObjTicks},
        {"bowGridTicks", bowGridTicks},
        {"GridsContents", GridsContents},
        {"BowContentHander", BowContentHander},
        {"NextButton", NextButton},
        {"mainFlower", mainFlower},
        {"NeedMoreCoinspanle", NeedMoreCoinspanle},
        {"LevelCompletePanel", LevelCompletePanel},
    });
    return refs;
}

// Maps names to methods, with the base class's table chained behind. The Activate names that
// Commit passes to Invoke are among the entries, so renaming one means changing its string in both
// places.
const engine::MethodTable& Bouquetdecoration::Methods() const {
    using B = Bouquetdecoration;
    static const engine::MethodTableOf<B> table{
        {
            {"FlowerFunction", &B::FlowerFunction},
            {"paint", &B::paint},
            {"BowFunction", &B::BowFunction},
            {"NextFunction", &B::NextFunction},
            {"CloseGridFuntion", &B::CloseGridFuntion},
            {"LoadingScene", &B::LoadingScene},
            {"ActivateFlowerBtns", &B::ActivateFlowerBtns},
            {"ActivateColorBtns", &B::ActivateColorBtns},
            {"ActivateBowBtn", &B::ActivateBowBtn},
            {"cardGridMoveRight", &B::cardGridMoveRight},
            {"cardGridMoveLeft", &B::cardGridMoveLeft},
            {"BowGridMoveRight", &B::BowGridMoveRight},
            {"BowGridMoveLeft", &B::BowGridMoveLeft},
        },
        &DecorationController::Methods()};
    return table;
}

}  // namespace game
