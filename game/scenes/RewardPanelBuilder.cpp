// The scene data of the match reward panel in the contest scene.
#include <string>

#include "engine/Engine.h"
#include "engine/SceneBuilder.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AudioSource.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/GiftBoxScript2.h"
#include "game/frontend/ItemProgress.h"
#include "game/frontend/MultiplierNeedle.h"
#include "game/frontend/RewardFlights.h"
#include "engine/Event.h"
#include "game/monetization/ads/RewardedAdAdapter.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/RewardBuild.h"
#include "game/scenes/ItemsBuild.h"
#include "game/scenes/SceneLabels.h"
#include "game/scenes/SceneTable.h"

namespace game {

namespace {
using engine::GameObject;
using engine::Vec2;

// Multipliers of the bar's segments, left to right.

GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}
// Hands on GetComponent's result unchecked, so pass it an object just made with s.Text.
engine::Text* TextOf(GameObject* go) { return go->GetComponent<engine::Text>(); }
engine::Image* ImageOf(GameObject* go) { return go->GetComponent<engine::Image>(); }

// Wires a button to a rewarded video instead of straight to the panel. A click calls
// CallRewardedAd on the adapter added here, and the panel's handler hangs on OnRewardComplete, so
// the click by itself pays nothing out. The handler is looked up by its name as text: renaming the
// method in GiftBoxScript2 means changing the string at the call as well.
void RewardedButton(engine::SceneBuilder& s, GameObject* button, GiftBoxScript2& panel, const char* placement,
                    const char* handler) {
    auto& video = button->AddComponent<monetization::RewardedAdAdapter>();
    video.PlacementName = placement;
    video.OnRewardComplete.AddListener(engine::BindByName(panel, handler));
    s.OnClick(button, video, "CallRewardedAd");
}

void BuildMultiplier(engine::SceneBuilder& s, GameObject* panelObj, GiftBoxScript2& panel) {
    GameObject* arrow = nullptr;
    // The bar comes back as the return value and the needle through the last argument, so arrow is
    // null until this call is done and must be copied to the panel after it.
    panel.DoubleRewardBar = BuildMultiplierBar(s, panelObj, "DoubleRewardBar", -350, "Segment", "reward", "Arrow", arrow);
    panel.Arrow = arrow;
}

void BuildKeys(engine::SceneBuilder& s, GameObject* panelObj, GiftBoxScript2& panel) {
    GameObject* row = s.Object("KeysParentObj", panelObj, {0, 250, 0});
    // Scaled to nothing instead of switched off: the row and its keys stay active but can't be
    // seen until the scale is raised. The two reward cards and the XP value start the same way.
    row->SetLocalScale({0, 0, 0});
    panel.KeysParentObj = row;
    // The count starts at 1 because it goes into the object names and KeyNum. The slots stand at x
    // = -150, 0 and 150, and the lists count from 0, so KeyNum 1 belongs to Keys[0] and
    // keysFill[0].
    for (int i = 1; i <= 3; ++i) {
        GameObject* slot = s.Image(row, "KeySlot" + std::to_string(i), {-150.0f + 150.0f * float(i - 1), 0}, {110, 110},
                                   SceneSprite("reward/key_slot", {110, 110}));
        // The fill is a child of its slot, so it moves and scales with it, and at 100 against 110
        // it leaves the slot's rim showing.
        GameObject* fill = s.Image(slot, "KeyFill" + std::to_string(i), {0, 0}, {100, 100}, SceneSprite("reward/key", {100, 100}));
        fill->AddComponent<KeysChecking>().KeyNum = i;
        panel.Keys.push_back(slot);
        panel.keysFill.push_back(fill);
    }
}

// Makes the coin card and the key card side by side, centred 400 apart and 300 wide, which leaves
// a gap of 100 between them. The panel keeps the cards and the coin amount; the titles and the key
// icon are fixed and need no field.
void BuildCards(engine::SceneBuilder& s, GameObject* panelObj, GiftBoxScript2& panel) {
    GameObject* diamonds = s.Image(panelObj, "DiamondsCard", {-200, 0}, {300, 300}, SceneSprite("reward/coin_card", {300, 300}));
    diamonds->SetLocalScale({0, 0, 0});
    panel.DiamondsCard = diamonds;
    panel.PanleCoinsText = TextOf(s.Text(diamonds, "PanleCoinsText", {0, -100}, {200, 60}, "0"));
    s.Text(diamonds, "CoinsCardTitle", {0, 100}, {280, 60}, "Coins", 44);
    GameObject* keysCard = s.Image(panelObj, "KeysCard", {200, 0}, {300, 300}, SceneSprite("reward/key_card", {300, 300}));
    keysCard->SetLocalScale({0, 0, 0});
    panel.KeysCard = keysCard;
    s.Image(keysCard, "KeyIcon", {0, 0}, {100, 100}, SceneSprite("reward/key", {100, 100}));
    s.Text(keysCard, "KeysCardTitle", {0, 100}, {280, 60}, "Chest Key", 44);
}

void BuildBars(engine::SceneBuilder& s, GameObject* panelObj, GiftBoxScript2& panel) {
    // Starts wholly outside the panel: 900 wide around x = -1200, it reaches from -1650 to -750,
    // while the 1080 wide panel begins at -540. A wider bar or a nearer start would let its edge
    // show before it slides in.
    GameObject* bar = s.Image(panelObj, "Bar", {-1200, 700}, {900, 160}, SceneSprite("reward/profile_bar", {900, 160}));
    panel.Bar = bar;
    // Made without a sprite, since the picture depends on the player; the choices are the
    // profilePics that BuildRewardPanel loads.
    panel.profileImge = ImageOf(s.Image(bar, "profileImge", {-350, 0}, {120, 120}));
    panel.PlayerName = TextOf(s.Text(bar, "PlayerName", {-150, 30}, {260, 60}, ""));
    GameObject* xpBack = s.Image(bar, "XpBar", {100, -30}, {300, 40}, SceneSprite("ui/bar_back", {300, 40}));
    // The fill is 4 smaller than its back in both directions, which leaves a rim of 2 all round.
    panel.fillbar = ImageOf(s.Image(xpBack, "fillbar", {0, 0}, {296, 36}, SceneSprite("ui/bar_fill", {296, 36})));
    panel.LevelNo = TextOf(s.Text(bar, "LevelNo", {340, -30}, {80, 60}, ""));
    s.Text(bar, "LevelWord", {290, -30}, {100, 50}, "Lv", 34);
    s.Text(bar, "XPWord", {230, 40}, {80, 50}, "XP", 34);
    GameObject* xp = s.Text(bar, "XPValueText", {300, 40}, {120, 60}, "");
    xp->SetLocalScale({0, 0, 0});
    panel.XPValueText = TextOf(xp);
    // Waits off the right side as the profile bar does off the left: 400 wide around x = 1200, its
    // near edge is at 1000 and the panel ends at 540.
    GameObject* coinBar = s.Image(panelObj, "CoinBar", {1200, 540}, {400, 100}, SceneSprite("ui/coin_bar", {400, 100}));
    panel.CoinBar = coinBar;
    panel.CoinBarCoinText = TextOf(s.Text(coinBar, "CoinBarCoinText", {40, 0}, {260, 60}, ""));
    GameObject* banner = Hidden(s.Image(panelObj, "Congratulation_Banner", {0, -300}, {900, 200}));
    // The track has an empty path, as it moves the banner itself and not a child. Its first key is
    // the place the banner was built at, {0, -300}, so the half-second rise to the middle starts
    // without a jump; change both together.
    banner->AddComponent<engine::Animator>(std::vector<engine::AnimatorState>{
        {.name = "BannerIn", .length = 0.5f, .tracks = {engine::AnimationTrack::LocalPosition("", {{0, {0, -300, 0}}, {0.5f, {0, 0, 0}}})}}});
    panel.Congratulation_Banner = banner;
    panel.LevelUpTextAnimated = TextOf(s.Text(banner, "LevelUpTextAnimated", {0, 0}, {860, 80}, ""));
}

void BuildEffects(engine::SceneBuilder& s, GameObject* panelObj, GiftBoxScript2& panel) {
    // A soft glow behind the cards: drawn first, and see-through.
    panel.shine = Hidden(s.Image(panelObj, "shine", {0, 0}, {600, 600}));
    panel.shine1 = Hidden(s.Image(panelObj, "shine1", {0, 0}, {600, 600}));
    // Runs over the two fields just filled, so it has to stay after both assignments.
    for (GameObject* glow : {panel.shine.Get(), panel.shine1.Get()}) {
        glow->GetComponent<engine::Image>()->color = {1, 0.95f, 0.6f, 0.3f};
        // The glow covers 600 by 600 in the middle of the panel and is mere decoration, so it must
        // not catch taps.
        glow->GetComponent<engine::Image>()->raycastTarget = false;
        glow->SetSiblingIndex(1);  // over the panel's backdrop, under everything else
    }
    panel.fireworkPS = Hidden(s.Object("fireworkPS", panelObj));
    panel.fireworks.push_back(Hidden(s.Object("Fireworks", panelObj)));
    // Left active, unlike the fireworks and the sound object around it; the panel keeps the
    // particle component, not the object.
    panel.CoinsAddPartiEffect = &s.Object("CoinsAddPartiEffect", panelObj)->AddComponent<engine::ParticleSystem>();
    panel.MoveCoinsSound = &Hidden(s.Object("MoveCoinsSound", panelObj))->AddComponent<engine::AudioSource>();
    // The win and lose words share one place and both start hidden, so showing one calls for the
    // other to stay off.
    panel.WinningWindow = Hidden(s.Text(panelObj, "WinningWindow", {0, 450}, {600, 100}, "You Win"));
    panel.LoosingWindow = Hidden(s.Text(panelObj, "LoosingWindow", {0, 450}, {600, 100}, "You Lose"));
    panel.CoinsPanle = s.Object("CoinsPanle", panelObj);
    panel.TotalCoinsBar = s.Object("TotalCoinsBar", panelObj);
}

// Builds the screens that can follow the reward panel. They are children of the canvas, not of the
// panel, so switching the panel off doesn't take them along, and being made later they are
// siblings that come after it.
void BuildHandOffs(engine::SceneBuilder& s, GameObject* canvas, GiftBoxScript2& panel) {
    panel.Treasure_Hunt = BuildTreasureHunt(s, canvas);

    panel.UnlockItemPanel = BuildItemOffer(s, canvas);

    GameObject* avatar = Hidden(s.Panel(canvas, "UnlockAvatarPanel", {0, 0}, {900, 1000}));
    panel.UnlockAvatarPanel = avatar;
    panel.AvatarIConOnUnlockPanel = ImageOf(s.Image(avatar, "AvatarIConOnUnlockPanel", {0, 150}, {200, 200}));
    panel.WatchVideoAdText = s.Text(avatar, "WatchVideoAdText", {0, -50}, {700, 80}, "Watch a video for a new avatar");
    // Close and Next both call EventSelectionLoad, so leaving this popup takes the same way out
    // whether or not the avatar was claimed.
    panel.CrossBtnNewAvater = s.Button(avatar, "CrossBtnNewAvater", {360, 430}, {130, 90});
    Label(s, panel.CrossBtnNewAvater.Get(), "Close", 30);
    s.OnClick(panel.CrossBtnNewAvater.Get(), panel, "EventSelectionLoad");
    // Stands exactly where WatchVideoAdText does, as NewAvaTarNextBtn stands where the video
    // button does. Both start hidden and are meant to take the place of their twin, so move them
    // in pairs.
    panel.CongratulationTextpanel = Hidden(s.Text(avatar, "CongratulationTextpanel", {0, -50}, {700, 80}, "New avatar unlocked"));
    panel.NewAvatarWatchVideoBtn = s.Button(avatar, "NewAvatarWatchVideoBtn", {0, -300}, {340, 110});
    RewardedButton(s, panel.NewAvatarWatchVideoBtn.Get(), panel, "NewAvatar_Ad", "ClaimAvatarFunction");
    Label(s, panel.NewAvatarWatchVideoBtn.Get(), "Watch Video");
    panel.NewAvaTarNextBtn = Hidden(s.Button(avatar, "NewAvaTarNextBtn", {0, -300}, {340, 110}));
    Label(s, panel.NewAvaTarNextBtn.Get(), "Next");
    s.OnClick(panel.NewAvaTarNextBtn.Get(), panel, "EventSelectionLoad");
}
}  // namespace

// Builds the panel around one GiftBoxScript2: each helper makes some of the objects and stores
// them in the script's fields, which is how the script reaches them later. The order of the calls
// is also the order in which the children are added, so it decides what lies over what. The
// follow-up screens go on the canvas beside the panel.
GameObject* BuildRewardPanel(engine::SceneBuilder& s, GameObject* canvas) {
    GameObject* panelObj = s.Panel(canvas, "RewardPanel", {0, 0}, {1080, 1920}, SceneSprite("ui/panel_dim", {1080, 1920}));
    auto& panel = panelObj->AddComponent<GiftBoxScript2>();
    // Files are numbered from 1 and the list from 0, so profilePics[0] is pic_1 and
    // profilePics[15] is pic_16.
    for (int i = 1; i <= 16; ++i) panel.profilePics.push_back(SceneSprite("profile/pic_" + std::to_string(i), {120, 120}));
    panel.ContinueBtnSprite = SceneSprite("reward/continue", {300, 110});
    BuildBars(s, panelObj, panel);
    BuildKeys(s, panelObj, panel);
    BuildCards(s, panelObj, panel);
    BuildEffects(s, panelObj, panel);
    BuildMultiplier(s, panelObj, panel);
    BuildRewardFlights(s, panelObj, panel);
    GameObject* doubleBtn = Hidden(s.Button(panelObj, "DoubleRewardBtn", {0, -500}, {400, 120}, SceneSprite("reward/double", {400, 120})));
    // The amount is a text of its own under the fixed words, so the script can rewrite it without
    // touching them.
    panel.RewardedValue = TextOf(s.Text(doubleBtn, "RewardedValue", {0, -20}, {300, 60}, ""));
    s.Text(doubleBtn, "DoubleRewardWords", {0, 32}, {380, 44}, "Watch a video for", 30);
    RewardedButton(s, doubleBtn, panel, "DoubleReward_Ad", "GivenDoubleReward");
    panel.DoubleRewardBtn = doubleBtn;
    panel.NothanksBtn = Hidden(s.Button(panelObj, "NothanksBtn", {0, -700}, {300, 110}, SceneSprite("reward/no_thanks", {300, 110})));
    Label(s, panel.NothanksBtn.Get(), "No Thanks");
    s.OnClick(panel.NothanksBtn.Get(), panel, "Continue");
    // CoinsPanel is looked up by name in the engine and is not the CoinsPanle object made above. A
    // scene may lack it; then CoinBtn keeps its default, so code that uses the field must allow
    // for that.
    if (auto* coinBtn = s.engine.Find("CoinsPanel")) panel.CoinBtn = coinBtn->GetComponent<engine::Button>();
    BuildHandOffs(s, canvas, panel);
    panelObj->SetActive(false);
    return panelObj;
}

void AddRewardPanel(engine::SceneBuilder& s) { BuildRewardPanel(s, s.Canvas("RewardCanvas", 30)); }

// Builds a row of multiplier segments with a needle sweeping over them, and returns the bar
// switched off. The needle comes back through the last parameter. Object names and the segments'
// tag come from the caller, so more than one panel can have such a bar under its own names.
GameObject* BuildMultiplierBar(engine::SceneBuilder& s, GameObject* parent, const char* name, float y,
                               const char* segment, const char* tag, const char* needleName, GameObject*& needle) {
    // The layout and the needle's reach follow from the number of entries, but the 620 wide bar
    // behind them does not. A new value also needs its own sprite, since 5 loads "reward/x5".
    constexpr int kSegments[] = {2, 3, 5, 3, 2};
    constexpr float kSegmentWidth = 120;
    GameObject* bar = s.Image(parent, name, {0, y}, {620, 80}, SceneSprite("reward/bar", {620, 80}));
    bar->SetActive(false);
    // Centre of the first segment, chosen so the row sits in the middle: -120 * (5 - 1) / 2 =
    // -240. The centres are then -240, -120, 0, 120 and 240, and the row spans 600 of the bar's
    // 620.
    const float left = -kSegmentWidth * (float(std::size(kSegments)) - 1) / 2;
    for (size_t i = 0; i < std::size(kSegments); ++i) {
        const std::string value = "x" + std::to_string(kSegments[i]);
        GameObject* seg = s.Image(bar, segment + std::to_string(i + 1), {left + kSegmentWidth * float(i), 0},
                                  {kSegmentWidth, 60}, SceneSprite("reward/" + value, {kSegmentWidth, 60}));
        seg->tag = tag;
        // As wide as the segment, so neighbours meet without a gap and the needle is over some
        // segment all the way. Near a border the 10 wide needle touches two: centred at x = -180
        // it covers -185 to -175.
        seg->AddComponent<engine::BoxCollider2D>(Vec2{kSegmentWidth, 60});
        auto& id = seg->AddComponent<Picter_Id>();
        // Holds the multiplier itself, not the segment's position, so the two outer segments both
        // carry 2.
        id.Update_Id = kSegments[i];
        // The segment under the needle lights up; its multiplier still reads through.
        GameObject* lit = s.Image(seg, "ActiveMultipler", {0, 0}, {kSegmentWidth, 60});
        lit->SetActive(false);
        lit->GetComponent<engine::Image>()->color = {1, 0.9f, 0.3f, 0.5f};
        id.ActiveMultipler = lit;
        s.Text(seg, "SegmentValue", {0, 0}, {kSegmentWidth, 60}, value, 40);
    }
    // With five segments this is 240 + 60 - 10 = 290. The needle is 10 wide, so its outer edge
    // stops at 295, just inside the row's end at 300.
    const float reach = -left + kSegmentWidth / 2 - 10;  // the needle never leaves the segments
    needle = s.Image(bar, needleName, {-reach, 0}, {10, 80}, SceneSprite("reward/needle", {10, 80}));
    needle->AddComponent<engine::BoxCollider2D>(Vec2{10, 80});
    needle->AddComponent<GetImage_Id>();
    // One sweep takes a second each way, and the last key equals the first, so the loop has no
    // jump. The track finds the needle by needleName, which must be the name it was given as a
    // child of this bar.
    bar->AddComponent<engine::Animator>(std::vector<engine::AnimatorState>{
        {.name = "Sweep",
         .length = 2,
         .tracks = {engine::AnimationTrack::LocalPosition(needleName, {{0, {-reach, 0, 0}}, {1, {reach, 0, 0}}, {2, {-reach, 0, 0}}})},
         .loop = true}});
    return bar;
}

}  // namespace game
