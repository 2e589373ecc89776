#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Sprite.h"

namespace game {

// One cake's sprite sets: its cream grid's buttons and pictures, its creams and flowers.
struct GridCreams {
    std::vector<engine::Ref<engine::GameObject>> GridBtnss;
    std::vector<engine::Sprite> GridCreamImages, CreamImages, FlowerImages;
};

}  // namespace game
