#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/SceneBuilder.h"

namespace game {

class VideoUnlockPanel;

// Which item of a step's row carries a coin lock, and its price.
struct CoinLockRow {
    int item;
    int price;
};

// A coin lock over a decoration item button: the item's own size, its price shown, keyed on
// its bare name, opened by `openHandler` (the scene's form of the lock's open).
engine::GameObject* BuildDecorationCoinLock(engine::SceneBuilder& s, engine::GameObject* item, std::string name,
                                            int price, engine::Vec2 size, const char* openHandler, int fontSize = 40);

// A video lock over a decoration item button, opening the scene's video-unlock panel.
engine::GameObject* BuildDecorationVideoLock(engine::SceneBuilder& s, engine::GameObject* item, std::string name,
                                             engine::Vec2 size, VideoUnlockPanel* panel, int fontSize = 36);

}  // namespace game
