#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace game {

class GiftBoxScript2;

// The chest-key flight of the reward panel: a key copy flies into the next slot and, on
// landing, applies the chest-key rule (the one flight that writes a stored value).
class KeysGenerator : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> keyIcon;  // the template copied for the flight
    float flightTime = 0.8f;

    void ShowKeysTOBoxAnimChestPanel();
};

// "KeyCounts" 0 -> 1 -> 2 -> third key: 0 and the treasure hunt flag. Shows the landed slot.
void ApplyChestKeyLanding(GiftBoxScript2& panel);

// The diamond flight along the panel's path; here only its play count.
class PathFollow : public engine::Behaviour {
public:
    int plays = 0;
    void PlayDiamondsAnim() { ++plays; }
};

// A filled-key image hides itself when the keys held do not reach it.
class KeysChecking : public engine::Behaviour {
public:
    int KeyNum = 1;
    void OnEnable() override;
};

}  // namespace game
