/*
 * Reads and changes the layers of a dressed figure for the results screen. PlayerWornOf finds a
 * layer through the wardrobe, PlayerDefaults collects the default make-up, and ResetFigure applies
 * such defaults to whichever figure its `worn` lookup leads to. Missing objects and images are
 * passed over.
 */
#include "game/core/ResultsFigures.h"

#include "game/core/DressUp.h"
#include "game/core/DressUpManager.h"
#include "game/core/MakeUpFamilies.h"
#include "game/core/myDress.h"

namespace game {

void SetShown(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

engine::Sprite SpriteOf(const engine::GameObject* go) {
    const auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
    return image ? image->sprite : engine::Sprite{};
}

void SetSprite(engine::GameObject* go, const engine::Sprite& sprite) {
    if (auto* image = go ? go->GetComponent<engine::Image>() : nullptr) image->sprite = sprite;
}

engine::GameObject* PlayerWornOf(DressUpManager& wardrobe, int slot) {
    // The holder list may be shorter than the slot range, so both limits are checked.
    if (!IsSlot(slot) || slot >= int(wardrobe.DressUpHolder.size())) return nullptr;
    DressUp* family = wardrobe.DressUpHolder[size_t(slot)].Get();
    return family ? family->targetChObject.Get() : nullptr;
}

FigureDefaults PlayerDefaults(DressUpManager& wardrobe) {
    FigureDefaults d;
    auto family = [&](myDress s) -> DressUp* {
        int i = Slot(s);
        return i < int(wardrobe.DressUpHolder.size()) ? wardrobe.DressUpHolder[size_t(i)].Get() : nullptr;
    };
    // A missing family, or one of another type, leaves its sprite empty; ResetFigure would then
    // assign that empty sprite.
    if (auto* lips = dynamic_cast<LipStick*>(family(myDress::Lips))) d.lips = lips->DefaultLips;
    if (auto* hair = dynamic_cast<Hair*>(family(myDress::Hair))) d.hair = hair->DefulatHair;
    if (auto* eyes = dynamic_cast<Eyes*>(family(myDress::Eye))) d.eye = eyes->DefualtEye;
    return d;
}

void ResetFigure(const std::function<engine::GameObject*(int)>& worn, const FigureDefaults& defaults) {
    for (int slot = 0; slot <= Slot(myDress::Dupata); ++slot) SetShown(worn(slot), false);
    SetShown(worn(Slot(myDress::Blush)), false);
    auto setDefault = [](engine::GameObject* go, const engine::Sprite& sprite, bool native) {
        auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
        if (!image) return;
        image->sprite = sprite;
        if (native) image->SetNativeSize();
    };
    setDefault(worn(Slot(myDress::Lips)), defaults.lips, true);
    engine::GameObject* hair = worn(Slot(myDress::Hair));
    setDefault(hair, defaults.hair, true);
    // Styles sit at different places, so the default hair needs its own position; PutBackKept
    // moves the layer again for the kept style.
    if (hair) hair->SetLocalPosition({-18.6f, 418.5f, 0});
    setDefault(worn(Slot(myDress::Eye)), defaults.eye, false);
    for (int slot = Slot(myDress::Nacklace); slot <= Slot(myDress::Eye); ++slot) SetShown(worn(slot), false);
    // Must follow the loop above, whose range ends with Eye and has just hidden it.
    SetShown(worn(Slot(myDress::Eye)), true);
}

}  // namespace game
