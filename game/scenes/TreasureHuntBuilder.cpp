// The scene data of the treasure hunt, in the contest's reward canvas.
#include <string>

#include "engine/Engine.h"
#include "engine/SceneBuilder.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AudioSource.h"
#include "engine/Event.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/CoinPool.h"
#include "game/frontend/KeyGathering.h"
#include "game/frontend/RewardCoins.h"
#include "game/frontend/RewardEffects.h"
#include "game/frontend/RewardFlights.h"
#include "game/frontend/TreasureHunt.h"
#include "game/monetization/ads/RewardedAdAdapter.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/RewardBuild.h"

namespace game {

namespace {
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using TreasureHunt::GameController;
using TreasureHunt::RewardEnum;

// Nine boxes, one reward each: 2625 coins in all.
struct HuntReward {
    RewardEnum type;
    int amount;
    const char* icon;
};
// Rows are copied into the controller's LootboxRewards in this order. Gold stands here twice, with
// 50 and with 1000, so a type alone doesn't tell the amount. The number of rows also sets how many
// boxes BuildBoxes makes, and CellAt lays them out three to a row.
constexpr HuntReward kRewards[] = {
    {RewardEnum::Gold, 50, "hunt/gold"},     {RewardEnum::Energy, 75, "hunt/energy"}, {RewardEnum::Life, 100, "hunt/life"},
    {RewardEnum::Gem1, 150, "hunt/gem1"},    {RewardEnum::Gem2, 200, "hunt/gem2"},    {RewardEnum::Gem3, 250, "hunt/gem3"},
    {RewardEnum::Gem4, 300, "hunt/gem4"},    {RewardEnum::Money, 500, "hunt/money"},  {RewardEnum::Gold, 1000, "hunt/gold"},
};
// Sets both the keys the controller starts with and the slots drawn, so the two agree. The words
// about 3 more keys and the three gathering keys are written separately and don't follow it.
constexpr int kStartingKeys = 3;
constexpr float kCellStep = 300;
constexpr Vec3 kCounterAt{0, 640, 0};  // the hunt's coin counter, where every coin flies
// The key count text takes its height from here too, so it stays level with the row.
constexpr Vec3 kKeyRowAt{0, 470, 0};

GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}
engine::Text* TextOf(GameObject* go) { return go->GetComponent<engine::Text>(); }
// Turns a box index into its place, three to a row, left to right and top to bottom. Index 5 is
// column 2 of row 1: x = 300 * (2 - 1) = 300 and y = 180 - 300 * 1 = -120.
Vec2 CellAt(int i) { return {kCellStep * float(i % 3 - 1), 180 - kCellStep * float(i / 3)}; }

// Gives the controller a recipe for a box instead of a finished one. The function makes its own
// SceneBuilder from the engine it is handed, because it can run long after the builder of this
// scene is gone.
engine::Template LootboxTemplate() {
    return {"hunt/Lootbox", [](engine::Engine& e, GameObject* parent) {
                engine::SceneBuilder s(e);
                GameObject* box = s.Image(parent, "Lootbox", {0, 0}, {220, 220}, SceneSprite("hunt/box", {220, 220}));
                auto& lootbox = box->AddComponent<TreasureHunt::Lootbox>();
                lootbox.background = box->GetComponent<engine::Image>();
                lootbox.rewardImage =
                    s.Image(box, "rewardImage", {0, 20}, {120, 120}, SceneSprite("hunt/question", {120, 120}))->GetComponent<engine::Image>();
                lootbox.rewardText = TextOf(s.Text(box, "rewardText", {0, -80}, {200, 50}, ""));
                // The closed state has no tracks and is the default, so a new box rests until
                // another state is played. Opening swells the box to 1.15 and back within 0.4
                // seconds, ending at the scale it began with.
                box->AddComponent<engine::Animator>(std::vector<engine::AnimatorState>{
                    {.name = "Loot Box Closed", .length = 0.1f},
                    {.name = "Loot Box Open1",
                     .length = 0.4f,
                     .tracks = {engine::AnimationTrack::LocalScale("", {{0, {1, 1, 1}}, {0.2f, {1.15f, 1.15f, 1}}, {0.4f, {1, 1, 1}}})}},
                }).defaultState = "Loot Box Closed";
                return box;
            }};
}

// A coin of a box's burst: it heads for the counter, which collects it on touch.
GameObject* BurstCoin(engine::SceneBuilder& s, GameObject* parent, Vec2 at, GameObject* counter) {
    GameObject* coin = s.Image(parent, "BurstCoin", at, {50, 50}, SceneSprite("ui/coin", {50, 50}));
    // Coins fly across the grid, so they must not catch taps meant for the boxes.
    coin->GetComponent<engine::Image>()->raycastTarget = false;
    coin->tag = "coin";
    // Needed for the touch with the counter, which has a collider of its own.
    coin->AddComponent<engine::BoxCollider2D>(Vec2{50, 50});
    coin->AddComponent<MoveCoins>().target = counter;
    return coin;
}

// Builds the coin counter and the pool of flying coins that aims at it. The counter carries the
// Player component and the collider that coins run into, so the place the player sees and the
// place that collects are one object.
void BuildCoinCounter(engine::SceneBuilder& s, GameObject* hunt, GameController& hunter) {
    GameObject* counter = s.Image(hunt, "HuntCoins", kCounterAt.xy(), {360, 100}, SceneSprite("ui/coin_bar", {360, 100}));
    hunter.totalGem1Text = TextOf(s.Text(counter, "totalGem1Text", {40, 0}, {260, 70}, ""));
    // A trigger notices the coins without pushing them back.
    counter->AddComponent<engine::BoxCollider2D>(Vec2{360, 100}).isTrigger = true;
    auto& player = counter->AddComponent<Player>();
    player.coinNumPrefab = FlyingIcon("CoinsNumber", {80, 40}, "hunt/plus");
    auto& pool = s.Object("CoinsManager", hunt)->AddComponent<CoinsManager>();
    pool.animatedCoinPrefab = FlyingIcon("PooledCoin", {40, 40}, "ui/coin");
    pool.maxCoins = 20;
    pool.minAnimDuration = 0.4f;
    pool.maxAnimDuration = 0.7f;
    pool.easeType = engine::Ease::InOutQuad;
    pool.spread = 0.3f;
    // Aims at the object, not at a fixed point, so the target is tied to the counter itself.
    pool.targetPosition = counter;
}

// Builds a slot, a key and a use animation for each starting key. KeySImage and KeySAnimation are
// filled together, so the same index means the same slot in both.
void BuildKeys(engine::SceneBuilder& s, GameObject* hunt, GameController& hunter) {
    GameObject* row = s.Object("KeyRow", hunt, kKeyRowAt);
    for (int i = 0; i < kStartingKeys; ++i) {
        std::string n = std::to_string(i + 1);
        // The slots stand at x = -120, 0 and 120. The offset of 1 centres a row of three; with
        // another number of starting keys the row would no longer be in the middle.
        GameObject* slot = s.Image(row, "HuntKeySlot" + n, {120.0f * float(i - 1), 0}, {110, 110}, SceneSprite("reward/key_slot", {110, 110}));
        hunter.KeySImage.push_back(s.Image(slot, "HuntKey" + n, {0, 0}, {90, 90}, SceneSprite("reward/key", {90, 90})));
        GameObject* used = Hidden(s.Image(slot, "KeyUsedAnim" + n, {0, 0}, {110, 110}, SceneSprite("hunt/key_used", {110, 110})));
        // One bool drives both ways: setting KeyUsed turns the picture by 30 degrees in half a
        // second, and clearing it goes back to idle. The names in the transitions must match the
        // states and the bool the controller sets.
        used->AddComponent<engine::Animator>(
            std::vector<engine::AnimatorState>{
                {.name = "KeyIdle", .length = 0.1f},
                {.name = "KeyUse", .length = 0.5f, .tracks = {engine::AnimationTrack::RotationZ("", {{0, 0}, {0.5f, 30}})}}},
            std::vector<engine::AnimatorTransition>{{.from = "KeyIdle", .to = "KeyUse", .boolName = "KeyUsed", .boolValue = true},
                                                    {.from = "KeyUse", .to = "KeyIdle", .boolName = "KeyUsed", .boolValue = false}});
        hunter.KeySAnimation.push_back(used);
    }
    hunter.keyCountText = TextOf(s.Text(hunt, "keyCountText", {260, kKeyRowAt.y}, {100, 70}, ""));
    auto& flights = s.Object("KeyesGenrater", hunt)->AddComponent<KeysGenerator>();
    flights.coin = FlyingIcon("HuntFlyingKey", {90, 90}, "reward/key");
    hunter.KeyesGenrater = flights.gameObject();
}

// Makes one cell per reward, with the button, an opened mark and a coin burst in it.
// lootboxContainers and CoinsAdding grow by one entry a turn, so index i means the same box in
// both and is also what the click passes on.
void BuildBoxes(engine::SceneBuilder& s, GameObject* hunt, GameController& hunter, GameObject* counter) {
    hunter.lootboxPrefab = LootboxTemplate();
    GameObject* grid = s.Object("LootBoxes", hunt, {0, -20, 0});
    for (int i = 0; i < int(std::size(kRewards)); ++i) {
        std::string n = std::to_string(i + 1);
        GameObject* cell = s.Object("Cell" + n, grid, CellAt(i));
        GameObject* container = s.Button(cell, "LootBox" + n, {0, 0}, {240, 240}, SceneSprite("hunt/cell", {240, 240}));
        // Passes the index from 0, though the objects' names count from 1: the click on LootBox1
        // sends 0, which is the first row of kRewards.
        s.OnClick(container, hunter, "LootboxSelected", i);
        hunter.lootboxContainers.push_back(container);
        // A small mark in the cell's upper right, hidden at first. It lies over part of the
        // button, so it must let taps through.
        Hidden(s.Image(cell, "Opened" + n, {90, 90}, {60, 60}, SceneSprite("hunt/opened", {60, 60})))
            ->GetComponent<engine::Image>()
            ->raycastTarget = false;

        // Named with the index from 0, unlike the other objects of the cell: the burst of Cell1 is
        // CoinsAdding0.
        GameObject* burst = Hidden(s.Object("CoinsAdding" + std::to_string(i), cell));
        burst->AddComponent<PanelReward>();
        auto& coins = burst->AddComponent<CoinsGenerator>();
        coins.coin = BurstCoin(s, burst, {0, 0}, counter);
        // Further coins are made by the same BurstCoin, so they match the first. The counter is
        // held by a Ref, since the function can run well after this one has returned.
        coins.coinCopy = {"hunt/BurstCoin", [counter = engine::Ref<GameObject>(counter)](engine::Engine& e, GameObject* parent) {
                              engine::SceneBuilder b(e);
                              return BurstCoin(b, parent, {0, 0}, counter.Get());
                          }};
        // The coins go into the cell and not into the burst object, which starts hidden and would
        // hide its children with it.
        coins.parent = cell;
        coins.randomDifference = 70;
        coins.waitInGenerate = 0.05f;
        coins.totalNumOfCoins = 5;
        hunter.CoinsAdding.push_back(burst);
    }
}

// Builds the hint line, which also sends out keys, and the two lines for when the keys have run
// out. BuildKeys must have run before, because the target KeyRow is looked up here.
void BuildHints(engine::SceneBuilder& s, GameObject* hunt, GameController& hunter) {
    GameObject* tab = s.Text(hunt, "TabToOpen", {0, -640}, {800, 70}, "Tap a box to open it");
    auto& gather = tab->AddComponent<CoinsGeneratorKeys>();
    gather.parent = hunt;
    gather.startingPosition = {0, -640, 0};
    gather.totalNumOfCoins = 3;
    // The row is found now and kept in the recipe, so keys made later fly to it without another
    // search.
    gather.coin = {"hunt/GatherKey", [row = engine::Ref<GameObject>(hunt->Find("KeyRow"))](engine::Engine& e, GameObject* parent) {
                       engine::SceneBuilder b(e);
                       GameObject* key = b.Image(parent, "GatherKey", {0, -640}, {70, 70}, SceneSprite("reward/key", {70, 70}));
                       key->GetComponent<engine::Image>()->raycastTarget = false;
                       // Starts at no size, so the key is not seen until its scale is raised.
                       key->SetLocalScale({0, 0, 0});
                       key->AddComponent<engine::AudioSource>(engine::AudioClip{"KeyGather", 0.3f});
                       key->AddComponent<MoveCoinskeys>().target = row;
                       return key;
                   }};
    hunter.TabToOpen = tab;
    hunter.noMoreKeyLabel = Hidden(s.Text(hunt, "noMoreKeyLabel", {0, -560}, {800, 70}, "No more keys!"));
    // Shares its place with TabToOpen, so the hint has to be off while this shows.
    hunter.noMoreKeyText = Hidden(s.Text(hunt, "noMoreKeyText", {0, -640}, {900, 60}, "Watch a video for 3 more keys", 34));
}

// Makes the two choices at the end of the keys, both hidden at first. More keys come through a
// rewarded video: the click goes to the adapter, and AddKey hangs on its OnRewardComplete.
// Declining calls the controller's ShowNextLevel directly.
void BuildButtons(engine::SceneBuilder& s, GameObject* hunt, GameController& hunter) {
    GameObject* add = Hidden(s.Button(hunt, "AddKeysBtn", {-220, -790}, {360, 120}, SceneSprite("hunt/add_keys", {360, 120})));
    s.Text(add, "AddKeysText", {0, 0}, {320, 70}, "+3 Keys");
    auto& video = add->AddComponent<monetization::RewardedAdAdapter>();
    video.PlacementName = "AddKeys_Ad";
    video.OnRewardComplete.AddListener(engine::BindByName(hunter, "AddKey"));
    s.OnClick(add, video, "CallRewardedAd");
    hunter.AddKeysBtn = add;
    GameObject* leave = Hidden(s.Button(hunt, "NOThanksBtn", {220, -790}, {360, 120}, SceneSprite("reward/no_thanks", {360, 120})));
    s.Text(leave, "NOThanksText", {0, 0}, {320, 70}, "No Thanks");
    s.OnClick(leave, hunter, "ShowNextLevel");
    hunter.NOThanksBtn = leave;
}
}  // namespace

// Builds the hunt switched off, around one GameController whose fields the helpers fill. The order
// matters: the boxes need the coin counter and the hints need the key row, and both are found by
// name among the hunt's children.
GameObject* BuildTreasureHunt(engine::SceneBuilder& s, GameObject* canvas) {
    GameObject* hunt = s.Panel(canvas, "Treasure_Hunt", {0, 0}, {1080, 1920}, SceneSprite("hunt/bg", {1080, 1920}));
    hunt->SetActive(false);
    s.Text(hunt, "TreasureHuntTitle", {0, 820}, {900, 100}, "Treasure Hunt", 60);
    auto& hunter = hunt->AddComponent<GameController>();
    hunter.keyCount = kStartingKeys;
    for (const HuntReward& r : kRewards)
        hunter.LootboxRewards.push_back({.rewardType = r.type, .icon = SceneSprite(r.icon, {120, 120}), .rewardAmount = r.amount});
    BuildCoinCounter(s, hunt, hunter);
    BuildKeys(s, hunt, hunter);
    // The burst coins fly to HuntCoins, so BuildCoinCounter has to come first and keep that name.
    BuildBoxes(s, hunt, hunter, hunt->Find("HuntCoins"));
    BuildHints(s, hunt, hunter);
    BuildButtons(s, hunt, hunter);
    return hunt;
}

}  // namespace game
