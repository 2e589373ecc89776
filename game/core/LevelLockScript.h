#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

namespace game {

class DecorationController;

// The coin lock on an item button: its own button opens the coin-lock panel with a preview
// of the item; the panel's buy pays, stores the unlock and commits the item.
class LevelLockScript : public engine::Behaviour {
public:
    int _CoinToUnlock = 100;
    engine::Ref<engine::Text> CoinsText;          // may be empty
    engine::Ref<engine::GameObject> ClickedObject;  // the lock's button, as selected at the open

    static inline engine::Ref<LevelLockScript> instance;

    void Awake() override { instance = this; }
    void Start() override;

    void SetLock();
    // The contest's open and buy.
    void OnClick_Lock();
    void Purchaseenable() { OnClick_Lock(); }
    void OnClick_Lock1();
    // The invitation card's open and buy: always previewed; no Next growth in its colour step.
    void onClick_Lock5();
    void OnClick_Lock5();
    // The bouquet's open and buy: they act on the decoration scene's controller.
    void onClick_Lock2();
    void OnClick_Lock3();
    // The cake's open and buy: no preview and no Next growth in its cream step.
    void onClick_Lock4();
    void OnClick_Lock4();

    // Scene data: a decoration scene's lock keys on its bare name (the contest's carry
    // the event's suffix).
    bool keyOnBareName = false;

    bool bought() const;

    const engine::MethodTable& Methods() const override;

private:
    int Price() const;
    // Charges the price once (a key already at 1 is paid for). False when coins run short.
    bool Pay(engine::GameObject* needMoreCoins);
    // A decoration scene's open and buy, as its row of the lock table says.
    void OpenOnDecoration(DecorationController& game, bool preview, bool nextShrinksFirst);
    void BuyOnDecoration(DecorationController& game, bool growNext);
};

}  // namespace game
