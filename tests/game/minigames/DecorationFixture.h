#pragma once
// What the decoration scenes' fixtures share: a scene loaded as its entry loads it, its first
// frame run, and a player's picks and Next presses.
#include <string>

#include "engine/Log.h"
#include "tests/game/frontend/FrontFixture.h"

namespace game::testing {

class DecorationFixture : public FrontFixture {
protected:
    // Videos granted from the start: the networks come up before the scene loads. A hub
    // card's Play marks the event chosen; the level selection does not.
    void OpenScene(const char* scene, int coins, bool videos, bool fromHubCard) {
        if (videos) AdsUp("grant");
        engine::Prefs::SetInt("TotalCoins", coins);
        engine::Log::SetDebugEnabled(true);
        engine::Log::StartCapture();
        if (fromHubCard) GameConstants::IsEventSelected = true;
        Load(scene);
        Frames(1);
    }
    // An item's press, by the player, and the time its show takes.
    void Pick(const std::string& item, double settle = 1.2) {
        Tap(item);
        Step(settle);
    }
    void PressNext(double settle = 1.1) {
        Tap("NextButton");
        Step(settle);
    }
};

}  // namespace game::testing
