/*
 * Applies and removes the items of a wardrobe category, keeping what is shown apart from what is
 * committed. A button press enters through PressItem, which checks the number and lets the manager
 * capture or end a preview before ApplyDress runs. ApplyDress changes the glow and picture, then
 * stops if the item is only previewed; otherwise it records the choice in the family, the tags and
 * the open grid. DressUpManager::CloseGridBtn later uses that record to put the committed item
 * back.
 */
#include "game/core/DressUp.h"

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "game/core/DressUpManager.h"
#include "game/core/GameConstants.h"
#include "game/core/UIControler.h"
#include "game/core/myDress.h"

namespace game {

namespace {
engine::GameObject* CurrentSelected() { return engine::EventSystem::current().currentSelectedGameObject(); }

// A press with no selected object (an item applied from code without choosing the button
// first) never counts as pressing the committed button again.
bool SameButton(const engine::GameObject* pressed, const std::string& last) { return pressed && pressed->name == last; }
}  // namespace

// dressUpManager must be set before any item is applied or removed.
DressUpManager& DressUp::Manager() const { return *dressUpManager; }

bool DressUp::Previewing() { return GameConstants::isLockedClicked; }

engine::Image* DressUp::TargetImage() const {
    return targetChObject ? targetChObject->GetComponent<engine::Image>() : nullptr;
}

const engine::Sprite* DressUp::ItemSprite(const std::vector<engine::Sprite>& list, int num, const char* what) const {
    // Item numbers start at 1: in a list of 5, item 1 is entry 0 and item 5 is entry 4, while 0
    // and 6 are logged and give null.
    if (num >= 1 && num <= int(list.size())) return &list[size_t(num - 1)];
    engine::Log::Error("{}: item {} is outside its {} {} pictures", DescribeOwner(*this), num, list.size(), what);
    return nullptr;
}

void DressUp::PressItem(int num) {
    if (!KnownItem(num)) return;
    // This must come before ApplyDress, because the preview has to capture the look before the
    // picture changes.
    Manager().NoteItemPress();
    ApplyDress(num);
}

void DressUp::ApplyPicture(int num) {
    engine::Image* image = TargetImage();
    // An empty list means that the family has no pictures to swap, so it is skipped without an
    // error; the positions below work the same way.
    if (!TargetChObjectShapesAssign.empty())
        if (const engine::Sprite* s = ItemSprite(TargetChObjectShapesAssign, num, "item"); s && image)
            image->sprite = *s;
    if (!TargetChObjectShapesAssignPositions.empty()) {
        int n = int(TargetChObjectShapesAssignPositions.size());
        if (num < 1 || num > n) {
            engine::Log::Error("{}: item {} is outside its {} positions", DescribeOwner(*this), num, n);
            return;
        }
        // The new sprite is already assigned, so the native size is that of the new picture.
        if (image) image->SetNativeSize();
        targetChObject->SetLocalPosition(TargetChObjectShapesAssignPositions[size_t(num - 1)]);
    }
}

bool DressUp::KnownItem(int num) const {
    UIControler* ui = Manager().uIControler.Get();
    Grids* grid = ui ? ui->GetAllGridBtns(GameConstants::SelectedState) : nullptr;
    // With no grid there is nothing to check against, so any number passes and ApplyPicture's own
    // range checks decide.
    if (!grid || (num >= 1 && num <= int(grid->Tags.size()))) return true;
    engine::Log::Error("{}: category '{}' has no item {} (it holds {})", DescribeOwner(*this), grid->GridName, num,
                       grid->Tags.size());
    return false;
}

void DressUp::ApplyDress(int num) {
    DressUpManager& m = Manager();
    engine::GameObject* pressed = CurrentSelected();
    ClickedObjForScore = pressed;
    ClickedObj = pressed;
    m.SetSelectedGlow(num);
    if (targetChObject) targetChObject->SetActive(true);
    GameConstants::GlowIndex = num;
    ApplyPicture(num);
    engine::Log::Debug("ApplyDress {} item {}", name(), num);
    // A preview has changed the glow and picture by now but not the selected flag,
    // tempNoforPriviousTarget or the tags, which is what lets a cancel return to the committed
    // item.
    if (Previewing()) return;

    // Pressing the committed button again redraws the item but doesn't commit it or call TaskPlay
    // a second time.
    if (!SameButton(pressed, lastBtnCliked)) {
        m.setTages(num);
        lastBtnCliked = pressed ? pressed->name : std::string();
        // The glow and the grid count from 0 while the tags and the family count from 1: item 3
        // gives setTages(3), setCurrentGlow(2), a remembered 3 and selectedItemsNo 2.
        ClickedObjForScore = m.setCurrentGlow(num - 1);
        isTargetChObjectSelected = true;
        tempNoforPriviousTarget = num;
        int open = GameConstants::SelectedState;
        if (m.uIControler)
            if (Grids* grid = m.uIControler->GetAllGridBtns(open)) grid->selectedItemsNo = num - 1;
        // KillAll isn't limited to this family's tweens. Running it before TaskPlay spares any
        // tween that TaskPlay starts.
        if (open != Slot(myDress::Bg)) engine::Tweens::KillAll();
        m.TaskPlay();
    }
    GameConstants::isLockedClicked = false;
    m.setMainBtns();
}

void DressUp::DellItems() {
    DressUpManager& m = Manager();
    int open = GameConstants::SelectedState;
    DressUp* family = m.GetRequiredTargetType(open);
    // The flag is tested before it is cleared, so the glows are removed only if the open category
    // had a selection.
    if (family && family->isTargetChObjectSelected) m.DellGlows();
    if (family) family->isTargetChObjectSelected = false;
    m.setMainBtns();

    engine::GameObject* current = CurrentSelected();
    ClickedObj = current;
    // Remembering the button pressed now replaces the removed item's button name, so pressing that
    // item again counts as a new choice and commits it.
    lastBtnCliked = current ? current->name : std::string();

    // For these four categories the selection is cleared but the picture object stays active.
    bool keepsLayer = open == Slot(myDress::Bg) || open == Slot(myDress::Skin) || open == Slot(myDress::Lips) ||
                      open == Slot(myDress::Hair);
    if (!keepsLayer && targetChObject) targetChObject->SetActive(false);
    m.SoundsPlay();
    engine::Log::Debug("DellItems {} in category {}", name(), open);
}

void DressUp::ShowHolder(int slot, bool show) const {
    // This switches the family's own object, not its targetChObject.
    if (engine::GameObject* holder = Manager().GetRequiredTargetItem(slot)) holder->SetActive(show);
}

void DressUp::PlayEffect(const engine::Ref<engine::GameObject>& effect) const { Manager().PlayParticle(effect.Get()); }

void DressUp::OwnAnimator() const {
    if (auto* a = gameObject()->GetComponent<engine::Animator>()) {
        a->SetEnabled(true);
        a->Rebind();
    }
}

// Unlike OwnAnimator, this enables the animator without rebinding it.
void DressUp::EnableHolderAnimator(int slot) const {
    if (engine::GameObject* holder = Manager().GetRequiredTargetItem(slot))
        if (auto* a = holder->GetComponent<engine::Animator>()) a->SetEnabled(true);
}

const engine::MethodTable& DressUp::Methods() const {
    // "ApplyDress" leads to PressItem, so calls by name get the number check and the preview step
    // that direct calls to ApplyDress skip.
    static const engine::MethodTableOf<DressUp> table{
        {"ApplyDress", &DressUp::PressItem},
        {"DellItems", &DressUp::DellItems},
    };
    return table;
}

}  // namespace game
