// The scene data of the bouquet decoration "BouquetDecoration".
#include <string>
#include <vector>

#include "engine/SceneBuilder.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AudioSource.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AdManager.h"
#include "game/core/Checker.h"
#include "game/core/ContestFlights.h"
#include "game/core/DestroyableRewardedAdCaller_TQ.h"
#include "game/core/GameAppmatricadata.h"
#include "game/core/LevelLockScript.h"
#include "game/core/VideoUnlockPanel.h"
#include "game/minigames/bouquet/Bouquetdecoration.h"
#include "game/scenes/RewardBuild.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/DecorationItemLocks.h"
#include "game/scenes/DecorationPanels.h"
#include "game/scenes/SceneLabels.h"
#include "game/scenes/SceneTable.h"

namespace game {

namespace {
using engine::GameObject;
using ObjectRefs = std::vector<engine::Ref<GameObject>>;

// One step of the bouquet: its items, its locks and where its pictures come from.
struct BouquetStep {
    // Names the panel, and is also worked into the title and arrow names so that they differ from
    // step to step.
    const char* grid;
    const char* title;
    const char* item;      // item button names: "Flower_3"
    const char* sprite;    // picture names: "bouquet/flower_3"
    const char* lockName;  // lock names, unique across the game: they are store keys
    // This and the two moves below are method names handed to OnClick as strings, so the compiler
    // does not check them against the controller.
    const char* handler;
    const char* rightMove;
    const char* leftMove;
    int items;
    // Pairs of an item index, counted from 0, and the price of its lock.
    CoinLockRow coinLocks[3];
    // An item index as well. A coin lock on the same index would win, since BuildStep looks for
    // coin locks first.
    int videoLock;
};
// BuildBouquetScene pairs these rows by index with a tick list and a picture list, so a new or
// moved row needs the same change in both arrays there.
constexpr BouquetStep kSteps[] = {
    {"FlowerGrid", "Pick the flowers", "Flower", "bouquet/flower", "BouquetFlower", "FlowerFunction",
     "cardGridMoveRight", "cardGridMoveLeft", 12, {{3, 100}, {5, 150}, {10, 200}}, 8},
    {"PaintGrid", "Paint the wrap", "Paint", "bouquet/paint", "BouquetPaint", "paint", "cardGridMoveRight",
     "cardGridMoveLeft", 12, {{2, 100}, {5, 150}, {9, 200}}, 7},
    {"BowGrid", "Tie a bow", "Bow", "bouquet/bow", "BouquetBow", "BowFunction", "BowGridMoveRight",
     "BowGridMoveLeft", 16, {{4, 100}, {8, 150}, {13, 200}}, 11},
};
// Grids wait below the screen; the visit slides each in to y 0.
constexpr float kGridWaitY = -1288;
constexpr float kItemSpacing = 150;
// Item i sits at -375 + 150 * i. Items 0 to 5 therefore span -445 to 445, exactly up to the inner
// edges of the arrows; item 6, at 525, and those after it need the content to be moved.
constexpr float kFirstItemX = -375;
constexpr engine::Vec2 kItemSize{140, 140};

// Carried through the step builders. The panel pointer starts null and has to be set before
// BuildStep runs, because BuildVideoLock passes on whatever it holds.
struct BouquetBuild {
    engine::SceneBuilder& s;
    Bouquetdecoration& game;
    Checker& checker;
    VideoUnlockPanel* videoPanel = nullptr;
};

// Row {3, 100} of the flower step becomes the lock "BouquetFlowerLock_3" with price 100. The index
// is part of the store key, so moving a lock to another item also changes its key.
void BuildCoinLock(BouquetBuild& b, GameObject* item, const BouquetStep& step, const CoinLockRow& row) {
    BuildDecorationCoinLock(b.s, item, std::string(step.lockName) + "Lock_" + std::to_string(row.item), row.price,
                            kItemSize, "onClick_Lock2");
}

// The paint step gives "BouquetPaintVideoLock_7"; the extra word keeps the key apart from the coin
// locks of the same step.
void BuildVideoLock(BouquetBuild& b, GameObject* item, const BouquetStep& step) {
    BuildDecorationVideoLock(b.s, item, std::string(step.lockName) + "VideoLock_" + std::to_string(step.videoLock),
                             kItemSize, b.videoPanel);
}

// The result points into the step's own array, so it is valid as long as the step is. Null means
// the item has no coin lock.
const CoinLockRow* CoinLockOf(const BouquetStep& step, int item) {
    for (const CoinLockRow& row : step.coinLocks)
        if (row.item == item) return &row;
    return nullptr;
}

// Picture i, tick i and the number passed to the handler all belong to item i. Both lists must
// therefore get exactly one entry per item, in item order.
GameObject* BuildStep(BouquetBuild& b, GameObject* holder, const BouquetStep& step, std::vector<engine::Sprite>& sprites,
                      ObjectRefs& ticks) {
    GameObject* grid = b.s.Panel(holder, step.grid, {0, kGridWaitY}, {1080, 420}, SceneSprite("bouquet/grid", {1080, 420}));
    grid->GetComponent<engine::Image>()->color = {1, 0.93f, 0.95f, 1};
    b.s.Text(grid, std::string(step.grid) + "Title", {0, 160}, {700, 70}, step.title, 48);
    // The buttons hang under this object and not directly under the grid, so the row can be moved
    // while the title and arrows stay in place.
    GameObject* content = b.s.Object(std::string(step.item) + "Content", grid);
    for (int i = 0; i < step.items; ++i) {
        const std::string sprite = std::string(step.sprite) + "_" + std::to_string(i);
        // One picture name serves two sizes: 400 by 500 in the controller's list, and the item
        // size on the button.
        sprites.push_back(SceneSprite(sprite, {400, 500}));
        GameObject* item = b.s.Button(content, std::string(step.item) + "_" + std::to_string(i),
                                      {kFirstItemX + kItemSpacing * float(i), -20}, kItemSize, SceneSprite(sprite, kItemSize));
        b.s.OnClick(item, b.game, step.handler, i);
        GameObject* tick = b.s.Image(item, "Tick", {50, 50}, {50, 50}, SceneSprite("ui/tick", {50, 50}));
        // The tick lies over the button's upper right corner, where it would otherwise catch
        // presses meant for the button.
        tick->GetComponent<engine::Image>()->raycastTarget = false;
        tick->SetActive(false);
        ticks.push_back(tick);
        // The video lock is considered only when no coin lock matches, so an item gets at most one
        // lock.
        if (const CoinLockRow* row = CoinLockOf(step, i)) BuildCoinLock(b, item, step, *row);
        else if (i == step.videoLock) BuildVideoLock(b, item, step);
    }
    // The flower and paint steps share their move handlers, so the grid name tells the arrows
    // apart: "cardGridMoveRight_FlowerGrid" and "cardGridMoveRight_PaintGrid".
    GameObject* right = b.s.Button(grid, std::string(step.rightMove) + "_" + step.grid, {490, -20}, {90, 160});
    Label(b.s, right, ">", 60);
    b.s.OnClick(right, b.game, step.rightMove);
    GameObject* left = b.s.Button(grid, std::string(step.leftMove) + "_" + step.grid, {-490, -20}, {90, 160});
    Label(b.s, left, "<", 60);
    b.s.OnClick(left, b.game, step.leftMove);
    // The bow step has its own move handlers and its content a field of its own. The other
    // contents go into GridsContents in step order: flowers at 0, paint at 1.
    if (std::string(step.item) == "Bow") b.game.BowContentHander = content;
    else b.game.GridsContents.push_back(content);
    return grid;
}

void BuildBouquet(engine::SceneBuilder& s, GameObject* canvas, Bouquetdecoration& game) {
    GameObject* main = s.Object("mainFlower", canvas, {0, 330, 0});
    // The scale rises from 1 to 1.1 at half a second and is back at 1 at the end, so the loop
    // repeats without a jump.
    auto& pulse = main->AddComponent<engine::Animator>(std::vector<engine::AnimatorState>{
        {.name = "Completed",
         .length = 1,
         .tracks = {engine::AnimationTrack::LocalScale("", {{0, {1, 1, 1}}, {0.5f, {1.1f, 1.1f, 1}}, {1, {1, 1, 1}}})},
         .loop = true}});
    // Left off, so the bouquet keeps still until the animator is enabled.
    pulse.SetEnabled(false);
    game.mainFlower = main;
    game.leafCut = s.Image(main, "leafCut", {0, -260}, {300, 160}, SceneSprite("bouquet/leaf_cut", {300, 160}));
    // The wrap under the flowers, the bow over both.
    game.ColorObj = s.Image(main, "ColorObj", {4, -167}, {420, 380});
    game.ColorObj->SetActive(false);
    game.FlowerObj = s.Image(main, "FlowerObj", {0, 80}, {400, 500});
    // The flowers are hidden by a zero scale, while the wrap and the bow are inactive objects.
    // Showing the flowers means raising the scale; activating the object would change nothing.
    game.FlowerObj->SetLocalScale({0, 0, 0});
    game.BowObj = s.Image(main, "BowObj", {0, -200}, {220, 140});
    game.BowObj->SetActive(false);
    for (auto* layer : {game.leafCut.Get(), game.FlowerObj.Get(), game.ColorObj.Get(), game.BowObj.Get()})
        layer->GetComponent<engine::Image>()->raycastTarget = false;
}

void BuildEffects(engine::SceneBuilder& s, GameObject* canvas, Bouquetdecoration& game) {
    GameObject* effects = s.Object("Effects", canvas);
    for (int i = 0; i < 3; ++i)
        game.gameplay1Particles.push_back(&s.Object("gameplay1Particles_" + std::to_string(i), effects)->AddComponent<engine::ParticleSystem>());
    game.FinalParticles = s.Object("FinalParticles", effects);
    game.FinalParticles->AddComponent<engine::ParticleSystem>().playOnAwake = true;
    // With the object inactive, playOnAwake has no effect yet; activating the object is what sets
    // the particles off.
    game.FinalParticles->SetActive(false);
    GameObject* sounds = s.Object("Sounds");
    for (int i = 0; i < 2; ++i)
        game.EffectSounds.push_back(&s.Object("EffectSound_" + std::to_string(i), sounds)
                                         ->AddComponent<engine::AudioSource>(engine::AudioClip{"effect_" + std::to_string(i), 1}));
    for (int i = 0; i < 3; ++i)
        game.ClickSounds.push_back(&s.Object("ClickSound_" + std::to_string(i), sounds)
                                        ->AddComponent<engine::AudioSource>(engine::AudioClip{"click_" + std::to_string(i), 0.3f}));
    game.BtnClick = &s.Object("BtnClick", sounds)->AddComponent<engine::AudioSource>(engine::AudioClip{"button_click", 0.3f});
    game.CelebrationSound =
        &s.Object("CelebrationSound", sounds)->AddComponent<engine::AudioSource>(engine::AudioClip{"celebration", 2});
}

// Has to run before the coin bar is wired up, because BuildBouquetScene reads game.GamesDetector
// there.
void BuildServices(engine::SceneBuilder& s, Bouquetdecoration& game, Checker& checker) {
    BuildDecorationServices(s, game, "BouquetCoin");
    checker.cam = s.Camera()->GetComponent<engine::Camera>();
}
}  // namespace

void BuildBouquetScene(engine::SceneBuilder& s) {
    // The controller first: its event name is set before any lock wakes.
    GameObject* canvas = s.Canvas("Canvas");
    s.Image(canvas, "Background", {0, 0}, {1080, 1920}, SceneSprite("bouquet/background", {1080, 1920}))
        ->GetComponent<engine::Image>()
        ->raycastTarget = false;
    auto& game = s.Object("Bouquetdecoration", canvas)->AddComponent<Bouquetdecoration>();
    auto& checker = s.Object("Checker")->AddComponent<Checker>();
    BuildServices(s, game, checker);
    BuildBouquet(s, canvas, game);
    BuildEffects(s, canvas, game);

    GameObject* coinBar = BuildCoinBar(s, canvas, "CoinBar", {300, 860}, "CoinsText", game.CoinsText);
    game.GamesDetector->GetComponent<CoinsGeneratorCustom>()->parent = coinBar;  // the coins land about the bar

    BouquetBuild b{s, game, checker};
    GameObject* videoPanel = nullptr;
    {
        // Built before the grids so each video lock can name it; drawn above them (see below).
        videoPanel = BuildVideoLockPanel(s, canvas, checker, "BoquetCrossBtns");
        b.videoPanel = videoPanel->GetComponent<VideoUnlockPanel>();
    }
    // A grid waiting at -1288 under this holder is at -1908 on the canvas, far below the lower
    // edge at -960. Once slid to 0 it sits at -620.
    GameObject* holder = s.Object("GridsHolder", canvas, {0, -620, 0});
    // Both arrays follow the order of kSteps: index 1, the paint step, fills ColorObjTicks and
    // colorImages. They hold pointers, so BuildStep writes straight into the controller's lists.
    ObjectRefs* ticks[] = {&game.FlowerObjTicks, &game.ColorObjTicks, &game.bowGridTicks};
    std::vector<engine::Sprite>* sprites[] = {&game.flowerImage, &game.colorImages, &game.bowImages};
    for (size_t i = 0; i < std::size(kSteps); ++i) game.Grids.push_back(BuildStep(b, holder, kSteps[i], *sprites[i], *ticks[i]));
    // The first grid alone stays active; the later steps are built in full but hidden.
    for (size_t i = 1; i < game.Grids.size(); ++i) game.Grids[i]->SetActive(false);

    GameObject* next = s.Button(canvas, "NextButton", {380, -310}, {240, 110}, SceneSprite("ui/next", {240, 110}));
    Label(s, next, "Next");
    // Next is active but scaled to nothing, so it has to be scaled up before the player can see
    // it.
    next->SetLocalScale({0, 0, 0});
    s.OnClick(next, game, "NextFunction");
    game.NextButton = next;

    game.ExitPanelBackBtn = BuildDecorationExit(s, canvas, game);
    game.ItemsUnlockPanleOnCoins = BuildCoinLockPanel(s, canvas, checker, "onclick1", "BoquetCrossBtns");
    // The panel was created before the grids and would be drawn under them. This lifts it over
    // what exists so far; the two panels built after it still come out on top.
    videoPanel->SetAsLastSibling();
    game.ItemsUnlockPanleOnVedioBtn = videoPanel;
    game.NeedMoreCoinspanle = BuildNeedMoreCoinsPanel(s, canvas, checker, "Onclick1");
    game.LevelCompletePanel = BuildLevelCompletePanel(s, canvas);
}

}  // namespace game
