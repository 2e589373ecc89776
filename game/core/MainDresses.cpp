/*
 * Dresses the character in main garments that exclude one another. ApplyDress switches the slot
 * holders and the default dress, then stops if it is only a preview; a real choice goes on to
 * effects and to clearing the slots it replaces. DellItems clears slots and brings the default
 * dress back.
 */
#include "game/core/MainDresses.h"

#include "game/core/DressUpManager.h"

namespace game {

namespace {
void ShowDefaultDress(DressUpManager& m, bool show) {
    if (m.DefaultDress) m.DefaultDress->SetActive(show);
}
}  // namespace

void WholeDress::ApplyDress(int num) {
    DressUpManager& m = Manager();
    m.SetOnGridTotal();
    ShowDefaultDress(m, false);
    DressUp::ApplyDress(num);
    // animatorFirst_ only moves this call ahead of the holder switch or behind it; it runs once
    // either way.
    if (animatorFirst_) OwnAnimator();
    ShowHolder(slot_, true);
    for (int slot : hides_) ShowHolder(slot, false);
    if (!animatorFirst_) OwnAnimator();
    // A preview ends with the holders switched, leaving the suit pair's slots uncleared.
    if (Previewing()) return;
    EnableHolderAnimator(slot_);
    PlayEffect(m.DressParticle);
    m.SetFalseAnyDressUpItem(2);
    m.SetFalseAnyDressUpItem(3);
}

void WholeDress::DellItems() {
    DressUp::DellItems();
    DressUpManager& m = Manager();
    for (int slot : {0, 1, 2, 3, 19}) m.SetFalseAnyDressUpItem(slot);
    ShowDefaultDress(m, true);
}

void Suit::ApplyDress(int num) {
    DressUpManager& m = Manager();
    m.SetOnGridTotal();
    DressUp::ApplyDress(num);
    OwnAnimator();
    ShowDefaultDress(m, false);
    ShowHolder(2, true);
    // Slot 3, the skirt's holder, is left alone so that suit and skirt can be worn together.
    for (int slot : {0, 19, 1}) ShowHolder(slot, false);
    if (Previewing()) return;
    EnableHolderAnimator(2);
    PlayEffect(m.DressParticle);
    m.SetFalseAnyDressUpItem(0);
    m.SetFalseAnyDressUpItem(1);
}

void Suit::DellItems() {
    DressUp::DellItems();
    DressUpManager& m = Manager();
    m.SetFalseAnyDressUpItem(2);
    m.SetFalseAnyDressUpItem(3);
    ShowDefaultDress(m, true);
}

void Skirt::ApplyDress(int num) {
    DressUpManager& m = Manager();
    m.SetOnGridTotal();
    DressUp::ApplyDress(num);
    OwnAnimator();
    // Without the suit the default dress stays visible with the skirt.
    ShowDefaultDress(m, false);
    if (!m.isThatDressupApplyed(2)) ShowDefaultDress(m, true);
    ShowHolder(3, true);
    for (int slot : {0, 19, 1}) ShowHolder(slot, false);
    if (Previewing()) return;
    EnableHolderAnimator(3);
    PlayEffect(m.DressParticle);
    m.SetFalseAnyDressUpItem(0);
    m.SetFalseAnyDressUpItem(1);
}

void Skirt::DellItems() {
    DressUp::DellItems();
    DressUpManager& m = Manager();
    m.SetFalseAnyDressUpItem(3);
    // With the suit still in slot 2 the default dress is left as it is.
    if (!m.isThatDressupApplyed(2)) ShowDefaultDress(m, true);
}

// Switches no holders; it plays on slot 2, the one Suit shows.
void Shurug::ApplyDress(int num) {
    DressUpManager& m = Manager();
    m.SetOnGridTotal();
    ShowDefaultDress(m, false);
    DressUp::ApplyDress(num);
    OwnAnimator();
    if (Previewing()) return;
    EnableHolderAnimator(2);
    PlayEffect(m.shurgParticle);
}

}  // namespace game
