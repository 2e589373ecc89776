/*
 * Drives the wardrobe screen of a match: opens categories, marks picked items, keeps the running
 * score and moves the dress-up and make-up sides in and out. SelectedState holds the open category
 * and the item methods find their grid through it, so a category has to be selected before an item
 * is marked or scored. StartUiControler opens the first category and draws the points; setTages
 * then turns a pick into a tag effect and a score, replacing what that category scored before.
 */
#include "game/core/UIControler.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/ContestFlights.h"
#include "game/core/parchasePanelAnim.h"
#include "game/core/DressUpManager.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/ItemTier.h"
#include "game/core/StoredKeys.h"
#include "game/core/myDress.h"
#include "game/monetization/MonetizationServices.h"

namespace game {

namespace {
using engine::Animator;
using engine::GameObject;

void Show(const engine::Ref<GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

bool IsActive(const engine::Ref<GameObject>& obj) { return obj && obj->activeInHierarchy(); }

Animator* AnimatorOn(GameObject* obj) { return obj ? obj->GetComponent<Animator>() : nullptr; }

Animator* ParentAnimator(const engine::Ref<GameObject>& obj) { return obj ? AnimatorOn(obj->parent()) : nullptr; }

void Play(Animator* a, std::string_view state, bool rebind = false) {
    if (!a) return;
    if (rebind) a->Rebind();
    a->Play(state);
}

void SetSprite(const engine::Ref<GameObject>& obj, const engine::Sprite& sprite) {
    if (auto* image = obj ? obj->GetComponent<engine::Image>() : nullptr) image->sprite = sprite;
}

// Zoomed in for the head categories.
bool WantsZoom(int slot) { return (slot >= 13 && slot <= 18) || slot == 20; }

std::string ScoreText(float value) { return fmt::format(" {}", value); }

// The open category as an index into the Points arrays, when it is one.
bool OpenSlot(const Points& points, size_t& slot) {
    // The cast runs before the sign test, so a category of -1 briefly becomes a huge index; the >=
    // 0 check stops it before any array is read. All three arrays are measured because the callers
    // between them use each one with this slot. After a false result slot must not be used.
    slot = size_t(GameConstants::SelectedState);
    if (GameConstants::SelectedState >= 0 && slot < points.lastPoints.size() && slot < points.Checks.size() &&
        slot < points.lasttag.size())
        return true;
    engine::Log::Error("The open category {} is not a scored wardrobe slot", GameConstants::SelectedState);
    return false;
}
}  // namespace

UIControler::UIControler() : TempMainSelectedBtn(GameConstants::SceneSeq) {}

void UIControler::Start() {
    if (!ProfilePic || MyProfilePhotos.empty()) return;
    int index = ChosenProfilePhotoIndex(int(MyProfilePhotos.size()));
    SetSprite(ProfilePic, MyProfilePhotos[size_t(index)]);
}

// Valid slots run from 0 to the number of grids minus one; anything else is logged and gives null,
// which callers have to test. The pointer leads into AllGridBtns itself, so writes through it
// change the real grid.
Grids* UIControler::GetAllGridBtns(int slot) {
    if (slot < 0 || slot >= int(AllGridBtns.size())) {
        engine::Log::Error("No category grid for wardrobe slot {} ({} grids)", slot, AllGridBtns.size());
        return nullptr;
    }
    return &AllGridBtns[size_t(slot)];
}

Grids* UIControler::OpenGrid(const char* what) {
    Grids* grid = GetAllGridBtns(GameConstants::SelectedState);
    if (!grid) engine::Log::Error("{}: the open category {} has no grid", what, GameConstants::SelectedState);
    return grid;
}

// ---- Match set-up and points ------------------------------------------------------------

void UIControler::StartUiControler() {
    int seq = GameConstants::SceneSeq;
    if (Grids* grid = GetAllGridBtns(seq)) {
        TempSubGridHolder = grid->SubScroller;
        Show(TempSubGridHolder, true);
    }
    MainSelectionButtonDressup(seq);
    // The selection sets SelectedState itself but returns early when seq has no grid; this write
    // makes the state follow the opening category in that case too.
    GameConstants::SelectedState = seq;
    SetTagPoints();
    StartCoroutine(ActivateScoreAnim());
    if (gamecotroler) gamecotroler->DesrcriptionTrue = true;
    if (MyId) MyId->text = engine::Prefs::GetString(keys::MyId);
}

// Gives the items their points from their tag and the value already in GivenImagePoints, and
// stores the result back there. setTages and the unlock panel read the same array, so what is
// scored equals what the label shows. A second call would pass the drawn values in again.
void UIControler::SetTagPoints() {
    auto& random = engine::Engine::Current().random();
    for (Grids& grid : AllGridBtns) {
        int glows = int(grid.ObjectGlows.size());
        for (size_t j = 0; j < grid.Tags.size(); ++j) {
            // Tags leads the loop and the other two lists must be as long. With 8 tags, 8 labels
            // and 6 point slots, items 0 to 5 are done, then the error is logged and the work goes
            // on with the next category.
            if (j >= grid.GivenImagePoints.size() || j >= grid.pointsText.size()) {
                engine::Log::Error("Category '{}' has {} tags but {} point slots and {} labels", grid.GridName,
                                   grid.Tags.size(), grid.GivenImagePoints.size(), grid.pointsText.size());
                break;
            }
            int& points = grid.GivenImagePoints[j];
            points = DrawTierPoints(grid.Tags[j], points);
            if (auto& label = grid.pointsText[j]) label->text = std::to_string(points);
            // The first two buttons keep their places; the rest are shuffled once a match.
            int r = random.Range(2, glows);
            // Entry j moves button j + 2, so the bound stops two early: with 6 glows, j from 0 to
            // 3 moves buttons 2 to 5. The comparison is signed on purpose of range: with fewer
            // than two glows the bound is negative and nothing moves, where an unsigned
            // subtraction would wrap.
            if (int(j) < glows - 2)
                if (auto& glow = grid.ObjectGlows[j + 2]; glow && glow->gameObject()->parent())
                    glow->gameObject()->parent()->SetSiblingIndex(r);
        }
    }
}

engine::Routine UIControler::ActivateScoreAnim() {
    co_await engine::WaitForSeconds{1};
    GameConstants::isToGiveNumber = true;
}

// ---- Categories ---------------------------------------------------------------------

bool UIControler::MainSelectionBtnCommonFunctionality(int slot) {
    // The slot is checked before anything changes, so a bad one leaves the open category, its
    // scroller and the button marks as they were, and the two callers stop as well.
    Grids* grid = GetAllGridBtns(slot);
    if (!grid) return false;
    Show(ItemsUnlockPanleOnCoins, false);
    RestartPurchasePanelAnim();
    // Clearing the flag lets SetSelectedGlow mark items again, since it does nothing while the
    // flag is set.
    if (GameConstants::isLockedClicked) {
        if (gamecotroler) gamecotroler->CloseGridBtn();
        GameConstants::isLockedClicked = false;
    }
    Show(submitBtn, true);
    if (gamecotroler) gamecotroler->SoundsPlay();
    // The old scroller goes off before the new one is stored, or the reference to it would be lost
    // and both could stay visible. Choosing the open category again turns the same scroller off
    // and on.
    Show(TempSubGridHolder, false);
    TempSubGridHolder = grid->SubScroller;
    Show(TempSubGridHolder, true);
    GameConstants::SelectedState = slot;
    BackgroundZoom(slot);
    SetMainGridBtn(slot);
    engine::Log::Debug("NUM={}", slot);
    return true;
}

// isAfterHairs remembers whether the background is zoomed, so an animation is asked for only when
// that changes. Going from slot 13 to 18 plays nothing, 18 to 19 plays BgZoomOut, and 19 to 20
// plays BgZoom. The flag is updated even when no background or animator is found.
void UIControler::BackgroundZoom(int slot) {
    bool zoom = WantsZoom(slot);
    if (zoom == GameConstants::isAfterHairs) return;
    GameObject* bg = gamecotroler ? gamecotroler->GetRequiredItem(Slot(myDress::Bg)) : nullptr;
    Play(AnimatorOn(bg), zoom ? "BgZoom" : "BgZoomOut");
    GameConstants::isAfterHairs = zoom;
}

// Expects a slot that has already been checked, because AllGridBtns is indexed directly below. The
// previous button is reset before the new one is marked; in the reverse order, choosing the same
// category twice would leave its button looking unselected.
void UIControler::SetMainGridBtn(int slot) {
    if (Grids* previous = GetAllGridBtns(TempMainGridSelectedBtn))
        SetSprite(previous->MainGridGlowBtn, UnSelectedMainGridBtns);
    TempMainGridSelectedBtn = slot;
    Grids& grid = AllGridBtns[size_t(slot)];
    TempMainGridBtnColor = grid.MainGridGlowBtn;
    tempMainGridIcon = grid.MainGridIcons;
    if (auto* icon = grid.MainGridIcons ? grid.MainGridIcons->GetComponent<engine::Image>() : nullptr)
        icon->color = engine::Color::White();
    SetSprite(grid.MainGridGlowBtn, SelectedMainGridBtns);
}

void UIControler::RestartPurchasePanelAnim() {
    if (auto* anim = ItemsUnlockPanleOnCoins ? ItemsUnlockPanleOnCoins->GetComponent<parchasePanelAnim>() : nullptr) {
        anim->SetEnabled(false);
        anim->SetEnabled(true);
    }
}

void UIControler::MainSelectionButtonDressup(int slot) {
    if (!MainSelectionBtnCommonFunctionality(slot)) return;
    if (auto* a = AnimatorOn(DressUpScroller.Get())) {
        a->Rebind();
        a->SetEnabled(true);
    }
    Show(DressUpScroller, true);
    Show(DressUpitemOnClickVedioUnlock, false);
    Show(MakeUpitemOnClickVedioUnlock, false);
}

void UIControler::MainSelectionButtonMakeup(int slot) {
    if (!MainSelectionBtnCommonFunctionality(slot)) return;
    if (auto* a = AnimatorOn(MakeUpScroller.Get())) {
        a->Rebind();
        a->SetEnabled(true);
    }
    Show(MakeUpScroller, true);
    Show(DressUpitemOnClickVedioUnlock, false);
    Show(MakeUpitemOnClickVedioUnlock, false);
}

void UIControler::SetMainBtns() {
    Grids* grid = OpenGrid("SetMainBtns");
    if (!grid) return;
    size_t slot;
    if (!OpenSlot(pointClass, slot)) return;
    bool scored = pointClass.Checks[slot];
    engine::Log::Debug("SetMainBtns category {}", GameConstants::SelectedState);
    engine::Log::Debug("SetMainBtns scored {}", scored);
    SetSprite(grid->Tick, scored ? ColorTick : NonColorTick);
}

// num counts from 1, unlike setCurrentGlow's index: item 1 is ObjectGlows[0]. While
// isLockedClicked is set the mark stays put. The old glow is reset before the new one is set, so
// picking the marked item again leaves it marked.
void UIControler::SetSelectedGlow(int num) {
    if (GameConstants::isLockedClicked) return;
    Grids* grid = OpenGrid("SetSelectedGlow");
    if (!grid) return;
    if (num < 1 || num > int(grid->ObjectGlows.size())) {
        engine::Log::Error("Category '{}' has no item {} to mark", grid->GridName, num);
        return;
    }
    if (grid->SelectedGlow) grid->SelectedGlow->sprite = UnSelectedSubGridBtn;
    grid->SelectedGlow = grid->ObjectGlows[size_t(num - 1)];
    if (grid->SelectedGlow) grid->SelectedGlow->sprite = SelectedSubGridBtn;
}

GameObject* UIControler::setCurrentGlow(int index) {
    Grids* grid = OpenGrid("setCurrentGlow");
    if (!grid) return nullptr;
    if (index < 0 || index >= int(grid->ObjectGlows.size())) {
        engine::Log::Error("Category '{}' has no glow {}", grid->GridName, index);
        return nullptr;
    }
    auto& glow = grid->ObjectGlows[size_t(index)];
    return glow ? glow->gameObject() : nullptr;
}

// Scores item num, counted from 1. For 0 the subtraction wraps to the largest size_t, but num < 1
// rejects it before i is used as an index. SendTag then handles the effect and lasttag,
// ItemsPoints the score.
void UIControler::setTages(int num) {
    Grids* grid = OpenGrid("setTages");
    if (!grid) return;
    size_t i = size_t(num - 1);
    if (num < 1 || i >= grid->Tags.size() || i >= grid->GivenImagePoints.size()) {
        engine::Log::Error("Category '{}' has no item {} to score", grid->GridName, num);
        return;
    }
    SendTag(grid->Tags[i]);
    ItemsPoints(grid->GivenImagePoints[i]);
}

// Undoes a pick in the open category: glow, tick and, through DetectPoints, its share of the
// score. SelectedGlow keeps pointing at the old item; only the sprite changes.
void UIControler::DellGlows() {
    Grids* grid = OpenGrid("DellGlows");
    if (!grid) return;
    if (grid->SelectedGlow) grid->SelectedGlow->sprite = UnSelectedSubGridBtn;
    SetSprite(grid->Tick, NonColorTick);
    DetectPoints();
}

void UIControler::SetOnGridTotal() {
    for (int slot = 0; slot <= 3 && slot < int(AllGridBtns.size()); ++slot)
        if (auto& glow = AllGridBtns[size_t(slot)].SelectedGlow) glow->sprite = UnSelectedSubGridBtn;
}

// ---- Score ----------------------------------------------------------------------------

void UIControler::SendTag(const std::string& tag) {
    endingPosition = ScoreBar;
    DressUpManager* m = gamecotroler ? gamecotroler->dressUpManager.Get() : nullptr;
    if (!m) return;
    struct TagLook {
        std::string_view tag;
        engine::Ref<GameObject> DressUpManager::*effect;
        engine::Color colour;
    };
    static const TagLook looks[] = {
        {kCommonTag, &DressUpManager::commonScoreParticle, {1, 1, 1, 1}},
        {kHotTag, &DressUpManager::HotScoreParticle, {211 / 255.0f, 211 / 255.0f, 211 / 255.0f, 1}},
        {kPremiumTag, &DressUpManager::PremiumScoreParticle, {1, 223 / 255.0f, 0, 1}},
    };
    const TagLook* chosen = nullptr;
    for (auto& look : looks)
        if (look.tag == tag) chosen = &look;
    size_t slot;
    if (!chosen || !OpenSlot(pointClass, slot)) return;
    pointClass.lasttag[slot] = tag;
    if (auto& effect = m->*chosen->effect; effect && effect->parent())
        if (auto* label = effect->parent()->GetComponent<engine::Text>()) label->color = chosen->colour;
    // Looping by reference matters: chosen is the address of a table entry, and a copied entry
    // would never compare equal. The matching effect goes on and the other two go off.
    for (auto& look : looks) Show(m->*look.effect, &look == chosen);
}

void UIControler::ItemsPoints(int point) {
    size_t slot;
    if (!OpenSlot(pointClass, slot)) return;
    // A category counts once in the total, so its earlier points come off before the new ones go
    // on. With 700 on the bar, 300 of them from this category, a pick worth 500 gives 700 - 300 +
    // 500 = 900. At a total of 0 nothing is taken off.
    if (PointsBarValue > 0) {
        pointClass.Checks[slot] = false;
        PointsBarValue -= pointClass.lastPoints[slot];
        pointClass.lastPoints[slot] = 0;
    }
    pointClass.lastPoints[slot] = float(point);
    pointClass.Checks[slot] = true;
    PointsBarValue += float(point);
    std::string shown = std::to_string(point);
    if (TotalPointsOnUnlockGridVideoDressUp) TotalPointsOnUnlockGridVideoDressUp->text = shown;
    if (TotalPointsOnUnlockGridCoins) TotalPointsOnUnlockGridCoins->text = shown;
    if (auto* flights = KeyGenraterOnPointsBar ? KeyGenraterOnPointsBar->GetComponent<KeysGenerator2>() : nullptr) {
        if (auto* label = flights->Score ? flights->Score->GetComponent<engine::Text>() : nullptr)
            label->text = fmt::format("{}", pointClass.lastPoints[slot]);
        flights->ShowScoreAdding();
    }
    // With the low-end switch on the total is written right away. Otherwise this method leaves
    // TotalScore's text as it was, and a later ShowTotalScoreAnim or WriteTotalScore has to bring
    // it up to date.
    if (monetization::MonetizationServices::Ads::SetLowEndDevices) ShowTotalScoreAnim();
}

// Takes the open category's points out without adding new ones: 900 with 500 from here becomes
// 400. Zeroing lastPoints keeps a second call from subtracting them again. The label is rewritten
// in either case.
void UIControler::DetectPoints() {
    size_t slot;
    if (OpenSlot(pointClass, slot) && PointsBarValue > 0) {
        pointClass.Checks[slot] = false;
        PointsBarValue -= pointClass.lastPoints[slot];
        pointClass.lastPoints[slot] = 0;
    }
    WriteTotalScore();
}

void UIControler::WriteTotalScore() {
    if (TotalScore) TotalScore->text = ScoreText(PointsBarValue);
}

void UIControler::ShowTotalScoreAnim() {
    WriteTotalScore();
    if (auto* a = TotalScore ? AnimatorOn(TotalScore->gameObject()) : nullptr) {
        a->Rebind();
        a->SetEnabled(true);
    }
    showTotalScoreEffect();
}

void UIControler::showTotalScoreEffect() {
    if (monetization::MonetizationServices::Ads::SetLowEndDevices) return;
    DressUpManager* m = gamecotroler ? gamecotroler->dressUpManager.Get() : nullptr;
    if (m && m->scoreParticle && !m->scoreParticle->isPlaying()) m->scoreParticle->Play();
}

engine::Routine UIControler::showTotalPointsAnim(int total) {
    // Kept for the count-up look; nothing starts it while the low-end switch is on.
    while (tempAnimNo < total) {
        tempAnimNo += 250;
        if (TotalScore) TotalScore->text = fmt::format(" {}", tempAnimNo);
        co_await engine::WaitForSeconds{0.01};
    }
}

// ---- Dress-up / make-up sides -----------------------------------------------------------

void UIControler::ShowMakeUpGrids() {
    // Stays false until ActivateScoreAnim, started below, sets it again a second later.
    GameConstants::isToGiveNumber = false;
    if (!GameConstants::isSumittedPanle) MainSelectionButtonMakeup(Slot(myDress::Skin));
    if (auto* a = ParentAnimator(MakeUpIItem)) a->SetEnabled(true);
    // Comes after the category selection because that shows submitBtn. Submit stays hidden, while
    // the other three go off and back on and end up visible.
    Show(submitBtn, false);
    Show(Homebtn, false);
    Show(CoinsPanel, false);
    Show(ScoreBar, false);
    Show(Homebtn, true);
    Show(CoinsPanel, true);
    Show(ScoreBar, true);
    Show(ReviewActionCanvas, false);
    StartCoroutine(ActivateScoreAnim());
    if (gamecotroler) gamecotroler->FirstTimeSpawnMakeUp();
    GameObject* bg = gamecotroler ? gamecotroler->GetRequiredItem(Slot(myDress::Bg)) : nullptr;
    Play(AnimatorOn(bg), "BgZoom", true);
}

void UIControler::ShowDressUpGrids() {
    if (gamecotroler) gamecotroler->CloseGridBtn();
    GameConstants::isToGiveNumber = false;
    MainSelectionButtonDressup(GameConstants::SceneSeq);
    Play(ParentAnimator(DressItem), "MainGridAnim", true);
    Show(ReviewActionCanvas, false);
    Show(submitBtn, false);
    Show(Homebtn, false);
    Show(CoinsPanel, false);
    Show(ScoreBar, false);
    Show(Homebtn, true);
    Show(CoinsPanel, true);
    Show(ScoreBar, true);
    if (gamecotroler) gamecotroler->FirstTimeSpawnDressUp();
    GameObject* bg = gamecotroler ? gamecotroler->GetRequiredItem(Slot(myDress::Bg)) : nullptr;
    Play(AnimatorOn(bg), "BgZoomOut", true);
}

void UIControler::showMultiModeMakeUp() {
    GameObject* bg = gamecotroler ? gamecotroler->GetRequiredItem(Slot(myDress::Bg)) : nullptr;
    if (auto* a = AnimatorOn(bg)) {
        a->SetEnabled(true);
        a->Play("BgZoom");
    }
    ShowMultiMakeUp();
}

void UIControler::ShowMultiMakeUp() {
    Play(ParentAnimator(MakeUpIItem), "MainGridBack");
    Play(AnimatorOn(MakeUpScroller.Get()), "GridBack");
    // The delay leaves the closing animations a second to be seen before DeActiveDressUp swaps the
    // canvases.
    Invoke("DeActiveDressUp", 1);
}

// Brings the bars back and slides in whichever sides are active; both can run, as each canvas is
// tested by itself. submitBtn is left as it is while isLockedClicked is set.
void UIControler::AnimateScreen() {
    Show(Homebtn, true);
    Show(CoinsPanel, true);
    Show(ScoreBar, true);
    if (!GameConstants::isLockedClicked) Show(submitBtn, true);
    if (IsActive(CanvasDressUpMainCanvse)) {
        Play(ParentAnimator(DressItem), "MainGridAnim", true);
        Play(AnimatorOn(DressUpScroller.Get()), "DownGridAnim");
    }
    if (IsActive(CanvasMakeUpMainCanvse)) {
        Play(ParentAnimator(MakeUpIItem), "MainGridAnim", true);
        Play(AnimatorOn(MakeUpScroller.Get()), "DownGridAnim");
    }
}

// Unlike AnimateScreen, this animates one side at most: Makeupcheck picks it, and its canvas must
// also be active. Without a gamecotroler the dress-up side is taken. submitBtn is shown whatever
// isLockedClicked says.
void UIControler::ShowUI() {
    Show(NeedMoreCoinsPanel, false);
    Show(CoinsPanel, true);
    Show(Homebtn, true);
    Show(submitBtn, true);
    Show(ScoreBar, true);
    bool makeUp = gamecotroler && gamecotroler->Makeupcheck;
    if (makeUp && IsActive(CanvasMakeUpMainCanvse)) {
        Play(ParentAnimator(MakeUpIItem), "MainGridAnim");
        Play(AnimatorOn(MakeUpScroller.Get()), "DownGridAnim", true);
    } else if (!makeUp && IsActive(CanvasDressUpMainCanvse)) {
        Play(ParentAnimator(DressItem), "MainGridAnim");
        Play(AnimatorOn(DressUpScroller.Get()), "DownGridAnim", true);
    }
}

// While isFirstTime is false the dress-up canvas is shown at once. The call then sets the flag, so
// later calls take the animated route through MakeDressup until something clears it.
void UIControler::makePrefeb() {
    if (!gamecotroler) return;
    if (gamecotroler->isFirstTime) {
        Play(AnimatorOn(gamecotroler->GetRequiredItem(Slot(myDress::Bg))), "BgZoomOut", true);
        MakeDressup();
    } else {
        Show(submitBtn, true);
        Show(CanvasDressUpMainCanvse, true);
    }
    gamecotroler->isFirstTime = true;
}

// The make-up side slides out only if it is visible, but DeActiveMakeUp is scheduled regardless,
// so the dress-up canvas appears a second later in both cases.
void UIControler::MakeDressup() {
    if (IsActive(CanvasMakeUpMainCanvse)) {
        Play(ParentAnimator(MakeUpIItem), "MainGridBack");
        Play(AnimatorOn(MakeUpScroller.Get()), "GridBack");
    }
    Invoke("DeActiveMakeUp", 1);
}

// Ends with the dress-up canvas on and the make-up one off. Both go off first, so the two are not
// shown together on the way.
void UIControler::DeActiveMakeUp() {
    Show(CanvasDressUpMainCanvse, false);
    Show(CanvasMakeUpMainCanvse, false);
    Show(CanvasDressUpMainCanvse, true);
    Show(submitBtn, true);
}

void UIControler::SingleMakeUp() {
    Play(ParentAnimator(DressItem), "MainGridBack");
    Play(AnimatorOn(DressUpScroller.Get()), "GridBack");
    Invoke("DeActiveDressUp", 1);
}

void UIControler::DeActiveDressUp() {
    Show(CanvasDressUpMainCanvse, false);
    Show(CanvasMakeUpMainCanvse, false);
    Show(CanvasMakeUpMainCanvse, true);
    Show(submitBtn, true);
}

// ---- Panels ---------------------------------------------------------------------------

void UIControler::ItemsUnlockPanelAnimate() {
    Show(ItemsUnlockPanleOnCoins, true);
    RestartPurchasePanelAnim();
}

// num counts from 1. Fills the unlock panels for an item without scoring it: lastPoints, Checks
// and the total stay unchanged. The points labels are written even if the item has no icon or tag,
// as those two lists are checked on their own.
void UIControler::setDataForLockedObect(int num) {
    SetMainBtns();
    Grids* grid = OpenGrid("setDataForLockedObect");
    if (!grid) return;
    size_t i = size_t(num - 1);
    if (num < 1 || i >= grid->GivenImagePoints.size()) {
        engine::Log::Error("Category '{}' has no item {} for the unlock panel", grid->GridName, num);
        return;
    }
    std::string shown = std::to_string(grid->GivenImagePoints[i]);
    for (auto* label :
         {&TotalPointsOnUnlockGridVideoDressUp, &TotalPointsOnUnlockGridVideoMakeUp, &TotalPointsOnUnlockGridCoins})
        if (*label) (*label)->text = shown;
    auto* picture = TargetOnUnlockGridCoins ? TargetOnUnlockGridCoins->GetComponent<engine::Image>() : nullptr;
    if (picture && i < grid->GridIcons.size() && grid->GridIcons[i])
        if (auto* icon = grid->GridIcons[i]->GetComponent<engine::Image>()) {
            picture->sprite = icon->sprite;
            picture->SetNativeSize();
        }
    auto* badge = TagOnUnlockGridCoins ? TagOnUnlockGridCoins->GetComponent<engine::Image>() : nullptr;
    if (badge && i < grid->Tags.size()) {
        const std::string& tag = grid->Tags[i];
        if (tag == kCommonTag) badge->sprite = CommonTag;
        if (tag == kHotTag) badge->sprite = HotTag;
        if (tag == kPremiumTag) badge->sprite = PremuimTag;
        badge->SetNativeSize();
    }
}

// The coin coroutine is started on the generator and so belongs to that object, not to this
// controller. The label pads to two digits: 7 coins read 07, 120 read 120.
void UIControler::ShowHeartDetectionAnim() {
    if (auto* coins = GamesDetector ? GamesDetector->GetComponent<CoinsGeneratorCustom>() : nullptr)
        coins->StartCoroutine(coins->InstentiateCoins());
    if (CoinsAre) CoinsAre->text = fmt::format("{:02}", engine::Prefs::GetInt(keys::TotalCoins));
}

void UIControler::HideDataForOtherCharector() {
    Show(CanvasDressUpMainCanvse, false);
    Show(CanvasMakeUpMainCanvse, false);
}

void UIControler::showDataForOtherCharector() {
    Show(CanvasDressUpMainCanvse, true);
    Show(CanvasMakeUpMainCanvse, true);
}

void UIControler::PreviewBarShow() {
    Show(TakePhotoPanel, false);
    Show(ReviewActionCanvas, true);
}

void UIControler::HideReviewBar() { Show(ReviewActionCanvas, false); }

void UIControler::ChestPanelShow() { Show(CanvasChestPanle, true); }

void UIControler::SetBackBtnUi() {
    Show(CoinsPanel, true);
    Show(Homebtn, true);
    Show(ScoreBar, true);
    Show(CanvasDressUpMainCanvse, false);
    Show(CanvasMakeUpMainCanvse, false);
    if (IsActive(ReviewActionCanvas)) Play(AnimatorOn(ReviewActionBar.Get()), "backPreview");
}

// The way out that AnimateScreen reverses. The canvases are left active and only their grids slide
// away, so AnimateScreen's activity test still passes when they are to return, unless something
// else has hidden them.
void UIControler::AnimateBackScreen() {
    Show(submitBtn, false);
    Show(Homebtn, false);
    Show(CoinsPanel, false);
    Show(ScoreBar, false);
    if (IsActive(CanvasDressUpMainCanvse)) {
        Play(ParentAnimator(DressItem), "MainGridBack", true);
        Play(AnimatorOn(DressUpScroller.Get()), "GridBack");
    }
    if (IsActive(CanvasMakeUpMainCanvse)) {
        Play(ParentAnimator(MakeUpIItem), "MainGridBack", true);
        Play(AnimatorOn(MakeUpScroller.Get()), "GridBack");
    }
}

void UIControler::StartLoadingAdText() { StartCoroutine(LoadLoadingAdText()); }

engine::Routine UIControler::LoadLoadingAdText() {
    co_await engine::WaitForSeconds{0.1};
    GameConstants::num += 1;
}

void UIControler::SimpleDescriptionCross() { Show(SimpleDescription, false); }

void UIControler::ActivateNewCompititionPanle() {
    Show(NewCompititionPanle, true);
    Show(DescriptionPanel, false);
}

void UIControler::SetPostionAndScale(GameObject* target) {
    if (!target || !TargetOnUnlockGridCoins) return;
    TargetOnUnlockGridCoins->transform.sizeDelta = target->transform.sizeDelta;
    TargetOnUnlockGridCoins->SetLocalScale(target->localScale());
    TargetOnUnlockGridCoins->SetLocalPosition(target->localPosition());
}

engine::RequiredRefList UIControler::RequiredRefs() const {
    return {
        {"gamecotroler", gamecotroler},
        {"submitBtn", submitBtn},
        {"ItemsUnlockPanleOnCoins", ItemsUnlockPanleOnCoins},
        {"NeedMoreCoinsPanel", NeedMoreCoinsPanel},
        {"CanvasDressUpMainCanvse", CanvasDressUpMainCanvse},
        {"CanvasMakeUpMainCanvse", CanvasMakeUpMainCanvse},
        {"TotalScore", TotalScore},
        {"TimesUpPanel", TimesUpPanel},
        {"FailedPanel", FailedPanel},
        {"CoinsBarNeedMoreCoinsPanel", CoinsBarNeedMoreCoinsPanel},
        {"ReviewActionCanvas", ReviewActionCanvas},
        {"ReviewActionBar", ReviewActionBar},
        {"DescriptionPanel", DescriptionPanel},
        {"BackPanel", BackPanel},
    };
}

// DeActiveMakeUp and DeActiveDressUp are listed here and also passed as strings to Invoke above,
// so a rename has to change the method, its entry and those calls together.
const engine::MethodTable& UIControler::Methods() const {
    static const engine::MethodTableOf<UIControler> table{
        {"MainSelectionButtonDressup", &UIControler::MainSelectionButtonDressup},
        {"MainSelectionButtonMakeup", &UIControler::MainSelectionButtonMakeup},
        {"ShowDressUpGrids", &UIControler::ShowDressUpGrids},
        {"ShowMakeUpGrids", &UIControler::ShowMakeUpGrids},
        {"showMultiModeMakeUp", &UIControler::showMultiModeMakeUp},
        {"AnimateScreen", &UIControler::AnimateScreen},
        {"SimpleDescriptionCross", &UIControler::SimpleDescriptionCross},
        {"ActivateNewCompititionPanle", &UIControler::ActivateNewCompititionPanle},
        {"DeActiveMakeUp", &UIControler::DeActiveMakeUp},
        {"DeActiveDressUp", &UIControler::DeActiveDressUp},
        {"ShowSamiGrid", &UIControler::ShowSamiGrid},
        {"HideReviewBar", &UIControler::HideReviewBar},
        {"ItemsUnlockPanleOnCoinsBack", &UIControler::ItemsUnlockPanleOnCoinsBack},
        {"MakeUpitemOnClickVedioUnlockBack", &UIControler::MakeUpitemOnClickVedioUnlockBack},
        {"DressUpitemOnClickVideoUnlockBack", &UIControler::DressUpitemOnClickVideoUnlockBack},
        {"MakeUpitemOnClickVideoUnlockBack", &UIControler::MakeUpitemOnClickVideoUnlockBack},
        {"TakePhotoPanelShow", &UIControler::TakePhotoPanelShow},
    };
    return table;
}

}  // namespace game
