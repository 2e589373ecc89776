// The results' score parade: each hand carries worn items onto its bride, every landing
// adds to that bride's total; the staging then puts the winner in front.
#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tweens.h"
#include "game/core/ContestEvents.h"
#include "game/core/DressUp.h"
#include "game/core/DressUpManager.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/MultiDescriptionPanel.h"
#include "game/core/OtherChareterData.h"
#include "game/core/ResultsFigures.h"
#include "game/core/UIControler.h"
#include "game/monetization/MonetizationServices.h"

namespace game {

using engine::Ease;
using engine::Tweens;

namespace {
constexpr int kSuitEvent = 3;

// The slot after `slot` in a parade: Dupata and Bg are skipped, and ShortFrock.
int NextParadeSlot(int slot) {
    // The jumps are shared by both sides' loops; a slot put between the two ends of a jump would
    // not be carried until this function changes.
    if (slot == Slot(myDress::Bag)) return Slot(myDress::Skin);
    if (slot == Slot(myDress::Crown)) return Slot(myDress::Eye);
    return slot + 1;
}

float HandItemScale(int slot) { return slot <= Slot(myDress::Skin) ? 0.9f : 0.2f; }
// For these slots the hand carries a button or item icon instead of the worn layer's own picture.
bool CarriedAsIcon(int slot) {
    return slot == Slot(myDress::Glove) || slot == Slot(myDress::Bangel) || slot == Slot(myDress::Skin);
}
std::string TotalText(float total) { return fmt::format("{}", total); }

void PlayTextAnimation(engine::Text* text) {
    auto* a = text ? text->gameObject()->GetComponent<engine::Animator>() : nullptr;
    if (!a) return;
    a->Rebind();
    a->SetEnabled(true);
}
}  // namespace

// The opponent's layers come from her own list by slot, the player's through the wardrobe. Null
// means there is no such slot or object, and callers must allow for it.
engine::GameObject* OtherChareterData::Worn(bool player, int slot) const {
    if (!player) return IsSlot(slot) && slot < int(OtherCharWareAbles.size()) ? OtherCharWareAbles[size_t(slot)].Get() : nullptr;
    DressUpManager* w = Wardrobe();
    return w ? PlayerWornOf(*w, slot) : nullptr;
}

// One flight of one hand: it takes the picture, moves for 0.5 s to the worn layer, then runs
// `landed`, which adds the points and shows the layer. Each side has a single hand, picture and
// particle object, so flights of one side must not overlap. Counted from the start, an item step
// lands at 0.5 s, sparkles at 0.6, drops its picture at 0.7 and has its hand back at 0.85.
void OtherChareterData::StartParadeStep(bool player, int slot, const engine::Sprite& picture, engine::Vec3 scale,
                                        float hideAfter, std::function<void()> landed) {
    engine::GameObject* hand = player ? PlyerHand.Get() : OpponentHand.Get();
    engine::Image* item = player ? PlayerHandItem.Get() : OpponentHandItem.Get();
    SetShown(player ? PlayerItemsParticle.Get() : opponetItemsParticle.Get(), false);
    if (item) {
        item->gameObject()->SetLocalScale(scale);
        item->gameObject()->SetActive(true);
        item->sprite = picture;
        // The size comes from the sprite, so it is set after the picture.
        item->SetNativeSize();
    }
    engine::GameObject* worn = Worn(player, slot);
    auto land = [this, player, hideAfter, landed = std::move(landed)] {
        // These are looked up by name: a renamed method needs its string changed here too.
        Invoke(player ? "BackPlayerHand" : "BackOpponentHand", 0.35);
        Invoke(player ? "PlayPlayerItemsParitcle" : "PlayOpponentItemsParitcle", 0.1);
        Invoke(player ? "HidePlayerItem" : "HideOpponentItem", hideAfter);
        landed();
    };
    // Without a hand or layer the landing happens at once, so the points still count and a parade
    // that continues from `landed` does not stall.
    if (!hand || !worn) {
        engine::Log::Error("The parade has no hand or worn object for slot {}", slot);
        return land();
    }
    hand->SetActive(true);
    // The layer's local position is used as the hand's own, so the two must lie in matching parent
    // spaces for the hand to arrive on the item.
    Tweens::LocalMove(*hand, worn->localPosition(), 0.5f).SetEase(Ease::Linear).OnComplete(land);
}

void OtherChareterData::ShowWorn(bool player, int slot) {
    SetShown(Worn(player, slot), true);
    // Under this event the main outfit also has a suit and a skirt layer, which must appear
    // together with it.
    if (slot == GameConstants::SceneSeq && MultiDescriptionPanel::EventNo == kSuitEvent) {
        SetShown(Worn(player, Slot(myDress::Suit)), true);
        SetShown(Worn(player, Slot(myDress::Skirt)), true);
    }
}

void OtherChareterData::AddToTotal(bool player, float points, bool countUp) {
    float& total = player ? tempMycharPointsHolder : tempOponentPointsHolder;
    // The total is raised first because the text methods called below read it from the holder.
    total += points;
    if (!countUp) return player ? ShowTotalScoreAnimMy() : ShowTotalScoreAnimOponent();
    player ? ShowYourScoreTextAnimation() : ShowOponentScoreTextAnimation();
}

void OtherChareterData::PlayerDataWareAble() { StartCoroutine(PlayerFirstStep()); }

// The main slot goes first, scored or not. The other items start from its landing, so the two
// flights cannot share the hand.
engine::Routine OtherChareterData::PlayerFirstStep() {
    co_await engine::WaitForSeconds{1};
    const int main = GameConstants::SceneSeq;
    if (PlyerHand) PlyerHand->SetLocalScale({0.9f, 0.9f, 1});
    StartParadeStep(true, main, SpriteOf(Worn(true, main)), {0.9f, 0.9f, 1}, 0.15f, [this, main] {
        Points* points = PointsOf();
        AddToTotal(true, points && IsSlot(main) ? points->lastPoints[size_t(main)] : 0, true);
        ShowWorn(true, main);
        StartCoroutine(PlayerItemsLoop());
    });
}

engine::Routine OtherChareterData::PlayerItemsLoop() {
    co_await engine::WaitForSeconds{0.5};
    // Read once, so the whole loop follows one outcome even if the flag changes during the waits.
    const bool won = GameConstants::winner;
    for (int slot = Slot(myDress::Shoes); slot <= Slot(myDress::Eye); slot = NextParadeSlot(slot)) {
        SetShown(PlayerItemsParticle.Get(), false);
        SetShown(PlyerHand.Get(), true);
        Points* points = PointsOf();
        // Unscored slots are passed without a flight or a wait, so the parade lasts about one
        // second per scored item.
        const bool scored = points && points->Checks[size_t(slot)];
        if (scored) {
            StartParadeStep(true, slot, PlayerCarried(slot), {HandItemScale(slot), HandItemScale(slot), 1}, 0.2f,
                            [this, slot] { PlayerLanded(slot); });
            // Longer than the 0.85 s a step needs, so the hand is home before the next flight.
            co_await engine::WaitForSeconds{1};
        }
        // A lost parade ends at the necklace without calling CheckWinorLose; OpponentWinLoop makes
        // that call at its own end.
        if (!won && slot == Slot(myDress::Nacklace)) co_return;
        if (won && slot == Slot(myDress::Eye)) {
            if (!scored) co_await engine::WaitForSeconds{1};  // not reached: the eyes decide a win
            CheckWinorLose();
        }
    }
}

engine::Sprite OtherChareterData::PlayerCarried(int slot) const {
    if (CarriedAsIcon(slot)) {
        UIControler* ui = Screen();
        Grids* grid = ui ? ui->GetAllGridBtns(slot) : nullptr;
        // With nothing selected, or an index past the icons, the hand flies with an empty picture.
        if (grid && grid->selectedItemsNo >= 0 && grid->selectedItemsNo < int(grid->GridIcons.size()))
            return SpriteOf(grid->GridIcons[size_t(grid->selectedItemsNo)].Get());
        return {};
    }
    // These layers get their kept pictures back only on landing, in PutBackKept, so until then the
    // picture has to come from the holders.
    if (slot == Slot(myDress::Lips)) return tempLipsHolder;
    if (slot == Slot(myDress::Hair)) return tempHairHolder;
    if (slot == Slot(myDress::Eye)) return tempEyesHolder;
    return SpriteOf(Worn(true, slot));
}

void OtherChareterData::PlayerLanded(int slot) {
    Points* points = PointsOf();
    AddToTotal(true, points ? points->lastPoints[size_t(slot)] : 0, true);
    // Before the layer is shown, so it appears with the kept picture already in place.
    PutBackKept(slot);
    SetShown(Worn(true, slot), true);
}

void OtherChareterData::PutBackKept(int slot) {
    engine::GameObject* worn = Worn(true, slot);
    auto* image = worn ? worn->GetComponent<engine::Image>() : nullptr;
    if (image && slot == Slot(myDress::Hair)) {
        image->sprite = tempHairHolder;
        DressUpManager* w = Wardrobe();
        DressUp* hair = w && slot < int(w->DressUpHolder.size()) ? w->DressUpHolder[size_t(slot)].Get() : nullptr;
        const int n = GameConstants::tempHairNo;
        // Each hair style has its own position, indexed by tempHairNo. An index outside the list
        // only costs the move: picture and size are still set.
        if (hair && n >= 0 && n < int(hair->TargetChObjectShapesAssignPositions.size()))
            worn->SetLocalPosition(hair->TargetChObjectShapesAssignPositions[size_t(n)]);
        else engine::Log::Error("Hair number {} has no position; the hair keeps its place", n);
        image->SetNativeSize();
    } else if (image && slot == Slot(myDress::Lips)) {
        image->sprite = tempLipsHolder;
        image->SetNativeSize();
    } else if (image && slot == Slot(myDress::Eye)) {
        // The eyes keep their current size, as they do in ResetFigure.
        image->sprite = tempEyesHolder;
    }
}

void OtherChareterData::SetOpponentInWinCondition() { StartCoroutine(OpponentFirstStep()); }

engine::Routine OtherChareterData::OpponentFirstStep() {
    co_await engine::WaitForSeconds{0.1};
    const int main = GameConstants::SceneSeq;
    SetShown(OpponentHand.Get(), true);
    StartParadeStep(false, main, SpriteOf(Worn(false, main)), {0.9f, 0.9f, 1}, 0.15f, [this, main] {
        Points* points = PointsOf();
        // No count-up here: the main outfit's points appear in the text at once.
        AddToTotal(false, points && IsSlot(main) ? points->OponentlastPoints[size_t(main)] : 0, false);
        ShowWorn(false, main);
        StartCoroutine(OpponentWinLoop());
    });
}

// Unlike the player's loop, this one does not ask whether a slot scored: each slot it visits is
// flown and takes a second, even for 0 points. It stops after Crown, so the eyes are not carried.
engine::Routine OtherChareterData::OpponentWinLoop() {
    co_await engine::WaitForSeconds{0.9};
    for (int slot = Slot(myDress::Shoes); slot <= Slot(myDress::Crown); slot = NextParadeSlot(slot)) {
        engine::Log::Debug("i={}", slot);
        // An icon slot beyond the end of itemsImages falls back to the worn layer's picture.
        engine::Sprite picture = CarriedAsIcon(slot) && slot < int(itemsToUnlock.itemsImages.size())
                                     ? SpriteOf(itemsToUnlock.itemsImages[size_t(slot)].Get())
                                     : SpriteOf(Worn(false, slot));
        StartParadeStep(false, slot, picture, {HandItemScale(slot), HandItemScale(slot), 1}, 0.2f, [this, slot] {
            Points* points = PointsOf();
            AddToTotal(false, points ? points->OponentlastPoints[size_t(slot)] : 0, true);
            SetShown(Worn(false, slot), true);
        });
        co_await engine::WaitForSeconds{1};
    }
    CheckWinorLose();
}

void OtherChareterData::SetOpponentInLossCondition() {
    auto& random = engine().random();
    // The list is a public field and may have been made shorter; the three writes below need the
    // room.
    if (tempObjectToApplyOnOpponent.size() < 3) tempObjectToApplyOnOpponent.resize(3);
    tempObjectToApplyOnOpponent[0] = GameConstants::SceneSeq;
    tempObjectToApplyOnOpponent[1] = random.Range(4, 9);
    tempObjectToApplyOnOpponent[2] = Slot(myDress::Blush);
    // The coroutine reads the list entry by entry between its waits, so the list must stay
    // unchanged until the last flight has started.
    StartCoroutine(OpponentShortParade());
}

engine::Routine OtherChareterData::OpponentShortParade() {
    constexpr float kScales[3] = {0.9f, 0.9f, 0.2f};
    for (int entry = 0; entry < 3; ++entry) {
        // The previous hand returns 0.85 s after its start. A wait below that would let
        // BackOpponentHand hide the hand in the middle of the next flight.
        if (entry > 0) co_await engine::WaitForSeconds{0.9};
        const int slot = tempObjectToApplyOnOpponent[size_t(entry)];
        SetShown(OpponentHand.Get(), true);
        StartParadeStep(false, slot, SpriteOf(Worn(false, slot)), {kScales[entry], kScales[entry], 1}, 0.2f,
                        [this, slot] {
                            // These points are drawn at random, not taken from Points: landings of
                            // 250, 220 and 280 add 750 to whatever the total already holds.
                            AddToTotal(false, float(engine().random().Range(200, 300)), true);
                            ShowWorn(false, slot);
                        });
    }
}

void OtherChareterData::BackPlayerHand() {
    if (!PlyerHand) return;
    // The next flight starts from wherever the hand is, so it has to be brought home;
    // PlyerHandStart must be set before the first landing.
    PlyerHand->SetLocalPosition(PlyerHandStart);
    PlyerHand->SetActive(false);
}

void OtherChareterData::BackOpponentHand() {
    if (!OpponentHand) return;
    OpponentHand->SetActive(false);
    OpponentHand->SetLocalPosition(OpponentHandStart);
}

void OtherChareterData::PlayPlayerItemsParitcle() {
    // Switched off first so that the effect starts afresh even if it is still active.
    SetShown(PlayerItemsParticle.Get(), false);
    SetShown(PlayerItemsParticle.Get(), true);
}

void OtherChareterData::PlayOpponentItemsParitcle() {
    SetShown(opponetItemsParticle.Get(), false);
    SetShown(opponetItemsParticle.Get(), true);
}

void OtherChareterData::HidePlayerItem() {
    if (PlayerHandItem) PlayerHandItem->gameObject()->SetActive(false);
}

void OtherChareterData::HideOpponentItem() {
    if (OpponentHandItem) OpponentHandItem->gameObject()->SetActive(false);
}

void OtherChareterData::ShowYourScoreTextAnimation() { StartCoroutine(showTotalPointsAnimPlayer(tempMycharPointsHolder)); }
void OtherChareterData::ShowOponentScoreTextAnimation() {
    StartCoroutine(showTotalPointsAnimOponent(tempOponentPointsHolder));
}

// Counts the text up by 100 every 0.01 s, then writes the exact total. From 0 to 250 it shows 100,
// 200, 300 and settles on 250; a following total of 450 counts 350, 450. Low-end devices skip the
// counting. Runs share tempAnimNoMY, so one should end before the next landing: a gain of 500
// takes only five ticks.
engine::Routine OtherChareterData::showTotalPointsAnimPlayer(float totalPoints) {
    while (!monetization::MonetizationServices::Ads::SetLowEndDevices && tempAnimNoMY < totalPoints) {
        co_await engine::WaitForSeconds{0.01};
        tempAnimNoMY += 100;
        if (YourTotalScoreText) YourTotalScoreText->text = " " + TotalText(tempAnimNoMY);
    }
    ShowTotalScoreAnimMy();
    // Takes back the overshoot, so the next count starts from the true total.
    tempAnimNoMY = totalPoints;
}

engine::Routine OtherChareterData::showTotalPointsAnimOponent(float totalPointsOPo) {
    while (!monetization::MonetizationServices::Ads::SetLowEndDevices && tempAnimNoOpo < totalPointsOPo) {
        co_await engine::WaitForSeconds{0.01};
        tempAnimNoOpo += 100;
        if (OponetTotalScoreText) OponetTotalScoreText->text = TotalText(tempAnimNoOpo);
    }
    ShowTotalScoreAnimOponent();
    tempAnimNoOpo = totalPointsOPo;
}

void OtherChareterData::ShowTotalScoreAnimMy() {
    PlayTextAnimation(YourTotalScoreText.Get());
    if (YourTotalScoreText) YourTotalScoreText->text = " " + TotalText(tempMycharPointsHolder);
}

void OtherChareterData::ShowTotalScoreAnimOponent() {
    PlayTextAnimation(OponetTotalScoreText.Get());
    if (OponetTotalScoreText) OponetTotalScoreText->text = TotalText(tempOponentPointsHolder);
}

void OtherChareterData::checkOponentScore() {
    // Replaces the opponent's total instead of adding to it; landings that come later add on top.
    tempOponentPointsHolder = float(engine().random().Range(2000, 2500));
    Invoke("ShowOponentScoreTextAnimation", 0.5);
}

void OtherChareterData::CheckWinorLose() {
    // Only the first call stages the result, until the flag is set again.
    if (!isCheckWinOrLoss) return;
    isCheckWinOrLoss = false;
    // Runs once the lower bar has slid away, or directly when there is none. The winner flag is
    // read at that moment, not when CheckWinorLose was called.
    auto stage = [this] {
        engine::GameObject* bride = gamecontroler ? gamecontroler->MainCharacter.Get() : nullptr;
        engine::GameObject* brideParent = bride ? bride->parent() : nullptr;
        engine::GameObject* otherParent = OtherCharacter ? OtherCharacter->parent() : nullptr;
        if (brideParent) brideParent->SetSiblingIndex(4);
        const bool won = GameConstants::winner;
        if (OtherCharacter) {
            Tweens::LocalMove(*OtherCharacter, won ? engine::Vec3{215, 111, 90.4f} : engine::Vec3{18, 111.8f, 90.4f}, 0.5f);
            Tweens::Scale(*OtherCharacter, won ? 0.75f : 0.9f, 0.5f);
        }
        if (bride) {
            Tweens::LocalMove(*bride, won ? engine::Vec3{-22, 40, 90.4f} : engine::Vec3{-208, 40, 90.4f}, 0.7f);
            Tweens::Scale(*bride, won ? 0.9f : 0.75f, 0.5f);
        }
        if (brideParent) brideParent->SetSiblingIndex(won ? 4 : 2);
        // The winner's parent gets index 4 and the loser's 2. If both figures share one parent it
        // is left alone here, or this call would undo the line above.
        if (otherParent && otherParent != brideParent) otherParent->SetSiblingIndex(won ? 2 : 4);
        SetShown(won ? YouWinningImg.Get() : LoseImage.Get(), true);
        // Leaves the result on view: the longest staging move takes 0.7 s of these five seconds.
        Invoke("NextBtn", 5);
    };
    if (!LowerBar) return stage();
    Tweens::LocalMove(*LowerBar, {0, -1200, 0}, 0.5f).SetEase(Ease::InBack).OnComplete(stage);
}

}  // namespace game
