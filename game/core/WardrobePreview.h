#pragma once
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace game {

class DressUpManager;

// What the bride wore when a locked-item preview began: every layer's visibility, the
// committed flags, the default dress and the category glows. A preview only changes
// looks, never points, so putting these back restores the committed outfit exactly.
struct WardrobePreview {
    bool held = false;
    std::vector<bool> familyShown, targetShown, committed;
    std::vector<std::pair<engine::Ref<engine::Image>, engine::Sprite>> glows;
    bool defaultDressShown = false;

    void Capture(DressUpManager& m);
    void Restore(DressUpManager& m);
};

}  // namespace game
