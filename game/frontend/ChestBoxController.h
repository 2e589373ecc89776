#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/RequiredRef.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/anim/AudioSource.h"
#include "engine/ui/Text.h"

namespace game {

// The chest room's opening sound.
class GifSound : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> GifOpen;
    engine::RequiredRefList RequiredRefs() const override { return {{"GifOpen", GifOpen}}; }
};

// The chest room: nine boxes with diamond prizes, opened with keys a video grants three at
// a time ("KeyVal" keeps the keys not yet spent).
class ChestBoxController : public engine::Behaviour {
public:
    static constexpr int kPrizes = 9;
    static constexpr int kKeysPerClaim = 3;

    std::vector<engine::Ref<engine::GameObject>> AllBoxes, AllKeys, AllDresses;
    std::vector<engine::Ref<engine::Text>> PriceTxt;
    engine::Ref<engine::Text> TotalDiamondText;
    engine::Ref<engine::GameObject> ClaimBtn, CoinGen, CloseBtn;
    engine::Ref<GifSound> _GifSound;

    std::vector<int> DiamondPrice;
    std::vector<engine::Ref<engine::GameObject>> BoxesAnim;
    int TotalDIamonds = 0;  // shown only: no stored total takes them
    int counter = 0;

    void OnEnable() override;

    void ChestClick(int i);
    void CloseClick();
    void Claim_RewardSuccess();

    // "KeyVal", kept within 0..3 (a value outside is logged).
    static int KeysInHand();
    bool opened(int i) const { return i >= 0 && size_t(i) < opened_.size() && opened_[size_t(i)]; }

    engine::RequiredRefList RequiredRefs() const override {
        return {{"AllBoxes", AllBoxes}, {"PriceTxt", PriceTxt},   {"AllKeys", AllKeys},
                {"AllDresses", AllDresses}, {"TotalDiamondText", TotalDiamondText}, {"ClaimBtn", ClaimBtn},
                {"CoinGen", CoinGen},   {"CloseBtn", CloseBtn},   {"_GifSound", _GifSound}};
    }
    const engine::MethodTable& Methods() const override;

private:
    engine::Routine Pulse();
    engine::Routine SetEnd();
    engine::Routine OpenSound();
    bool Openable(int i) const;
    void HideFirstShownKey();

    std::vector<bool> opened_;
};

}  // namespace game
