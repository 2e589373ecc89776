// The scene data of the cake decoration "Cakedecoration": the world (CakeSceneWorld.cpp)
// under a canvas of step grids, Next, the coin bar, the painting's bar and hint, and panels.
#include <string>
#include <vector>

#include "engine/SceneBuilder.h"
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
#include "game/minigames/cake/cakeDecorationScript.h"
#include "game/scenes/CakeSceneBuild.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/DecorationItemLocks.h"
#include "game/scenes/DecorationPanels.h"
#include "game/scenes/RewardBuild.h"
#include "game/scenes/SceneLabels.h"
#include "game/scenes/SceneTable.h"

namespace game {

namespace {
using engine::GameObject;
using ObjectRefs = std::vector<engine::Ref<GameObject>>;

// One step of the cake: its grid, items, locks and where its pictures come from.
struct CakeStep {
    const char* grid;
    const char* title;
    const char* item;      // item button names: "Flower_3"
    const char* sprite;    // picture names: "cake/flower_3"
    const char* lockName;  // lock names, unique across the game: they are store keys
    // Called with the item's index. Like the two moves, it is a method name in a string, so a
    // misspelling gets past the compiler.
    const char* handler;
    // Null for a step without arrows. BuildStep tests this one alone before using both, so the two
    // moves must be set or null together.
    const char* rightMove;
    const char* leftMove;
    int items;
    // Steps with a single coin lock fill the second row with {-1, 0}. Items count from 0, so -1
    // matches none of them.
    CoinLockRow coinLocks[2];
    // The index of the item opened by a video; it takes effect only if no coin row names the same
    // item.
    int videoLock;
};
// BuildGrids picks these rows by number and ties each to particular controller fields, so
// reordering them means changing the calls there too. Row 0 also gets an extra click handler.
constexpr CakeStep kSteps[] = {
    {"CakeGrid", "Pick a cake", "Sponge", "cake/sponge", "CakeSponge", "CakeSelection", nullptr, nullptr,
     cakescene::kCakes, {{2, 100}, {4, 200}}, 3},
    {"CreamGrid", "Pick a cream, then paint it on", "Cream", "cake/cream", "CakeCream", "CreamSelection",
     "creemrightContent", "creemLeftContent", cakescene::kCreams, {{3, 100}, {6, 300}}, 5},
    {"FlowerGrid", "Add flowers", "CakeFlowers", "cake/flower", "CakeFlower", "FlowerFunction", "flowerRightContent",
     "flowerLeftContent", cakescene::kFlowers, {{4, 200}, {-1, 0}}, 6},
    {"TopGrid", "Add a cake topper", "Topper", "cake/topper", "CakeTopper", "topITemsSelectionFunction", "TopRightContent",
     "TopLeftContent", 7, {{3, 100}, {5, 300}}, 6},
    {"TrayGrid", "Set it on a tray", "TrayItem", "cake/tray", "CakeTray", "TrayFunction", "TrayRightContent",
     "TrayLeftContent", 6, {{2, 200}, {-1, 0}}, 4},
};
// Grids wait a little below their place (their buttons still on the screen); the visit
// slides each in to y 0, and a step's grid out to -1288.
constexpr float kGridWaitY = -200;
// A row sits between the arrows, on the screen until it is scrolled.
constexpr float kItemSpacing = 110;
// With a spacing of 110, the longest rows, of eight items, reach from -435 to 435, which just fits
// between the arrows' inner edges at -445 and 445.
constexpr engine::Vec2 kItemSize{100, 100};

// Shared by the grid builders. The video panel must be filled in before BuildGrids, since the
// video locks are given this pointer as they are built.
struct CakeBuild {
    engine::SceneBuilder& s;
    cakeDecorationScript& game;
    VideoUnlockPanel* videoPanel = nullptr;
};

std::string Numbered(const std::string& stem, int i) { return stem + "_" + std::to_string(i); }

// An object without an Image is left as it is, so this can be called on objects built elsewhere,
// such as the coin bar.
void NoPresses(GameObject* go) {
    if (auto* image = go->GetComponent<engine::Image>()) image->raycastTarget = false;
}

// The cream step's row {3, 100} gives the lock "CakeCreamLock_3" at 100. The item index is in the
// key, so moving the lock changes the key.
void BuildCoinLock(CakeBuild& b, GameObject* item, const CakeStep& step, const CoinLockRow& row) {
    BuildDecorationCoinLock(b.s, item, Numbered(std::string(step.lockName) + "Lock", row.item), row.price, kItemSize,
                            "onClick_Lock4", 34);
}

// The name differs from the coin locks' by "VideoLock": the cream step gives
// "CakeCreamVideoLock_5".
void BuildVideoLock(CakeBuild& b, GameObject* item, const CakeStep& step) {
    BuildDecorationVideoLock(b.s, item, Numbered(std::string(step.lockName) + "VideoLock", step.videoLock), kItemSize,
                             b.videoPanel, 28);
}

// Null when the item has no coin lock; otherwise a pointer into the step's row array, not a copy.
const CoinLockRow* CoinLockOf(const CakeStep& step, int item) {
    for (const CoinLockRow& row : step.coinLocks)
        if (row.item == item) return &row;
    return nullptr;
}

// Returns the grid; its item buttons go to `buttons`, their ticks to `ticks`.
GameObject* BuildStep(CakeBuild& b, GameObject* holder, const CakeStep& step, ObjectRefs& ticks, ObjectRefs* buttons,
                      std::vector<engine::Sprite>* pictures, engine::Vec2 pictureSize, GameObject** content) {
    // The grid is the parent of the title, the arrows and the content object, so sliding or hiding
    // it takes the whole step along.
    GameObject* grid = b.s.Panel(holder, step.grid, {0, kGridWaitY}, {1080, 420}, SceneSprite("cake/grid", {1080, 420}));
    b.s.Text(grid, std::string(step.grid) + "Title", {0, 160}, {800, 70}, step.title, 46);
    *content = b.s.Object(std::string(step.item) + "Content", grid);
    for (int i = 0; i < step.items; ++i) {
        const std::string sprite = Numbered(step.sprite, i);
        // The list is null for the cake step, which keeps no large pictures. Elsewhere picture i
        // belongs to item i, at the size of the layer it will be shown on.
        if (pictures) pictures->push_back(SceneSprite(sprite, pictureSize));
        // Centres the row about 0: five cakes start at -220 and end at 220, eight creams start at
        // -385 and end at 385.
        const float firstX = -kItemSpacing * float(step.items - 1) * 0.5f;
        GameObject* item = b.s.Button(*content, Numbered(step.item, i), {firstX + kItemSpacing * float(i), -20},
                                      kItemSize, SceneSprite(sprite, kItemSize));
        b.s.OnClick(item, b.game, step.handler, i);
        // The first step is recognised by its address, so callers must pass the element of kSteps
        // itself; a copy of the row would lose this second handler. It is bound without an index,
        // unlike the one above.
        if (&step == &kSteps[0]) b.s.OnClick(item, b.game, "ShowTrigerdValue");  // the areas the cake needs
        if (buttons) buttons->push_back(item);
        // Skipped here, the cream step leaves the caller's tick list untouched. For the other
        // steps tick i belongs to item i.
        if (std::string(step.item) != "Cream") {  // the cream step has no ticks
            GameObject* tick = b.s.Image(item, "Tick", {36, 36}, {40, 40}, SceneSprite("ui/tick", {40, 40}));
            // The tick sits on the button's corner and must let presses through to it.
            NoPresses(tick);
            tick->SetActive(false);
            ticks.push_back(tick);
        }
        // Coin locks come first, so an item listed in both places gets just the coin lock.
        if (const CoinLockRow* row = CoinLockOf(step, i)) BuildCoinLock(b, item, step, *row);
        else if (i == step.videoLock) BuildVideoLock(b, item, step);
    }
    // The cake step stops here: its five items fit on the screen and it has no move handlers.
    if (step.rightMove) {
        GameObject* right = b.s.Button(grid, std::string(step.rightMove) + "_" + step.grid, {490, -20}, {90, 160});
        Label(b.s, right, ">", 60);
        b.s.OnClick(right, b.game, step.rightMove);
        GameObject* left = b.s.Button(grid, std::string(step.leftMove) + "_" + step.grid, {-490, -20}, {90, 160});
        Label(b.s, left, "<", 60);
        b.s.OnClick(left, b.game, step.leftMove);
    }
    return grid;
}

// Builds the five grids in step order, then gives each cake its set of creams and flowers. The
// content variable is overwritten by each BuildStep call, so it has to be stored in the controller
// before the next one.
void BuildGrids(CakeBuild& b, GameObject* canvas) {
    cakeDecorationScript& g = b.game;
    GameObject* holder = b.s.Object("GridsHolder", canvas, {0, -620, 0});
    GameObject* content = nullptr;
    // These stay local because the cream and flower lists are not stored once but copied into
    // every cake's set below. The list `none` stands in for the ticks that the cream step does not
    // have, and stays empty.
    ObjectRefs none, creamButtons;
    std::vector<engine::Sprite> creams, flowers;
    // The content of this grid is not kept, as there are no arrows to move it.
    g.Grids.push_back(BuildStep(b, holder, kSteps[0], g.cakeTicks, nullptr, nullptr, {}, &content));
    // The picture sizes in these calls match the world layers built in CakeSceneWorld.cpp: cream
    // 600 by 300, flowers 560 by 150, topper 220 by 200, tray 820 by 150. Change them together, or
    // a picked picture will not fit its layer.
    g.Grids.push_back(BuildStep(b, holder, kSteps[1], none, &creamButtons, &creams, cakescene::kCreamSize, &content));
    g.CreamContent = content;
    g.Grids.push_back(BuildStep(b, holder, kSteps[2], g.flowerTicks, nullptr, &flowers, {560, 150}, &content));
    g.FlowerContent = content;
    g.Grids.push_back(BuildStep(b, holder, kSteps[3], g.TopTicks, nullptr, &g.TopItemsImages, {220, 200}, &content));
    g.ToyContent = content;
    g.Grids.push_back(BuildStep(b, holder, kSteps[4], g.trayticks, nullptr, &g.TrayImages, {820, 150}, &content));
    g.TrayContent = content;
    // Grid 0 is the opening step, so it alone is left active.
    for (size_t i = 1; i < g.Grids.size(); ++i) g.Grids[i]->SetActive(false);
    // Every cake takes the same creams and flowers, each drawn to fit it.
    for (int c = 0; c < cakescene::kCakes; ++c) {
        GridCreams set;
        // Every set refers to the same eight buttons; no buttons are made per cake.
        set.GridBtnss = creamButtons;
        // These are the creams at button size, while CreamImages holds the same pictures at
        // painting size.
        for (int i = 0; i < cakescene::kCreams; ++i) set.GridCreamImages.push_back(SceneSprite(Numbered("cake/cream", i), kItemSize));
        set.CreamImages = creams;
        set.FlowerImages = flowers;
        g.gridCreams.push_back(std::move(set));
    }
}

void BuildPaintingHints(engine::SceneBuilder& s, GameObject* canvas, cakeDecorationScript& game) {
    GameObject* bar = s.Image(canvas, "bar", {0, 750}, {620, 44}, SceneSprite("cake/bar", {620, 44}));
    NoPresses(bar);
    GameObject* fill = s.Image(bar, "fillbar", {0, 0}, {600, 30}, SceneSprite("cake/bar_fill", {600, 30}));
    NoPresses(fill);
    // Painting starts from an empty bar. The fill is a child of the bar, so the two are shown and
    // hidden together.
    fill->GetComponent<engine::Image>()->SetFillAmount(0);
    bar->SetActive(false);
    game.bar = bar;
    game.fillbar = fill;
    GameObject* hint = s.Image(canvas, "Indicater", {150, 300}, {160, 160}, SceneSprite("cake/hand", {160, 160}));
    NoPresses(hint);
    // Below the cake, where the words read on the backdrop.
    s.Text(hint, "IndicaterWords", {-150, -300}, {640, 60}, "Rub to spread the cream", 40);
    // The words are a child of the hand, so they disappear and return with it.
    hint->SetActive(false);
    game.Indicater = hint;
}

void BuildEffects(engine::SceneBuilder& s, GameObject* canvas, cakeDecorationScript& game) {
    GameObject* effects = s.Object("Effects", canvas);
    for (int i = 0; i < 3; ++i)
        game.gameplay1Particles.push_back(&s.Object(Numbered("gameplay1Particles", i), effects)->AddComponent<engine::ParticleSystem>());
    game.FinalParticles = s.Object("FinalParticles", effects);
    game.FinalParticles->AddComponent<engine::ParticleSystem>().playOnAwake = true;
    // Inactive from the start, which holds back playOnAwake until the object is activated.
    game.FinalParticles->SetActive(false);
    GameObject* sounds = s.Object("Sounds");
    for (int i = 0; i < 2; ++i)
        game.EffectSounds.push_back(&s.Object(Numbered("EffectSound", i), sounds)
                                         ->AddComponent<engine::AudioSource>(engine::AudioClip{Numbered("effect", i), 1}));
    for (int i = 0; i < 3; ++i)
        game.ClickSounds.push_back(&s.Object(Numbered("ClickSound", i), sounds)
                                        ->AddComponent<engine::AudioSource>(engine::AudioClip{Numbered("click", i), 0.3f}));
    game.BtnClick = &s.Object("BtnClick", sounds)->AddComponent<engine::AudioSource>(engine::AudioClip{"button_click", 0.3f});
    game.CelebrationSound =
        &s.Object("CelebrationSound", sounds)->AddComponent<engine::AudioSource>(engine::AudioClip{"celebration", 2});
}

void BuildServices(engine::SceneBuilder& s, cakeDecorationScript& game) {
    BuildDecorationServices(s, game, "CakeCoin");
}
}  // namespace

// The order of the calls matters. The services come before the coin bar, which needs
// game.GamesDetector, and the hints and Next come before the world, because the painting surface
// takes both from the controller.
void BuildCakeScene(engine::SceneBuilder& s) {
    // The controller first: its event name is set before any lock wakes.
    GameObject* canvas = s.Canvas("Canvas");
    auto& game = s.Object("cakeDecorationScript", canvas)->AddComponent<cakeDecorationScript>();
    auto& checker = s.Object("Checker")->AddComponent<Checker>();
    BuildServices(s, game);
    BuildEffects(s, canvas, game);

    GameObject* coinBar = BuildCoinBar(s, canvas, "CoinBar", {300, 860}, "CoinsText", game.CoinsText);
    NoPresses(coinBar);
    game.GamesDetector->GetComponent<CoinsGeneratorCustom>()->parent = coinBar;  // the coins land about the bar
    BuildPaintingHints(s, canvas, game);

    CakeBuild b{s, game};
    // Built before the grids so each video lock can name it; drawn above them (see below).
    GameObject* videoPanel = BuildVideoLockPanel(s, canvas, checker, "CakeCrossBtns");
    // From here on the video locks can be built; before this line they would be given a null
    // panel.
    b.videoPanel = videoPanel->GetComponent<VideoUnlockPanel>();
    BuildGrids(b, canvas);

    GameObject* next = s.Button(canvas, "NextButton", {380, -310}, {240, 110}, SceneSprite("ui/next", {240, 110}));
    Label(s, next, "Next");
    // Invisible through its zero scale although the object is active, so revealing it is a matter
    // of scale.
    next->SetLocalScale({0, 0, 0});
    s.OnClick(next, game, "NextFunction");
    game.NextButton = next;

    game.ExitPanelBackBtn = BuildDecorationExit(s, canvas, game);
    game.ItemsUnlockPanleOnCoins = BuildCoinLockPanel(s, canvas, checker, "Onclick4", "CakeCrossBtns");
    // Being older than the grids, the panel would be drawn beneath them. It goes above the coin
    // lock panel too, but the panels for more coins and for the finished level are added later and
    // lie over it.
    videoPanel->SetAsLastSibling();
    game.ItemsUnlockPanleOnVedioBtn = videoPanel;
    game.NeedMoreCoinspanle = BuildNeedMoreCoinsPanel(s, canvas, checker, nullptr, "AddCoinsReward");
    game.levelCompletePanel = BuildLevelCompletePanel(s, canvas);

    // The world is built last and returns its camera, which the Checker needs for its own field.
    checker.cam = BuildCakeWorld(s, game)->GetComponent<engine::Camera>();
}

}  // namespace game
