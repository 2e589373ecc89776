// The single-mode gift box panel, and "Starvane Paint", whose finish opens it.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/CoinPool.h"
#include "game/frontend/RewardCoins.h"
#include "game/frontend/GetImage_IdScript.h"
#include "game/frontend/GiftBoxScript.h"
#include "game/frontend/MultiplierNeedle.h"
#include "game/frontend/PlaceholderScreen.h"
#include "game/frontend/EffectPulses.h"
#include "game/monetization/ads/RewardedAdAdapter.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/HubEventLocks.h"
#include "game/scenes/RewardBuild.h"
#include "game/scenes/SceneLabels.h"
#include "game/scenes/VideoButtons.h"
#include "game/scenes/SceneTable.h"

namespace game {

namespace {
using engine::GameObject;
using engine::Vec2;

// Hands back the pointer it was given, so a create call can be wrapped, hidden and stored in one
// expression.
GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}
engine::Text* TextOf(GameObject* go) { return go->GetComponent<engine::Text>(); }

// Builds one hidden flight object with its own icon under it. Both start inactive, so turning on
// the returned object alone leaves the icon unseen until that is turned on as well.
GameObject* Flight(engine::SceneBuilder& s, GameObject* panel, const std::string& name) {
    GameObject* go = Hidden(s.Object(name, panel));
    auto& flight = go->AddComponent<CoinsGenerator>();
    const std::string sprite = name == "DiamondGenerator" ? "ui/diamond" : "ui/coin";
    flight.coin = Hidden(s.Image(go, name + "Coin", {0, 0}, {60, 60}, SceneSprite(sprite, {60, 60})));
    // Keeps the icon from taking presses meant for the buttons it may be drawn over.
    flight.coin->GetComponent<engine::Image>()->raycastTarget = false;
    flight.coinCopy = FlyingIcon(name + "Copy", {60, 60}, sprite);
    flight.parent = go;
    flight.totalNumOfCoins = 10;
    return go;
}

// The closed and open boxes share one place and size, so switching one off and the other on looks
// like the box opening where it stands.
void BuildCards(engine::SceneBuilder& s, GameObject* panel, GiftBoxScript& gift) {
    gift.CloseBox = Hidden(s.Image(panel, "CloseBox", {0, 150}, {320, 320}, SceneSprite("gift/box_closed", {320, 320})));
    gift.OpenBox = Hidden(s.Image(panel, "OpenBox", {0, 150}, {320, 320}, SceneSprite("gift/box_open", {320, 320})));
    gift.CoinsPanle = s.Image(panel, "CoinsPanle", {0, 150}, {300, 200}, SceneSprite("reward/coins_card", {300, 200}));
    // Hidden by zero scale and not by SetActive: the card's own active flag stays on, and showing
    // it means raising the scale. Its text is a child, so it grows with the card.
    gift.CoinsPanle->SetLocalScale({0, 0, 0});
    gift.PanleCoinsText = TextOf(s.Text(gift.CoinsPanle.Get(), "PanleCoinsText", {0, -50}, {280, 80}, "", 44));
    gift.DiamondPanle = s.Image(panel, "DiamondPanle", {0, 150}, {300, 200}, SceneSprite("reward/diamonds_card", {300, 200}));
    gift.DiamondPanle->SetLocalScale({0, 0, 0});
    gift.PanleDiamondText = TextOf(s.Text(gift.DiamondPanle.Get(), "PanleDiamondText", {0, -50}, {280, 80}, "", 44));
    // The two bars sit 220 either side of the centre and are 320 wide, so they cover x -380 to -60
    // and 60 to 380, with 120 free between them.
    gift.CoinsBackPanel = s.Image(panel, "CoinsBackPanel", {-220, 560}, {320, 90}, SceneSprite("ui/coin_bar", {320, 90}));
    gift.CoinsBackPanel->SetLocalScale({0, 0, 0});
    gift.CoinBarCoinText = TextOf(s.Text(gift.CoinsBackPanel.Get(), "CoinBarCoinText", {30, 0}, {240, 70}, "", 40));
    gift.DiamondsBackPanel =
        s.Image(panel, "DiamondsBackPanel", {220, 560}, {320, 90}, SceneSprite("ui/diamond_bar", {320, 90}));
    gift.DiamondsBackPanel->SetLocalScale({0, 0, 0});
    gift.DiamondBarDiamondText =
        TextOf(s.Text(gift.DiamondsBackPanel.Get(), "DiamondBarDiamondText", {30, 0}, {240, 70}, "", 40));
}

void BuildExperience(engine::SceneBuilder& s, GameObject* panel, GiftBoxScript& gift) {
    // Must come before the image below, because front() on an empty vector is undefined. Entry 0
    // holds pic_1, so picture n is at index n - 1.
    for (int i = 1; i <= 16; ++i) gift.profilePics.push_back(SceneSprite("profile/pic_" + std::to_string(i), {120, 120}));
    gift.profileImge = s.Image(panel, "profileImge", {-400, 780}, {120, 120}, gift.profilePics.front())
                           ->GetComponent<engine::Image>();
    GameObject* back = s.Image(panel, "XpBar", {-80, 780}, {300, 40}, SceneSprite("ui/bar_back", {300, 40}));
    // The fill is 4 units smaller than its back each way and centred on it, which leaves a rim of
    // 2 units.
    gift.fillbar = s.Image(back, "fillbar", {0, 0}, {296, 36}, SceneSprite("ui/bar_fill", {296, 36}))
                       ->GetComponent<engine::Image>();
    gift.LevelNo = TextOf(s.Text(panel, "LevelNo", {120, 780}, {80, 60}, "", 40));
    gift.XPValueText = TextOf(s.Text(panel, "XPValueText", {300, 780}, {160, 60}, "", 36));
    gift.Congratulation_Banner =
        Hidden(s.Image(panel, "Congratulation_Banner", {0, -250}, {900, 140}, SceneSprite("reward/banner", {900, 140})));
    // A child of the hidden banner, so the words can be set early and appear only together with
    // it.
    gift.LevelUpTextAnimated = TextOf(s.Text(gift.Congratulation_Banner.Get(), "LevelUpTextAnimated", {0, 0}, {880, 120}, "", 34));
}

void BuildButtons(engine::SceneBuilder& s, GameObject* panel, GiftBoxScript& gift) {
    const GiftBoxChoices choices = BuildGiftBoxChoices(s, panel, gift, "GiftBox_DoubleReward");
    gift.DoubleRewardBtn = choices.doubleReward;
    gift.NothanksBtn = choices.noThanks;
    // Only stored here; this function puts it on no button.
    gift.ContinueBtnSprite = SceneSprite("ui/continue", {320, 100});
    gift.MoveCoinsSound = &s.Object("MoveCoinsSound", panel)->AddComponent<engine::AudioSource>();
}
}  // namespace

// Returns the panel still hidden, and its holder decides when to switch it on. The flights are
// built after the boxes, cards and buttons, so they come later in the draw order and pass over
// them.
GameObject* BuildGiftBoxPanel(engine::SceneBuilder& s, GameObject* canvas) {
    GameObject* panel = Hidden(s.Panel(canvas, "GiftBoxPanel", {0, 0}, {1080, 1920}));
    auto& gift = panel->AddComponent<GiftBoxScript>();
    BuildCards(s, panel, gift);
    BuildExperience(s, panel, gift);
    BuildButtons(s, panel, gift);
    gift.CoinsGenraterCanvace = Flight(s, panel, "CoinsGenerator");
    // An empty hidden partner, kept by the script beside its flight; the other flights below get
    // one too.
    gift.CoinsGenrateOb = Hidden(s.Object("CoinsGenrateOb", panel));
    gift.DiamondGenraterCanvace = Flight(s, panel, "DiamondGenerator");
    gift.DiamondGenrateOb = Hidden(s.Object("DiamondGenrateOb", panel));
    gift.CoinsGenraterCanvace1 = Flight(s, panel, "CoinsGenerator1");
    gift.CoinsGenrateOb1 = Hidden(s.Object("CoinsGenrateOb1", panel));
    gift.DiamondGenraterCanvace1 = Flight(s, panel, "DiamondGenerator1");
    gift.DiamondGenrateOb1 = Hidden(s.Object("DiamondGenrateOb1", panel));
    return panel;
}

namespace {
// A pointer sweeps three "Finish" segments; the dot of the one it is over shows.
void BuildSegmentSelector(engine::SceneBuilder& s, GameObject* canvas) {
    // The step between segment centres, which fall at -200, 0 and 200. Segments are 10 narrower
    // than the step, so they cover -295 to -105, -95 to 95 and 105 to 295. The 10-wide pointer
    // just fits a gap and cannot lie across two segments at once.
    constexpr float kWidth = 200;
    GameObject* bar = s.Image(canvas, "FinishSegments", {0, -100}, {640, 80}, SceneSprite("reward/bar", {640, 80}));
    // Starts at the first key of the sweep, so nothing jumps when the animation begins. At 90 high
    // it sticks out 15 above and below the 60-high segments.
    GameObject* pointer = s.Image(bar, "SegmentPointer", {-250, 0}, {10, 90}, SceneSprite("reward/needle", {10, 90}));
    // A trigger reports what it overlaps without pushing against it, so the segments cannot hold
    // up the sweep.
    pointer->AddComponent<engine::BoxCollider2D>(Vec2{10, 90}).isTrigger = true;
    auto& selector = pointer->AddComponent<GetImage_IdScript>();
    for (int i = 0; i < 3; ++i) {
        GameObject* seg = s.Image(bar, "Finish" + std::to_string(i), {-kWidth + kWidth * float(i), 0}, {kWidth - 10, 60});
        seg->tag = "Finish";
        seg->AddComponent<engine::BoxCollider2D>(Vec2{kWidth - 10, 60});
        // The id equals the index of this segment's dot in selector.dot, because both are made in
        // the same pass. Keep the two in step when adding or reordering segments.
        seg->AddComponent<Picter_Id>().Update_Id = i;
        GameObject* dot = Hidden(s.Image(bar, "Dot" + std::to_string(i), {-kWidth + kWidth * float(i), 70}, {30, 30},
                                         SceneSprite("ui/dot", {30, 30})));
        selector.dot.push_back(dot);
    }
    // The animator sits on the bar and reaches the pointer by its object name, so renaming that
    // child breaks the track. The pointer takes 1.5 seconds each way, and the last key repeats the
    // first, so the loop has no jump. It turns at -250 and 250, inside the outer segments.
    bar->AddComponent<engine::Animator>(std::vector<engine::AnimatorState>{
        {.name = "Sweep",
         .length = 3,
         .tracks = {engine::AnimationTrack::LocalPosition("SegmentPointer",
                                                           {{0, {-250, 0, 0}}, {1.5f, {250, 0, 0}}, {3, {-250, 0, 0}}})},
         .loop = true}});
}
}  // namespace

// The gift box panel is created last, so once shown it draws over the segments and the button.
void BuildPaintFinish(engine::SceneBuilder& s, GameObject* canvas) {
    BuildSegmentSelector(s, canvas);
    GameObject* finish = s.Button(canvas, "FinishBtn", {0, -500}, {300, 110});
    Label(s, finish, "Finish");
    auto& once = finish->AddComponent<PaintFinishButton>();
    // The handler is given by name. The caption and the segments' tag use the same word but are
    // separate strings, so changing one does not change the others.
    s.OnClick(finish, once, "Finish");
    once.giftBox = BuildGiftBoxPanel(s, canvas);
}

}  // namespace game
