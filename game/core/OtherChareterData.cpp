// The results screen's core: reset, entrance, the opponent's outfit, the winner rule, the
// unlock cards and the extra time after a loss.
#include "game/core/OtherChareterData.h"

#include <array>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tweens.h"
#include "game/core/ContestEvents.h"
#include "game/core/DressUp.h"
#include "game/core/DressUpManager.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/ItemTier.h"
#include "game/core/MakeUpFamilies.h"
#include "game/core/MatchFinish.h"
#include "game/core/MultiDescriptionPanel.h"
#include "game/core/StoredKeys.h"
#include "game/core/UIControler.h"
#include "game/core/ResultsFigures.h"

namespace game {

using engine::Ease;
using engine::Tweens;

namespace {
// The slots a winner must have dressed in addition to the main one.
constexpr std::array kRequiredSlots{myDress::Shoes, myDress::Earing, myDress::Nacklace, myDress::Eye, myDress::Lips,
                                    myDress::Hair};

// Gives null for an index outside the list, so scene lists of different lengths can be walked with
// one slot number. An entry inside the list may be null too, so callers test the result either
// way.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && i < int(list.size()) ? list[size_t(i)].Get() : nullptr;
}
}  // namespace

// All or nothing: the main slot and the six required ones must be checked, and points play no
// part. Six of those seven still lose. A slot beyond the end of checks counts as not dressed.
bool PlayerWinsByDress(const std::vector<bool>& checks, int mainSlot) {
    auto dressed = [&](int slot) { return IsSlot(slot) && slot < int(checks.size()) && checks[size_t(slot)]; };
    if (!dressed(mainSlot)) return false;
    for (myDress s : kRequiredSlots)
        if (!dressed(Slot(s))) return false;
    return true;
}

// This and the two lookups below give null when there is no gamecontroler, so callers test the
// result instead of the controller.
Points* OtherChareterData::PointsOf() const { return gamecontroler ? gamecontroler->PointsGetClass() : nullptr; }
UIControler* OtherChareterData::Screen() const { return gamecontroler ? gamecontroler->uIControler.Get() : nullptr; }
DressUpManager* OtherChareterData::Wardrobe() const {
    return gamecontroler ? gamecontroler->dressUpManager.Get() : nullptr;
}

// The reset is done here, so clearing entered_ keeps the first CallCharInGame from doing it again.
void OtherChareterData::OnEnable() {
    ResetResults();
    entered_ = false;
}

// Brings scores, flags and both figures back to the state before judging. winner goes to false, so
// it means nothing until CheckCharecter has run, and clearing nextDone lets Finish act once more.
void OtherChareterData::ResetResults() {
    tempOponentPointsHolder = 0;
    GameConstants::winner = false;
    if (UIControler* ui = Screen()) {
        SetShown(ui->CanvasDressUpMainCanvse.Get(), true);
        SetShown(ui->CanvasMakeUpMainCanvse.Get(), true);
    }
    ResetFigures();
    tempPointsHolder = 0;
    tempMycharPointsHolder = 0;
    isCheckWinOrLoss = true;
    nextDone = false;
    GameConstants::isSumittedPanle = true;
}

void OtherChareterData::ResetFigures() {
    if (DressUpManager* w = Wardrobe()) {
        // The player's defaults and her present hair, lips and eyes are read before ResetFigure
        // touches her; read afterwards, they could show the reset figure instead of what she wore.
        FigureDefaults mine = PlayerDefaults(*w);
        tempHairHolder = SpriteOf(w->Hair.Get());
        tempLipsHolder = SpriteOf(w->lips.Get());
        tempEyesHolder = SpriteOf(w->eyes.Get());
        ResetFigure([w](int slot) { return PlayerWornOf(*w, slot); }, mine);
    }
    ResetFigure([this](int slot) { return At(OtherCharWareAbles, slot); }, {DefaultLips, DefaultHair, DefaultEye});
}

void OtherChareterData::Start() {
    // Copies the picture left by SetIconImageForScene, so the search has to have settled before
    // this runs.
    if (UIControler* ui = Screen(); ui && OtherIcon) OtherIcon->sprite = ui->TempICon;
    if (PlyerHand) PlyerHandStart = PlyerHand->localPosition();
    if (OpponentHand) OpponentHandStart = OpponentHand->localPosition();
}

// Plays the entrance as a chain: the upper bar for 0.2 s, then the opponent and the effects, then
// the lower bar for 1 s, and last the dressing and the verdict. Without an upper bar it goes
// straight to the dressing; without a lower bar the closing step runs at once.
void OtherChareterData::CallCharInGame() {
    // A results screen reached again after the extra time starts from a clean reset.
    if (entered_) ResetResults();
    entered_ = true;
    if (!UpBar) return SetCharImages();
    Tweens::LocalMoveY(*UpBar, 362.6f, 0.2f).OnComplete([this] {
        if (tabSound) tabSound->Play();
        if (OtherCharacter) {
            OtherCharacter->SetActive(true);
            OtherCharacter->SetLocalScale({0.65f, 0.65f, 0.65f});
            OtherCharacter->SetLocalPosition({153, 100, 90.4f});
        }
        if (matchFinish) matchFinish->ShowCharcterForPoints();
        SetShown(MyPlayerEffect.Get(), true);
        SetShown(OpponentPlayerEffect.Get(), true);
        // Shared by both endings, so the effects are switched off and SetCharImages runs with or
        // without a lower bar.
        auto done = [this] {
            SetShown(MyPlayerEffect.Get(), false);
            SetShown(OpponentPlayerEffect.Get(), false);
            SetCharImages();
        };
        if (!LowerBar) return done();
        Tweens::LocalMoveY(*LowerBar, -643.4f, 1).SetEase(Ease::OutBack).OnComplete(done);
    });
}

// Dresses every opponent slot before the verdict, because CheckCharecter goes on to present both
// figures. ItemsState is left at the last slot handled.
void OtherChareterData::SetCharImages() {
    for (int i = 0; i < int(OtherCharWareAblesScript.size()); ++i) {
        ItemsState = i;
        DressOpponentSlot(i);
        engine::Log::Debug("ItemsState={}", i);
    }
    CheckCharecter();
}

// One random index b picks the shape, the tag that sets the points, the position, the face and the
// card picture, so the lists must be in the same order for them to agree.
void OtherChareterData::DressOpponentSlot(int i) {
    DressUp* script = At(OtherCharWareAblesScript, i);
    // A missing script counts as zero shapes, so the early return below also protects the later
    // uses of script.
    const int shapes = script ? int(script->TargetChObjectShapesAssign.size()) : 0;
    // The first shape and the last two are never drawn, so a slot needs four to have a choice.
    if (shapes < 4) {
        engine::Log::Error("Opponent slot {} has {} shapes, fewer than 4; it keeps its look", i, shapes);
        return;
    }
    // The upper bound is exclusive: six shapes give b from 1 to 3, and four shapes leave only 1.
    // With three the range would be empty.
    const int b = engine().random().Range(1, shapes - 2);
    UIControler* ui = Screen();
    Grids* grid = ui ? ui->GetAllGridBtns(i) : nullptr;
    Points* points = PointsOf();
    // The points are drawn inside the range of the tag's tier. If the tag has no tier or b lies
    // past the tags, the slot keeps its earlier points.
    if (grid && points && b < int(grid->Tags.size()))
        if (auto range = TierRangeOf(grid->Tags[size_t(b)]))
            points->OponentlastPoints[size_t(i)] = float(engine().random().Range(range->min, range->maxExclusive));

    if (engine::GameObject* worn = At(OtherCharWareAbles, i)) {
        SetSprite(worn, script->TargetChObjectShapesAssign[size_t(b)]);
        const auto& positions = script->TargetChObjectShapesAssignPositions;
        // No positions at all means the item keeps both its place and its size. A list too short
        // for b skips only the move; the native size is still applied.
        if (!positions.empty()) {
            if (b < int(positions.size())) worn->SetLocalPosition(positions[size_t(b)]);
            if (auto* image = worn->GetComponent<engine::Image>()) image->SetNativeSize();
        }
    }
    // The skin slot also changes the face, with the same index, so that the two go together.
    if (i == Slot(myDress::Skin) && OtherFace && b < int(OtherFaces.size())) OtherFace->sprite = OtherFaces[size_t(b)];

    // The card goes back to locked first, and a stored unlock is applied at the end. That check
    // must come after the new picture is set, because CardKey is built from the picture's name.
    ResetCard(i);
    engine::GameObject* card = At(itemsToUnlock.itemsImages, i);
    engine::GameObject* icon = grid && b < int(grid->GridIcons.size()) ? grid->GridIcons[size_t(b)].Get() : nullptr;
    if (card && icon) {
        SetSprite(card, SpriteOf(icon));
        if (auto* image = card->GetComponent<engine::Image>()) image->SetNativeSize();
    }
    if (engine::Prefs::GetInt(CardKey(i)) == 1) ShowCardUnlocked(i);
}

// Sets winner before either figure is presented and keeps it for NextBtn. A win runs the player's
// presentation first, a loss the opponent's. Without points the player loses.
void OtherChareterData::CheckCharecter() {
    Points* points = PointsOf();
    const bool won = points && PlayerWinsByDress(points->Checks, GameConstants::SceneSeq);
    GameConstants::winner = won;
    if (won) {
        PlayerDataWareAble();
        SetOpponentInLossCondition();
    } else {
        SetOpponentInWinCondition();
        PlayerDataWareAble();
    }
    engine::Log::Debug("winner={}", won ? "True" : "False");
}

// The key is the card's picture name followed by the mode name: a picture "A" in mode "B" is
// stored as "AB". An unlock thus belongs to the picture and mode, not to the slot, and renaming a
// sprite loses it. The result is empty when the card has no named picture, and the code that
// stores unlocks skips that case.
std::string OtherChareterData::CardKey(int slot) const {
    const std::string name = SpriteOf(At(itemsToUnlock.itemsImages, slot)).name;
    return name.empty() ? std::string() : name + GameConstants::ModeName;
}

// Undoes the button and the zero scale of ShowCardUnlocked, but does not switch the badge back on:
// ShowCardTier decides that from the tag.
void OtherChareterData::ResetCard(int slot) {
    SetShown(At(itemsToUnlock.Unlocked, slot), false);
    if (engine::GameObject* tag = At(itemsToUnlock.Tag, slot)) tag->SetLocalScale({1, 1, 1});
    SetShown(At(itemsToUnlock.unlockVediobtn, slot), true);
}

void OtherChareterData::ShowCardUnlocked(int slot) {
    SetShown(At(itemsToUnlock.Unlocked, slot), true);
    if (engine::GameObject* tag = At(itemsToUnlock.Tag, slot)) {
        tag->SetActive(false);
        // The zero scale keeps the badge out of sight even if ShowCardTier activates it again
        // later.
        tag->SetLocalScale({0, 0, 0});
    }
    SetShown(At(itemsToUnlock.unlockVediobtn, slot), false);
}

// Chooses the panel by winner, so CheckCharecter must have run since the last reset; otherwise the
// losing panel shows.
void OtherChareterData::NextBtn() {
    SetShown(LoseImage.Get(), false);
    SetShown(YouWinningImg.Get(), false);
    SetTagesOnUnlockPanel();
    SetShown(UnlockCards.Get(), true);
    SetShown(InWin.Get(), GameConstants::winner);
    SetShown(InLose.Get(), !GameConstants::winner);
}

void OtherChareterData::SetTagesOnUnlockPanel() {
    engine::Log::Debug("in function");
    SetShown(UnlockCards.Get(), true);
    // Draws 0 to 9, and 0 to 4 mean earrings, so either card is equally likely and exactly one of
    // the two is shown.
    const bool earrings = engine().random().Range(0, 10) < 5;
    SetShown(earingCard.Get(), earrings);
    SetShown(NacklaceCard.Get(), !earrings);
    // The event chosen in the intro selects a single dress card; a number other than 0, 1 or 2,
    // such as 3, gives the shirt.
    const int event = MultiDescriptionPanel::EventNo;
    SetShown(longDressCard.Get(), event == 0);
    SetShown(FrockCard.Get(), event == 1);
    SetShown(ShortDresscard.Get(), event == 2);
    SetShown(ShirtDress.Get(), event != 0 && event != 1 && event != 2);

    Points* points = PointsOf();
    for (int i = 0; i < int(itemsToUnlock.Tag.size()); ++i) {
        // A slot without a stored tag gets an empty one, which hides its badge.
        const std::string tag = points && i < int(points->Oponentlasttag.size()) ? points->Oponentlasttag[size_t(i)] : "";
        engine::Log::Debug("gamecontroler.PointsGetClass().OPonentlasttag[i]={}", tag);
        ShowCardTier(i, tag);
        // Must follow ShowCardTier, which may have switched on the badge that an unlocked card
        // hides.
        if (engine::Prefs::GetInt(CardKey(i)) == 1) ShowCardUnlocked(i);
    }
}

// The badge and the number are decided apart: a tag can have a tier, and so a number, without
// being one of the two that carry a badge. The number is a new draw from the tier's range, not the
// points given in DressOpponentSlot. With no tier the old text stays.
void OtherChareterData::ShowCardTier(int i, const std::string& tag) {
    engine::GameObject* badge = At(itemsToUnlock.Tag, i);
    const auto tier = TierRangeOf(tag);
    if (badge) {
        // These spellings are compared with the tags as they come, so they must change together
        // with the data.
        const bool shown = tag == "Hot" || tag == "Primium";
        badge->SetActive(shown);
        if (shown) {
            SetSprite(badge, tag == "Hot" ? itemsToUnlock.HotTag : itemsToUnlock.PremiumTag);
            if (auto* image = badge->GetComponent<engine::Image>()) image->SetNativeSize();
        }
    }
    if (engine::Text* text = At(itemsToUnlock.ItemsPoints, i); text && tier)
        text->text = std::to_string(engine().random().Range(tier->min, tier->maxExclusive));
}

// Stores the unlock before showing it, so DressOpponentSlot finds it when the same picture and
// mode come up again. A card without a key is neither stored nor shown as unlocked.
void OtherChareterData::UnlockAsSingelITem(int no) {
    engine::Log::Debug("No={}", no);
    const std::string key = CardKey(no);
    if (key.empty()) return engine::Log::Error("Unlock card {} has no picture to name its key", no);
    engine::Prefs::SetInt(key, 1);
    ShowCardUnlocked(no);
}

// Stores the drawn dress, the main slot and every card from 3 up. These can overlap, which does no
// harm, as the same 1 is written again.
void OtherChareterData::UnlockAllItemsImage() {
    auto store = [this](int slot) {
        if (std::string key = CardKey(slot); !key.empty()) engine::Prefs::SetInt(key, 1);
    };
    store(randDressNo);
    // The main-dress card shown sits below slot 3 in events 0 to 2: it is unlocked too.
    store(GameConstants::SceneSeq);
    for (int i = 3; i < int(itemsToUnlock.itemsImages.size()); ++i) store(i);
    for (int i = 0; i < int(itemsToUnlock.Tag.size()); ++i) ShowCardUnlocked(i);
    // Leaves 2 s to see the unlocked cards. GetExtraTime cancels this call by the same name, so
    // the two strings must stay alike.
    Invoke("LoadChestPanel", 2);
}

void OtherChareterData::LoadChestPanel() { Finish(); }
void OtherChareterData::NextBtnClicked() { Finish(); }

// Reached from the delayed call and from the button. If the button is pressed 1 s after an
// unlock-all, the delayed call finds nextDone set and does nothing, so the hand-over happens once
// until the next reset.
void OtherChareterData::Finish() {
    if (nextDone) return;
    nextDone = true;
    if (matchFinish) matchFinish->NextbtnClicked();
}

// Takes the match back from the results to the wardrobe: pending hand-over cancelled, results
// hidden, figure restored, then the extra time started. Without a gamecontroler it stops once the
// results' cards and images are hidden.
void OtherChareterData::GetExtraTime() {
    // An unlock-all just before hands over to the reward panel 2 s later; the match goes on
    // instead, so that hand-over is called off.
    CancelInvoke("LoadChestPanel");
    UIControler* ui = Screen();
    if (ui) SetShown(ui->SceneOtherIcon.Get(), true);
    if (OponetTotalScoreText) {
        OponetTotalScoreText->text = "0";
        SetShown(OponetTotalScoreText->gameObject(), true);
    }
    if (ui) SetShown(ui->OponentDotsAnim.Get(), false);
    // Reverses the value set by ResetResults, since the match is running again.
    GameConstants::isSumittedPanle = false;
    SetShown(NextbtnMultiEvent.Get(), false);
    SetShown(YouWinningImg.Get(), false);
    SetShown(LoseImage.Get(), false);
    // The cards and panels of this results go too: the next submit builds a fresh one.
    SetShown(UnlockCards.Get(), false);
    SetShown(InWin.Get(), false);
    SetShown(InLose.Get(), false);
    if (!gamecontroler) return;
    gamecontroler->SubmitTrue = false;
    DressUpManager* w = Wardrobe();
    RestorePlayerFigure();
    if (engine::GameObject* bride = gamecontroler->MainCharacter.Get()) {
        // If no background is found she keeps her present parent, but the scale below is applied
        // all the same.
        if (engine::GameObject* bg = w ? w->GetBg() : nullptr) bride->SetParent(bg, false);
        bride->SetLocalScale({0.5f, 0.5f, 1});
    }
    GameConstants::isComeAfterLose = true;
    gamecontroler->GetTimeByVideo();
    // The results' panel covers the wardrobe; the next submit shows it again, reset.
    if (ui) SetShown(ui->SubmittingPanel.Get(), false);
}

// Back in the wardrobe the bride wears what she dressed: the reset bared her figure and a
// losing parade stops before the earrings, crown and eyes.
void OtherChareterData::RestorePlayerFigure() {
    Points* points = PointsOf();
    if (!points) return;
    // The three kept parts are put back before the loop, which only makes checked slots visible.
    // Slots not checked are left as they are, not hidden.
    for (myDress kept : {myDress::Lips, myDress::Hair, myDress::Eye}) PutBackKept(Slot(kept));
    // Stops at the shorter of the slot count and the checks: with five checks only slots 0 to 4
    // are visited.
    for (int slot = 0; slot < kSlotCount && slot < int(points->Checks.size()); ++slot)
        if (points->Checks[size_t(slot)]) SetShown(Worn(true, slot), true);
}

// Only hides the opponent's character; cards, effects and scores are left alone.
void OtherChareterData::ShowITems() { SetShown(OtherCharacter.Get(), false); }

const engine::MethodTable& OtherChareterData::Methods() const {
    // Built once, on the first call. The keys are plain strings, so renaming a method does not
    // change them; LoadChestPanel is also spelled out in the delayed call and in its cancellation.
    static const engine::MethodTableOf<OtherChareterData> table{
        {"CallCharInGame", &OtherChareterData::CallCharInGame},
        {"SetCharImages", &OtherChareterData::SetCharImages},
        {"CheckCharecter", &OtherChareterData::CheckCharecter},
        {"NextBtn", &OtherChareterData::NextBtn},
        {"SetTagesOnUnlockPanel", &OtherChareterData::SetTagesOnUnlockPanel},
        {"UnlockAsSingelITem", &OtherChareterData::UnlockAsSingelITem},
        {"UnlockAllItemsImage", &OtherChareterData::UnlockAllItemsImage},
        {"LoadChestPanel", &OtherChareterData::LoadChestPanel},
        {"NextBtnClicked", &OtherChareterData::NextBtnClicked},
        {"GetExtraTime", &OtherChareterData::GetExtraTime},
        {"ShowITems", &OtherChareterData::ShowITems},
        {"PlayerDataWareAble", &OtherChareterData::PlayerDataWareAble},
        {"SetOpponentInWinCondition", &OtherChareterData::SetOpponentInWinCondition},
        {"SetOpponentInLossCondition", &OtherChareterData::SetOpponentInLossCondition},
        {"BackPlayerHand", &OtherChareterData::BackPlayerHand},
        {"BackOpponentHand", &OtherChareterData::BackOpponentHand},
        {"PlayPlayerItemsParitcle", &OtherChareterData::PlayPlayerItemsParitcle},
        {"PlayOpponentItemsParitcle", &OtherChareterData::PlayOpponentItemsParitcle},
        {"HidePlayerItem", &OtherChareterData::HidePlayerItem},
        {"HideOpponentItem", &OtherChareterData::HideOpponentItem},
        {"ShowYourScoreTextAnimation", &OtherChareterData::ShowYourScoreTextAnimation},
        {"ShowOponentScoreTextAnimation", &OtherChareterData::ShowOponentScoreTextAnimation},
        {"ShowTotalScoreAnimMy", &OtherChareterData::ShowTotalScoreAnimMy},
        {"ShowTotalScoreAnimOponent", &OtherChareterData::ShowTotalScoreAnimOponent},
        {"checkOponentScore", &OtherChareterData::checkOponentScore},
        {"CheckWinorLose", &OtherChareterData::CheckWinorLose},
    };
    return table;
}

}  // namespace game
