#pragma once
#include <functional>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace game {

class DressUpManager;

// Small helpers the results screen uses on both brides.
void SetShown(engine::GameObject* go, bool on);
engine::Sprite SpriteOf(const engine::GameObject* go);
void SetSprite(engine::GameObject* go, const engine::Sprite& sprite);

struct FigureDefaults {
    engine::Sprite lips, hair, eye;
};

// The player's worn layer of a slot (null outside the wardrobe) and her default make-up.
engine::GameObject* PlayerWornOf(DressUpManager& wardrobe, int slot);
FigureDefaults PlayerDefaults(DressUpManager& wardrobe);

// Back to the bare figure: dresses and jewellery hidden, default lips, hair and eyes;
// background and skin stay.
void ResetFigure(const std::function<engine::GameObject*(int)>& worn, const FigureDefaults& defaults);

}  // namespace game
