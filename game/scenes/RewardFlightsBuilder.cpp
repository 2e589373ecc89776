// The scene data of the reward panel's flights.
#include <string>

#include "engine/Engine.h"
#include "engine/SceneBuilder.h"
#include "engine/anim/AudioSource.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/tween/TweenPath.h"
#include "engine/ui/Image.h"
#include "game/frontend/ChestCoins.h"
#include "game/frontend/DiamondFlight.h"
#include "game/frontend/DiamondsCardButton.h"
#include "game/frontend/GiftBoxScript2.h"
#include "game/frontend/RewardEffects.h"
#include "game/frontend/RewardFlights.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/RewardBuild.h"

namespace game {

namespace {
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Where the coin card and the coin bar's diamond end stand once the panel is in, on the
// 1080 x 1920 screen: the diamond path runs between them.
constexpr Vec3 kCoinCardOnScreen{340, 960, 0};
constexpr Vec3 kDiamondsEndOnScreen{380, 1500, 0};

GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}

// Sets panel.keyGenrator, which BuildCoinCard reads later. Without a keys card the flight simply
// has no starting position.
void BuildKeyGenerator(engine::SceneBuilder& s, GameObject* panelObj, GiftBoxScript2& panel) {
    auto& flight = s.Object("KeyGenerator", panelObj)->AddComponent<KeysGenerator>();
    flight.coin = FlyingIcon("FlyingKey", {100, 100}, "reward/key");
    flight.Diamonds = FlyingIcon("BurstDiamond", {50, 50}, "reward/diamond");
    if (panel.KeysCard) flight.startingPosition = panel.KeysCard->Find("KeyIcon");
    panel.keyGenrator = &flight;
    // The coin bar's third child gathers the burst's diamonds.
    if (GameObject* bar = panel.CoinBar.Get()) {
        while (bar->childCount() < 2) s.Image(bar, "CoinBarIcon", {-160, 0}, {70, 70}, SceneSprite("ui/coin", {70, 70}));
        // The loop above tops the bar up to two children, so this one lands at index 2: an empty
        // bar gets two icons first, a bar with one child gets one. The bar must therefore come
        // with no more than two.
        s.Object("DiamondsEnd", bar, {-160, 0, 0});
    }
}

// Path, follower and sound share one object that starts hidden, so nothing of the flight shows
// until it is activated. The follower's pointer to the path stays good because both live on that
// object.
void BuildDiamondPath(engine::SceneBuilder& s, GameObject* panelObj, GiftBoxScript2& panel) {
    GameObject* flightObj = Hidden(s.Object("DiamondsPath", panelObj));
    auto& path = flightObj->AddComponent<engine::TweenPath>();
    path.pathName = "Diamond_Path";
    // Leaves the card at {340, 960}, bends slightly left through {300, 1300} and ends at the bar
    // at {380, 1500}.
    path.nodes = {kCoinCardOnScreen, {300, 1300, 0}, kDiamondsEndOnScreen};
    auto& follow = flightObj->AddComponent<PathFollow>();
    follow.Path = &path;
    GameObject* diamond = s.Image(flightObj, "FlyingDiamond", {0, 0}, {80, 80}, SceneSprite("fx/dia1", {80, 80}));
    diamond->GetComponent<engine::Image>()->raycastTarget = false;
    auto& frames = diamond->AddComponent<coinsSpriteChange>();
    // The frames are dia1 to dia4; the image above already shows dia1, so the first frame causes
    // no jump.
    for (int i = 1; i <= 4; ++i) frames.DiamondImages.push_back(SceneSprite("fx/dia" + std::to_string(i), {80, 80}));
    follow.obj = diamond;
    GameObject* burst = Hidden(s.Object("DiamondBurst", flightObj));
    // The burst is hidden, so it plays when it is activated and not when the scene opens.
    burst->AddComponent<engine::ParticleSystem>().playOnAwake = true;
    follow.brusts = burst;
    flightObj->AddComponent<engine::AudioSource>(engine::AudioClip{"DiamondWhoosh", 0.6f});
    panel.diamondsGenrater = &follow;
}

void BuildFireworks(engine::SceneBuilder& s, GiftBoxScript2& panel) {
    GameObject* host = panel.fireworkPS.Get();
    // The fireworks are optional: a panel without a host for them gets none.
    if (!host) return;
    auto& show = host->AddComponent<FireWorks>();
    for (int i = 1; i <= 4; ++i)
        show.FireWorksCount.push_back(&s.Object("Firework" + std::to_string(i), host)->AddComponent<engine::ParticleSystem>());
    show.FireWorksSound = &s.Object("FireWorksSound", host)->AddComponent<engine::AudioSource>(engine::AudioClip{"Fireworks", 1.5f});
}

// The function runs for each copy made, later than the scene build, so it makes its own
// SceneBuilder from the engine it is given.
engine::Template ChestCoinsTemplate() {
    return {"reward/ChestCoins", [](engine::Engine& e, GameObject* parent) {
                engine::SceneBuilder s(e);
                GameObject* chest = s.Object("ChestCoins", parent);
                for (int i = 0; i < 6; ++i) {
                    // The coins sit 12 apart in two alternating rows: coin 0 at {-30, 0}, coin 1
                    // at {-18, 10}, coin 5 at {30, 10}. Each starts hidden.
                    GameObject* coin = Hidden(s.Image(chest, "ChestCoin", {float(i * 12 - 30), float(i % 2 * 10)}, {50, 50},
                                                      SceneSprite("ui/coin", {50, 50})));
                    coin->GetComponent<engine::Image>()->raycastTarget = false;
                }
                return chest;
            }};
}

void BuildCoinCard(engine::SceneBuilder& s, GameObject* panelObj, GiftBoxScript2& panel) {
    GameObject* card = panel.DiamondsCard.Get();
    if (!card) return;
    auto& chest = s.Object("CoinsChestBox", panelObj)->AddComponent<CoinsChestBox>();
    chest.TargetPosition = panel.CoinBar;
    chest.coinsAnimationPrefeb = ChestCoinsTemplate();
    card->AddComponent<engine::Button>();
    auto& press = card->AddComponent<DiamondsCardButton>();
    // Set by BuildKeyGenerator, so that must have run first, or the press would get no diamond
    // flight.
    press.diamonds = panel.keyGenrator;
    press.chest = &chest;
    s.OnClick(card, press, "Press");
}
}  // namespace

engine::Template FlyingIcon(std::string name, Vec2 size, std::string sprite) {
    // Built before name is moved into the function below. That function owns its name and sprite,
    // so the template can outlive the caller's strings; "FlyingKey" gives "flights/FlyingKey".
    std::string path = "flights/" + name;
    return {path, [name = std::move(name), size, sprite = std::move(sprite)](engine::Engine& e, GameObject* parent) {
                engine::SceneBuilder s(e);
                GameObject* icon = s.Image(parent, name, {0, 0}, size, SceneSprite(sprite, size));
                icon->GetComponent<engine::Image>()->raycastTarget = false;
                return icon;
            }};
}

// The key generator must come before the coin card, which takes the pointer it stores in the
// panel.
void BuildRewardFlights(engine::SceneBuilder& s, GameObject* panelObj, GiftBoxScript2& panel) {
    BuildKeyGenerator(s, panelObj, panel);
    BuildDiamondPath(s, panelObj, panel);
    BuildFireworks(s, panel);
    BuildCoinCard(s, panelObj, panel);
}

}  // namespace game
