/*
 * Takes a snapshot of the wardrobe's look and later writes it back, with held marking whether a
 * snapshot is waiting. Capture must come before Restore, and a second Capture replaces the first
 * snapshot, so a preview already under way must not be captured again.
 */
#include "game/core/WardrobePreview.h"

#include "game/core/DressUp.h"
#include "game/core/DressUpManager.h"
#include "game/core/UIControler.h"

namespace game {

void WardrobePreview::Capture(DressUpManager& m) {
    size_t n = m.DressUpHolder.size();
    familyShown.assign(n, false);
    targetShown.assign(n, false);
    committed.assign(n, false);
    for (size_t i = 0; i < n; ++i) {
        DressUp* f = m.DressUpHolder[i].Get();
        // An empty holder keeps its place with false values, so index i means the same family in
        // all three vectors.
        if (!f) continue;
        familyShown[i] = f->gameObject()->activeSelf();
        targetShown[i] = f->targetChObject && f->targetChObject->activeSelf();
        committed[i] = f->isTargetChObjectSelected;
    }
    defaultDressShown = m.DefaultDress && m.DefaultDress->activeSelf();
    glows.clear();
    if (m.uIControler)
        for (auto& grid : m.uIControler->AllGridBtns)
            if (grid.SelectedGlow) glows.emplace_back(grid.SelectedGlow, grid.SelectedGlow->sprite);
    held = true;
}

void WardrobePreview::Restore(DressUpManager& m) {
    if (!held) return;
    held = false;
    // The holder list may have changed size since the capture: with 21 saved and 20 present, only
    // indices 0 to 19 are written.
    size_t n = std::min(m.DressUpHolder.size(), committed.size());
    for (size_t i = 0; i < n; ++i) {
        DressUp* f = m.DressUpHolder[i].Get();
        if (!f) continue;
        f->gameObject()->SetActive(familyShown[i]);
        if (f->targetChObject) f->targetChObject->SetActive(targetShown[i]);
        f->isTargetChObjectSelected = committed[i];
    }
    if (m.DefaultDress) m.DefaultDress->SetActive(defaultDressShown);
    for (auto& [image, sprite] : glows)
        if (image) image->sprite = sprite;
    glows.clear();
}

}  // namespace game
