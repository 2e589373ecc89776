#pragma once
#include "engine/ui/Sprite.h"

namespace game {

// The resource sprite "bag/On" or "bag/Off".
engine::Sprite BagSoundSprite(bool soundOn);

// The sprite on the image of the active object named "sound"; a screen without one logs.
void ShowOnSoundObject(const engine::Sprite& sprite);

}  // namespace game
