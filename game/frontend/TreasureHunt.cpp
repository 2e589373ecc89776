/*
 * Prepares a hunt before the first pick. Awake registers the controller and fills both texts;
 * Start then places a box in each usable container and deals every reward a container number.
 * Picks find their reward through that number, so the boxes themselves carry none.
 */
#include "game/frontend/TreasureHunt.h"

#include <numeric>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/StoredKeys.h"

namespace game::TreasureHunt {

const char* RewardName(RewardEnum type) {
    static const char* const names[] = {"None", "Gold", "Energy", "Life", "Gem1", "Gem2", "Gem3", "Gem4", "Money"};
    size_t i = size_t(type);
    // A negative value becomes a huge size_t, so it also falls outside the table and reads "None".
    return i < std::size(names) ? names[i] : "None";
}

engine::Random& GameController::SharedRandom() {
    if (!_random) _random.emplace(engine::Engine::Current().random().Derive());
    return *_random;
}

void GameController::Shuffle(std::vector<int>& order, engine::Random& random) {
    const int n = int(order.size());
    // Range excludes its upper bound: with n = 4 and i = 1 it draws 0..2, so the swap partner is
    // 1..3.
    for (int i = 0; i + 1 < n; ++i) std::swap(order[size_t(i)], order[size_t(i + random.Range(0, n - i))]);
}

void GameController::Awake() {
    if (!_ins) _ins = this;
    ShowKeyCount();
    if (totalGem1Text) totalGem1Text->text = std::to_string(engine::Prefs::GetInt(keys::TotalCoins));
}

void GameController::Start() {
    PlaceBoxes();
    LootboxIndex.resize(LootboxRewards.size());
    std::iota(LootboxIndex.begin(), LootboxIndex.end(), 0);
    Shuffle(LootboxIndex, SharedRandom());
    // An order of {2, 0, 1} hides reward 0 in container 2, reward 1 in container 0 and reward 2 in
    // container 1.
    for (size_t i = 0; i < LootboxRewards.size(); ++i) LootboxRewards[i].lootboxId = LootboxIndex[i];
}

void GameController::PlaceBoxes() {
    if (lootboxContainers.size() < LootboxRewards.size())
        engine::Log::Error("The treasure hunt has {} boxes for {} rewards", lootboxContainers.size(), LootboxRewards.size());
    if (!lootboxPrefab) return engine::Log::Error("The treasure hunt has no box template");
    for (size_t i = 0; i < LootboxRewards.size() && i < lootboxContainers.size(); ++i) {
        engine::GameObject* container = lootboxContainers[i].Get();
        if (!container) continue;
        engine::GameObject* box = engine().Instantiate(lootboxPrefab, container);
        if (!box) continue;
        box->SetLocalPosition({0, 0, 0});
        box->SetRotationZ(gameObject()->rotationZ());
        // OpenBox takes the container's child 0 as the box, so the box must come before whatever
        // else the container holds.
        box->SetAsFirstSibling();
    }
}

void GameController::ShowKeyCount() {
    if (keyCountText) keyCountText->text = std::to_string(keyCount);
}

}  // namespace game::TreasureHunt
