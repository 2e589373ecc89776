#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Template.h"

namespace game {

// The flights both key generators share: the chest key into the reward panel's next slot,
// the hunt's key from the used key's slot into the chosen box, and the burst of diamonds
// around the coin card. The flights of one generator share its working fields, so a flight
// starts or ends where an earlier one left them, and a completion acts on the latest copy.
class KeyFlights : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> startingPosition, endingPosition, parent;
    engine::Template coin;      // the key
    engine::Template Diamonds;  // the diamond
    float speed = 5, randomDifference = 5;  // not read
    int totalNumOfCoins = 0;                 // not read
    float waitInGenerate = 0.125f;
    engine::Ref<engine::GameObject> tempCoins, tempkey;

    void ShowKeysTOBoxAnimChestPanel();
    void ShowKeysTOBoxAnim();
    void ShowDiamonds();

    engine::RequiredRefList RequiredRefs() const override {
        return {{"coin", bool(coin)}};
    }

    const engine::MethodTable& Methods() const override;

protected:
    // Where the generators differ: the hunt key's end offset along x, and the diamonds' parent.
    virtual float HuntKeyOffsetX() const = 0;
    virtual engine::GameObject* DiamondsEnd() const = 0;

private:
    engine::Routine ChestKeyFlight();
    engine::Routine HuntKeyFlight(int usedKey, int boxIndex);
    engine::Routine DiamondBurst();
    engine::GameObject* CopyAt(const engine::Template& t, engine::Vec3 world, engine::GameObject* under);
};

}  // namespace game
