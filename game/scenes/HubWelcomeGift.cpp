// The hub's welcome gift panel, opened from its button while the gift is unpaid.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/CoinPool.h"
#include "game/frontend/RewardCoins.h"
#include "game/frontend/GiftBoxScript1.h"
#include "game/frontend/MainSelectionScript.h"
#include "game/frontend/EffectPulses.h"
#include "game/monetization/ads/RewardedAdAdapter.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/HubEventLocks.h"
#include "game/scenes/RewardBuild.h"
#include "game/scenes/SceneLabels.h"
#include "game/scenes/VideoButtons.h"

namespace game {

namespace {
using engine::GameObject;

// Passes the object through, so that hiding it fits inside an assignment. Null is not accepted.
GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}

// BuildGiftBoxChoices creates both buttons and gets the ad placement's name. This only stores them
// in the gift script, which needs the references to show or hide the buttons itself.
void BuildDoubleReward(engine::SceneBuilder& s, GameObject* panel, GiftBoxScript1& gift) {
    const GiftBoxChoices choices = BuildGiftBoxChoices(s, panel, gift, "WelcomeGift_DoubleReward");
    gift.DoubleRewardBtn = choices.doubleReward;
    gift.NothanksBtn = choices.noThanks;
}
}  // namespace

// Needs BuildTopBar to have run first: it copies hub.CoinsAre and looks up CoinsBar by name. It
// builds the opening button, a coin pool on the canvas and the hidden panel, and links the three.
void BuildWelcomeGift(engine::SceneBuilder& s, GameObject* canvas, MainSelectionScript& hub) {
    GameObject* open = s.Button(canvas, "WelcomeGiftBtn", {100, 620}, {200, 100}, SceneSprite("gift/button", {200, 100}));
    Label(s, open, "Gift", 32, {0, -65});  // under the picture
    open->AddComponent<WelcomeGiftButton>();
    auto& pool = s.Object("CoinsManager", canvas)->AddComponent<CoinsManager>();
    // Ten coins in the pool, each flight lasting between 0.4 and 0.7 seconds. The minimum has to
    // stay at or below the maximum.
    pool.maxCoins = 10;
    pool.animatedCoinPrefab = FlyingIcon("HubPooledCoin", {40, 40}, "ui/coin");
    pool.minAnimDuration = 0.4f;
    pool.maxAnimDuration = 0.7f;
    // Found by name across the scene, so the bar must already exist at this point.
    pool.targetPosition = s.engine.Find("CoinsBar");

    GameObject* panel = Hidden(s.Panel(canvas, "WelcomeGiftPanel", {0, 0}, {1080, 1920}));
    auto& gift = panel->AddComponent<GiftBoxScript1>();
    gift.AddCoinsAsReward = 500;
    gift.WellComeText = s.Text(panel, "WellComeText", {0, 620}, {900, 140}, "Welcome Gift!", 72);
    GameObject* bar = s.Image(panel, "GiftCoinBar", {0, 460}, {300, 90}, SceneSprite("ui/coin_bar", {300, 90}));
    gift.CoinBarCoinText = s.Text(bar, "GiftCoinBarText", {30, 0}, {220, 70}, "", 40)->GetComponent<engine::Text>();
    // The script now has two coin texts: the panel's own bar, set above, and the hub's bar, shared
    // with the hub script.
    gift.CoinsAre = hub.CoinsAre;
    gift.shine = Hidden(s.Image(panel, "shine", {0, 150}, {500, 500}, SceneSprite("gift/shine", {500, 500})));
    gift.shine1 = Hidden(s.Image(panel, "shine1", {0, 150}, {500, 500}, SceneSprite("gift/shine", {500, 500})));
    gift.CloseBox = Hidden(s.Image(panel, "CloseBox", {0, 150}, {320, 320}, SceneSprite("gift/box_closed", {320, 320})));
    gift.OpenBox = Hidden(s.Image(panel, "OpenBox", {0, 150}, {320, 320}, SceneSprite("gift/box_open", {320, 320})));
    gift.CoinsPanle = s.Image(panel, "CoinsPanle", {0, -200}, {320, 200}, SceneSprite("reward/coins_card", {320, 200}));
    // The card is active but has no size, so the amount stays out of sight until the script scales
    // it up. The text below is its child and grows with it.
    gift.CoinsPanle->SetLocalScale({0, 0, 0});
    gift.PanleCoinsText =
        s.Text(gift.CoinsPanle.Get(), "PanleCoinsText", {0, -50}, {300, 80}, "", 48)->GetComponent<engine::Text>();
    gift.Cross = Hidden(s.Button(panel, "Cross", {440, 820}, {120, 100}));
    Label(s, gift.Cross.Get(), "X", 48);
    s.OnClick(gift.Cross.Get(), gift, "Continue");
    BuildDoubleReward(s, panel, gift);
    gift.CoinsAdEffectParti = &s.Object("CoinsAdEffectParti", panel)->AddComponent<engine::ParticleSystem>();
    auto& player = s.Object("CoinsPlayer", panel)->AddComponent<Player>();
    // Player gets the address of the pool built above. The pool is a child of the canvas and not
    // of the panel, so hiding the panel does not switch it off.
    player.coinsManager = &pool;
    player.coinNumPrefab = FlyingIcon("HubCoinsNumber", {80, 40}, "hunt/plus");
    gift.CoinsPlayer = &player;
    // The panel's own timeline: the shine, the box going, and the double-reward offer.
    panel->AddComponent<engine::Animator>(std::vector<engine::AnimatorState>{
        {.name = "WelcomeGift",
         .length = 4.5f,
         .events = {{1.5f, "ShowShine"}, {4.5f, "HideOpenBox"}, {4.5f, "XpValueFunc"}}}});

    // The button hides itself and shows the panel, whose timeline can run only once the panel is
    // active. ShowShine comes at 1.5 seconds; HideOpenBox and XpValueFunc both come at 4.5, the
    // end of the state. These names must match methods on the panel's script. Both references are
    // tested, since either object may be gone at the click.
    open->GetComponent<engine::Button>()->onClick.AddListener(
        [o = engine::Ref<GameObject>(open), p = engine::Ref<GameObject>(panel)] {
            if (o) o->SetActive(false);
            if (p) p->SetActive(true);
        });
}

}  // namespace game
