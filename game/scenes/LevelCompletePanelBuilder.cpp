// The scene data of the decoration games' level-complete panel.
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/tween/TweenPath.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/DoubleRewardCounter.h"
#include "game/frontend/LevelCompleteForMinigames.h"
#include "game/frontend/MultiplierNeedle.h"
#include "game/frontend/RewardFlights.h"
#include "game/scenes/ChestRoomBuild.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/DecorationPanels.h"
#include "game/scenes/RewardBuild.h"
#include "game/scenes/SceneLabels.h"
#include "game/scenes/VideoButtons.h"

namespace game {

namespace {
using engine::GameObject;
using engine::Vec2;

// Multipliers of the bonus bar's segments, left to right.

GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}
// Scale 0 leaves the object active but invisible, unlike Hidden; whatever shows it has to scale it
// up.
GameObject* Shrunk(GameObject* go) {
    go->SetLocalScale({0, 0, 0});
    return go;
}

GameObject* BuildBonusBar(engine::SceneBuilder& s, GameObject* panelObj) {
    // The bar helper takes a needle argument; only the bar it returns is passed on from here.
    GameObject* needle = nullptr;
    return BuildMultiplierBar(s, panelObj, "RewardedBar", -420, "BonusSegment", "reward2", "BonusNeedle", needle);
}

void BuildShow(engine::SceneBuilder& s, GameObject* panelObj, LevelCompleteForMinigames& panel) {
    // Starts off the right edge; the show brings it to its place under the top.
    panel.CoinsBar = BuildCoinBar(s, panelObj, "CoinsBar", {760, 710}, "CoinBarCoinText", panel.CoinsText);
    panel.shine = Hidden(s.Image(panelObj, "shine", {0, 300}, {700, 500}));
    panel.shine->GetComponent<engine::Image>()->color = {1, 0.95f, 0.6f, 0.3f};
    // The shine covers 700 by 500 units, so it must not catch touches meant for the buttons.
    panel.shine->GetComponent<engine::Image>()->raycastTarget = false;
    GameObject* banner = Shrunk(s.Image(panelObj, "LevelCompleteBaner", {0, 500}, {860, 180}, SceneSprite("reward/banner", {860, 180})));
    s.Text(banner, "LevelCompleteWords", {0, 0}, {800, 120}, "Level Complete!", 72);
    panel.LevelCompleteBaner = banner;
    // Off and at scale 0 at once: the stars need activating and then scaling up, while the banner
    // above needs only the scaling.
    GameObject* stars = Shrunk(Hidden(s.Object("StarsParent", panelObj, {0, 330, 0})));
    for (int i = 0; i < 3; ++i)
        s.Image(stars, "Star" + std::to_string(i), {-180.0f + 180.0f * float(i), i == 1 ? 30.0f : 0.0f}, {150, 150},
                SceneSprite("ui/star_full", {150, 150}));
    panel.StarsParent = stars;
    GameObject* diamonds = Shrunk(s.Image(panelObj, "totalDiamondsEarnBar", {-11, -100}, {420, 110}, SceneSprite("reward/diamond_bar", {420, 110})));
    s.Text(diamonds, "DiamondsEarnWords", {0, 0}, {400, 80}, "+100 coins", 48);
    panel.totalDiamondsEarnBar = diamonds;
    // The diamonds fly from the bar to the coin bar along a path of their own.
    GameObject* flight = Hidden(s.Object("DiamondGenrator", panelObj));
    auto& path = flight->AddComponent<engine::TweenPath>();
    path.pathName = "MiniGame_Diamond_Path";
    // The nodes count from the corner of the 1080 by 1920 panel, not from its centre as the
    // positions above do. The first y, 860, is 960 - 100, the height of the diamond bar; the last,
    // 1670, is 960 + 710, the height of the coin bar. Moving either bar means moving its node.
    path.nodes = {{540, 860, 0}, {700, 1300, 0}, {924, 1670, 0}};
    auto& follow = flight->AddComponent<PathFollow>();
    // Points at the path component on this same object, so the two must stay together for as long
    // as the flight is used.
    follow.Path = &path;
    GameObject* diamond = s.Image(flight, "FlyingDiamond", {0, 0}, {80, 80}, SceneSprite("fx/dia1", {80, 80}));
    diamond->GetComponent<engine::Image>()->raycastTarget = false;
    follow.obj = diamond;
    GameObject* burst = Hidden(s.Object("DiamondBurst", flight));
    // With the burst's object off, playOnAwake leaves the start of the particles to whoever
    // switches that object on.
    burst->AddComponent<engine::ParticleSystem>().playOnAwake = true;
    follow.brusts = burst;
    panel.DiamondGenrator = &follow;
    panel.SwapSound = &s.Object("SwapSound", panelObj)->AddComponent<engine::AudioSource>(engine::AudioClip{"swap", 1});
}

// Has to run after BuildShow, which sets panel.CoinsText; the counter takes its copy of that field
// here and would otherwise get it unset.
void BuildBonus(engine::SceneBuilder& s, GameObject* panelObj, LevelCompleteForMinigames& panel,
                DoubleRewardCounter& bonus) {
    panel.RewardedBar = BuildBonusBar(s, panelObj);
    GameObject* btn = Hidden(s.Button(panelObj, "RewardedBtn", {0, -560}, {460, 130}, SceneSprite("reward/double", {460, 130})));
    s.Text(btn, "RewardedWords", {-70, 0}, {260, 60}, "Video bonus:", 36);
    // Starts empty, beside the fixed words, for the counter to fill in through this reference.
    bonus.RewardedValue = s.Text(btn, "RewardedValue", {130, 0}, {160, 60}, "", 40)->GetComponent<engine::Text>();
    // "AddRewad" is looked up as spelled, so the string and the counter's method name must change
    // together.
    BindRewardedVideo(s, btn, bonus, "MiniGame_DoubleReward_Ad", "AddRewad");
    panel.RewardedBtn = btn;
    bonus.RewardBtn = btn->GetComponent<engine::Button>();
    bonus.CoinBarCoinText = panel.CoinsText;
    bonus.panel = &panel;
}
}  // namespace

// Builds the whole panel active and switches it off at the end, so the caller gets it closed and
// has to activate it to start the show.
GameObject* BuildLevelCompletePanel(engine::SceneBuilder& s, GameObject* canvas) {
    GameObject* panelObj = s.Panel(canvas, "LevelCompletePanel", {0, 0}, {1080, 1920}, SceneSprite("ui/panel_dim", {1080, 1920}));
    auto& panel = panelObj->AddComponent<LevelCompleteForMinigames>();
    auto& bonus = panelObj->AddComponent<DoubleRewardCounter>();
    // Same 300 by 110 size as the Next button's own picture, so one can stand in for the other
    // without changing the layout.
    panel.ContinueBtnSprite = SceneSprite("reward/continue", {300, 110});
    BuildShow(s, panelObj, panel);
    BuildBonus(s, panelObj, panel, bonus);
    GameObject* next = Hidden(s.Button(panelObj, "NextBtn", {0, -760}, {300, 110}, SceneSprite("reward/next", {300, 110})));
    Label(s, next, "Next");
    s.OnClick(next, panel, "NextScene");
    panel.NextBtn = next;
    // No press is wired here; the button is handed to BuildChestRoom below, together with the
    // panel the room is built in.
    GameObject* openRoom = Hidden(s.Button(panelObj, "OpenedChestBox", {330, 120}, {300, 120}, SceneSprite("reward/chest", {300, 120})));
    Label(s, openRoom, "Chest Room");
    panel.OpenedChestBox = openRoom;
    BuildChestRoom(s, panelObj, openRoom);
    panelObj->SetActive(false);
    return panelObj;
}

}  // namespace game
