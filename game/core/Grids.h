#pragma once
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// One wardrobe category on the contest screen; every field is scene-set except the glow
// currently marked, the last committed item and the points drawn this match.
struct Grids {
    engine::Ref<engine::Image> SelectedGlow;
    std::string GridName;
    int selectedItemsNo = 0;  // zero-based
    engine::Ref<engine::GameObject> MainGridGlowBtn;
    engine::Ref<engine::GameObject> MainGridIcons;
    engine::Ref<engine::GameObject> Tick;
    engine::Ref<engine::GameObject> SubScroller;
    std::vector<engine::Ref<engine::Image>> ObjectGlows;  // parent: the item button
    std::vector<std::string> Tags;
    std::vector<int> GivenImagePoints;
    std::vector<engine::Ref<engine::Text>> pointsText;
    std::vector<engine::Ref<engine::GameObject>> GridIcons;
};

}  // namespace game
