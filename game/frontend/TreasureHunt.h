#pragma once
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game::TreasureHunt {

enum class RewardEnum { None, Gold, Energy, Life, Gem1, Gem2, Gem3, Gem4, Money };
const char* RewardName(RewardEnum type);

// One box of the hunt, as its template builds it.
class Lootbox : public engine::Behaviour {
public:
    engine::Ref<engine::Image> rewardImage;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Image> background;

    engine::RequiredRefList RequiredRefs() const override {
        return {{"rewardImage", rewardImage}, {"rewardText", rewardText}};
    }
};

// The treasure hunt the third chest key opens: boxes hiding shuffled rewards, one key a box,
// every reward paid in coins, three more keys offered twice, then back to the hub.
class GameController : public engine::Behaviour {
public:
    struct MultiDimensionalRewards {
        RewardEnum rewardType = RewardEnum::None;
        engine::Sprite icon, confetiIcon;
        int rewardAmount = 0;
        int lootboxId = 0;  // the container hiding it, set by the shuffle
    };

    // The live controller; a later hunt registers itself once this one is gone.
    static inline engine::Ref<GameController> _ins;
    static GameController* ins() { return _ins.Get(); }

    std::vector<MultiDimensionalRewards> LootboxRewards;
    engine::Template lootboxPrefab;
    std::vector<engine::Ref<engine::GameObject>> lootboxContainers;
    engine::Ref<engine::GameObject> KeyesGenrater;
    int keyCount = 0;
    int openedLootboxCount = 0;
    std::vector<int> tempIndexs, selectedRewardIds, LootboxIndex;
    int tempIndex = 0;
    engine::Ref<engine::Text> keyCountText, totalGem1Text;
    std::vector<engine::Ref<engine::GameObject>> KeySImage, KeySAnimation, CoinsAdding;
    engine::Ref<engine::GameObject> AddKeysBtn, NOThanksBtn, TabToOpen, noMoreKeyLabel, noMoreKeyText;

    void Awake() override;
    void Start() override;

    void LootboxSelected(int index);
    void AddKey();
    void ShowNextLevel();

    // i from 0 to n - 2 swaps entry i with one drawn from i..n-1: every order is reachable.
    static void Shuffle(std::vector<int>& order, engine::Random& random);
    // One generator for the whole process, seeded from the engine's source on first use.
    static engine::Random& SharedRandom();

    engine::RequiredRefList RequiredRefs() const override {
        return {{"lootboxContainers", lootboxContainers}, {"KeySImage", KeySImage}, {"KeySAnimation", KeySAnimation}, {"CoinsAdding", CoinsAdding}, {"keyCountText", keyCountText}, {"totalGem1Text", totalGem1Text}, {"AddKeysBtn", AddKeysBtn}, {"NOThanksBtn", NOThanksBtn}, {"TabToOpen", TabToOpen}, {"noMoreKeyLabel", noMoreKeyLabel}, {"noMoreKeyText", noMoreKeyText}, {"KeyesGenrater", KeyesGenrater}, {"lootboxPrefab", bool(lootboxPrefab)}, {"LootboxRewards", !LootboxRewards.empty()}};
    }

    const engine::MethodTable& Methods() const override;

private:
    static inline std::optional<engine::Random> _random;

    void PlaceBoxes();
    int RewardHiddenIn(int index) const;
    void OpenBox(int index, const MultiDimensionalRewards& reward);
    void UseKey(int used);
    void OutOfKeys();
    void ShowKeyCount();
    engine::Routine KeyUsedThenCoins(int used);
    bool leaving_ = false;
};

}  // namespace game::TreasureHunt
