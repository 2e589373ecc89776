#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

// The results' unlock cards, one per wardrobe slot; a card's identity is its picture's
// sprite name.
struct ItemsToUnlock {
    using ObjectRef = engine::Ref<engine::GameObject>;
    std::vector<ObjectRef> itemsImages;
    std::vector<ObjectRef> Tag;
    std::vector<ObjectRef> Unlocked;
    std::vector<ObjectRef> unlockVediobtn;
    std::vector<engine::Ref<engine::Text>> ItemsPoints;
    engine::Sprite HotTag, PremiumTag;
};

}  // namespace game
