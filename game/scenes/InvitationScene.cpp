// The scene data of the invitation card "Invitation card".
#include <string>
#include <vector>

#include "engine/SceneBuilder.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AudioSource.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AdManager.h"
#include "game/core/Checker.h"
#include "game/core/ContestFlights.h"
#include "game/core/GameAppmatricadata.h"
#include "game/core/VideoUnlockPanel.h"
#include "game/minigames/invitation/invitationCartScript.h"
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

// One step's row of items: where its pictures come from and which items are locked.
struct CardStep {
    // Also the ending of the names of the title and the arrow buttons, which keeps them apart
    // between the four grids, as in "cardGridMoveRight_decoGrid".
    const char* grid;
    const char* title;
    const char* item;      // item button names: "Envelope_3"
    const char* sprite;    // picture names: "invitation/envelope_3"
    const char* lockName;  // lock names, unique across the game: they are store keys
    // Called on the game script with the item's index, so item 3 of the card row calls
    // CardSelection with 3.
    const char* handler;
    int items;
    // Item index and price in coins. An item listed here gets a coin lock even if videoLock names
    // it too, because BuildStep looks here first.
    CoinLockRow coinLocks[3];
    int videoLock;
};
// FillPictures loads this many pictures of each kind and kInks has this many colours. A step with
// more items would hand its handler an index past the end of those lists.
constexpr int kItems = 8;
// The order of the steps is fixed: BuildInvitationScene pairs them by position with the tick lists
// and with the four grid fields. In each row items 3, 5 and 7 cost 100, 200 and 300 coins, item 4
// opens by video, and items 0, 1, 2 and 6 have no lock.
constexpr CardStep kSteps[] = {
    {"CardGrid", "Pick a card", "CardItem", "invitation/card", "InviteCard", "CardSelection", kItems,
     {{3, 100}, {5, 200}, {7, 300}}, 4},
    {"colorGrid", "Pick a colour, then rub the message", "Color", "invitation/color", "InviteColor", "ShowMasg", kItems,
     {{3, 100}, {5, 200}, {7, 300}}, 4},
    {"envolpeGrid", "Pick an envelope", "Envelope", "invitation/envelope", "InviteEnvelope", "envolpeFunction", kItems,
     {{3, 100}, {5, 200}, {7, 300}}, 4},
    {"decoGrid", "Add a decoration", "Deco", "invitation/deco", "InviteDeco", "DecorationObj", kItems,
     {{3, 100}, {5, 200}, {7, 300}}, 4},
};
// The message's ink by colour number; its swatches and brushes are drawn in the same colours.
constexpr engine::Color kInks[kItems] = {
    {0.76f, 0.09f, 0.36f, 1}, {0.42f, 0.11f, 0.60f, 1}, {0.08f, 0.40f, 0.75f, 1}, {0.18f, 0.49f, 0.20f, 1},
    {0.94f, 0.42f, 0.0f, 1},  {0.72f, 0.53f, 0.04f, 1}, {0.68f, 0.08f, 0.34f, 1}, {0.22f, 0.28f, 0.31f, 1},
};
// Grids wait below the screen; the visit slides each in to y 0.
constexpr float kGridWaitY = -1088;
// Items 140 wide stand 10 apart. Item 0 is at -375 and item 5 at 375, so six of them fill the
// space from -445 to 445, exactly between the two arrows. Items 6 and 7, at 525 and 675, come into
// view only when the row is moved.
constexpr float kItemSpacing = 150;
constexpr float kFirstItemX = -375;
constexpr engine::Vec2 kItemSize{140, 140};
constexpr engine::Vec2 kCardSize{520, 700};
constexpr engine::Vec2 kEnvelopeSize{600, 420};

// Joins prefix and number with an underscore: "invitation/card" and 3 give "invitation/card_3".
// Object names, picture names and lock keys all use this form.
std::string Numbered(const char* prefix, int i) { return std::string(prefix) + "_" + std::to_string(i); }

// Lets presses through to whatever lies below. The object must have an Image; it is returned, so
// calls can be nested with Hidden.
GameObject* Untouchable(GameObject* go) {
    go->GetComponent<engine::Image>()->raycastTarget = false;
    return go;
}
GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}

// Returns a pointer into the step's own row, so it is valid only as long as the step is. Null
// means that the item has no coin lock.
const CoinLockRow* CoinLockOf(const CardStep& step, int item) {
    for (const CoinLockRow& row : step.coinLocks)
        if (row.item == item) return &row;
    return nullptr;
}

// Groups what BuildStep needs for each grid. It owns nothing: the builder, the game and the panel
// must outlive it. The video panel has to be set before the first step is built, since the video
// locks are given it.
struct CardBuild {
    engine::SceneBuilder& s;
    invitationCartScript& game;
    VideoUnlockPanel* videoPanel = nullptr;
};

// Builds one grid with its items, ticks, locks and arrows. The ticks are added to the caller's
// list in item order, so the index of a tick is the index of its item.
GameObject* BuildStep(CardBuild& b, GameObject* holder, const CardStep& step, ObjectRefs& ticks) {
    // With the holder at y -620, a waiting grid has its centre at -1708 and its top edge at -1498,
    // well below the screen's bottom at -960.
    GameObject* grid = b.s.Panel(holder, step.grid, {0, kGridWaitY}, {1080, 420}, SceneSprite("invitation/grid", {1080, 420}));
    b.s.Text(grid, std::string(step.grid) + "Title", {0, 160}, {900, 70}, step.title, 44);
    GameObject* content = b.s.Object(std::string(step.item) + "Content", grid);
    for (int i = 0; i < step.items; ++i) {
        const std::string sprite = Numbered(step.sprite, i);
        GameObject* item = b.s.Button(content, Numbered(step.item, i), {kFirstItemX + kItemSpacing * float(i), -20},
                                      kItemSize, SceneSprite(sprite, kItemSize));
        b.s.OnClick(item, b.game, step.handler, i);
        GameObject* tick = Untouchable(b.s.Image(item, "Tick", {50, 50}, {50, 50}, SceneSprite("ui/tick", {50, 50})));
        tick->SetActive(false);
        ticks.push_back(tick);
        // The lock names become "InviteCardLock_3" and "InviteCardVideoLock_4" for the card row.
        // They serve as store keys, so a changed name no longer finds the unlock saved under the
        // old one.
        const std::string lock = std::string(step.lockName);
        if (const CoinLockRow* row = CoinLockOf(step, i))
            BuildDecorationCoinLock(b.s, item, Numbered((lock + "Lock").c_str(), i), row->price, kItemSize, "onClick_Lock5");
        else if (i == step.videoLock)
            BuildDecorationVideoLock(b.s, item, Numbered((lock + "VideoLock").c_str(), i), kItemSize, b.videoPanel);
    }
    // Every grid has its own pair of arrows, but they all call the same two methods without an
    // index. The game has to know by itself which grid is showing.
    GameObject* right = b.s.Button(grid, std::string("cardGridMoveRight_") + step.grid, {490, -20}, {90, 160});
    Label(b.s, right, ">", 60);
    b.s.OnClick(right, b.game, "cardGridMoveRight");
    GameObject* left = b.s.Button(grid, std::string("cardGridMoveLeft_") + step.grid, {-490, -20}, {90, 160});
    Label(b.s, left, "<", 60);
    b.s.OnClick(left, b.game, "cardGridMoveLeft");
    // One entry for each call, so the contents stand in the same order as kSteps. The arrows move
    // the content and not the grid, which is why the content is an object of its own.
    b.game.GridsNameContent.push_back(content);
    return grid;
}

// All these lists share one index: choice 3 means card_3, the fourth ink, brush_3 and so on.
// Adding a picture to one list without the others would shift or shorten that pairing.
void FillPictures(invitationCartScript& game) {
    for (int i = 0; i < kItems; ++i) {
        game.cardshap.push_back(SceneSprite(Numbered("invitation/card", i), kCardSize));
        game.msgColor.push_back(kInks[i]);
        game.panImages.push_back(SceneSprite(Numbered("invitation/brush", i), {140, 140}));
        game.EnvolpImages.push_back(SceneSprite(Numbered("invitation/envelope", i), kEnvelopeSize));
        game.EnvolpImagesUp.push_back(SceneSprite(Numbered("invitation/envelope_up", i), {600, 260}));
        game.clossInvopImg.push_back(SceneSprite(Numbered("invitation/envelope_closed", i), kEnvelopeSize));
        game.decosprites.push_back(SceneSprite(Numbered("invitation/deco", i), {240, 240}));
    }
}

// The card, its message, the envelopes and the decoration. Only the message (while it is
// rubbed) and the open envelope (once the third Next lets it) take presses.
void BuildCardArea(engine::SceneBuilder& s, GameObject* canvas, invitationCartScript& game) {
    // Children draw in the order in which they are made, so the envelope goes in before MainCard.
    // It waits at x -900; at 600 wide its right edge is at -600, outside the screen's left edge at
    // -540.
    GameObject* area = s.Object("CardArea", canvas, {0, 330, 0});
    // Behind the card: the card slides onto it.
    GameObject* envelope = Hidden(s.Image(area, "InvolpObj", {-900, 0}, kEnvelopeSize));
    envelope->GetComponent<engine::Image>()->raycastTarget = false;
    // The drag is bound from the start but cannot fire while the image ignores presses. Turning
    // raycastTarget on is all it takes to open this step.
    s.OnDrag(envelope, game, "OnInvolpDrag");
    game.InvolpObj = envelope;
    game.InvolpObjUp = Untouchable(s.Image(envelope, "InvolpObjUp", {0, 250}, {600, 260}));

    GameObject* main = s.Object("MainCard", area);
    // The pulse grows everything under MainCard to 1.08 at half a second and back again, so card,
    // message, closed envelope and decoration move as one. The animator is disabled until the game
    // wants it, as it would otherwise loop from the start.
    auto& pulse = main->AddComponent<engine::Animator>(std::vector<engine::AnimatorState>{
        {.name = "Completed",
         .length = 1,
         .tracks = {engine::AnimationTrack::LocalScale("", {{0, {1, 1, 1}}, {0.5f, {1.08f, 1.08f, 1}}, {1, {1, 1, 1}}})},
         .loop = true}});
    pulse.SetEnabled(false);
    game.MainCard = main;
    game.Card = Hidden(Untouchable(s.Image(main, "Card", {0, 0}, kCardSize)));
    // Not wrapped in Untouchable like its neighbours, because rubbing the message needs the drag
    // events.
    GameObject* msg = Hidden(s.Image(main, "Msg", {0, -20}, {420, 300}, SceneSprite("invitation/message", {420, 300})));
    s.OnDrag(msg, game, "MsgColoring");
    game.Msg = msg;
    // Made after the card and the message so that the closed envelope covers both, with the
    // decoration above it.
    game.clossInvop = Hidden(Untouchable(s.Image(main, "clossInvop", {0, 0}, kEnvelopeSize)));
    game.DecoObj = Hidden(Untouchable(s.Image(main, "DecoObj", {0, -40}, {240, 240})));

    GameObject* press = Hidden(s.Object("pressIndication", area, {160, -330, 0}));
    Untouchable(s.Image(press, "PressArrow", {-250, 0}, {120, 120}, SceneSprite("invitation/drag_hint", {120, 120})));
    s.Text(press, "PressWords", {60, 0}, {520, 70}, "Drag the envelope", 40);
    game.pressIndication = press;
    // Under the card, clear of it: the message is still invisible when it shows.
    game.hintArrow = Hidden(Untouchable(s.Image(canvas, "hintArrow", {-150, -110}, {130, 130},
                                                SceneSprite("invitation/rub_hint", {130, 130}))));
    s.Text(game.hintArrow.Get(), "HintWords", {250, 0}, {360, 60}, "Rub the message", 40);

    GameObject* bar = Hidden(Untouchable(s.Image(canvas, "loadingBar", {0, 740}, {620, 56}, SceneSprite("ui/bar_back", {620, 56}))));
    GameObject* fill = Untouchable(s.Image(bar, "fillBar", {0, 0}, {610, 46}, SceneSprite("ui/bar_fill", {610, 46})));
    // The bar starts empty. The fill is 10 px smaller than its back each way, which leaves a rim
    // of 5 px.
    fill->GetComponent<engine::Image>()->SetFillAmount(0);
    game.loadingBar = bar;
    game.fillBar = fill;
}

void BuildEffects(engine::SceneBuilder& s, GameObject* canvas, invitationCartScript& game) {
    GameObject* effects = s.Object("Effects", canvas);
    for (int i = 0; i < 3; ++i)
        game.gameplay1Particles.push_back(&s.Object(Numbered("gameplay1Particles", i), effects)->AddComponent<engine::ParticleSystem>());
    game.FinalParticles = Hidden(s.Object("FinalParticles", effects));
    // The particles play on waking and their object is hidden, so activating FinalParticles is
    // enough to start them.
    game.FinalParticles->AddComponent<engine::ParticleSystem>().playOnAwake = true;
    GameObject* sounds = s.Object("Sounds");
    // Captures the builder and the parent by reference, so it may be used only inside this
    // function. It returns the address of the new source; the object itself stays in the scene
    // under Sounds.
    auto sound = [&](std::string name, std::string clip, float length) {
        return &s.Object(std::move(name), sounds)->AddComponent<engine::AudioSource>(engine::AudioClip{std::move(clip), length});
    };
    for (int i = 0; i < 2; ++i) game.EffectSounds.push_back(sound(Numbered("EffectSound", i), Numbered("effect", i), 1));
    for (int i = 0; i < 3; ++i) game.ClickSounds.push_back(sound(Numbered("ClickSound", i), Numbered("click", i), 0.3f));
    game.BtnClick = sound("BtnClick", "button_click", 0.3f);
    game.CelebrationSound = sound("CelebrationSound", "celebration", 2);
    game.CloseTheCard = sound("CloseTheCard", "card_close", 0.6f);
    game.DragSound = sound("DragSound", "brush_rub", 0.4f);
}

// The camera's size of 960 is half of the 1920 screen height. Centred on (540, 960), it sees x
// from 0 to 1080 and y from 0 to 1920 on a screen of the reference shape.
void BuildServices(engine::SceneBuilder& s, invitationCartScript& game, Checker& checker) {
    BuildDecorationServices(s, game, "InvitationCoin");
    // Screen pixels are world points one to one, so the brush lands under the finger.
    checker.cam = s.Camera("Main Camera", 960, {540, 960, -10})->GetComponent<engine::Camera>();
}
}  // namespace

// Builds from back to front, since the order of the canvas children is also the drawing order. The
// game script and the services come first because the later steps store references in them. The
// panels come last, so that they cover the grids and the brush.
void BuildInvitationScene(engine::SceneBuilder& s) {
    GameObject* canvas = s.Canvas("Canvas");
    Untouchable(s.Image(canvas, "Background", {0, 0}, {1080, 1920}, SceneSprite("invitation/background", {1080, 1920})));
    // The controller first: its event name is set before any lock wakes.
    auto& game = s.Object("invitationCartScript", canvas)->AddComponent<invitationCartScript>();
    auto& checker = s.Object("Checker")->AddComponent<Checker>();
    BuildServices(s, game, checker);
    FillPictures(game);
    BuildCardArea(s, canvas, game);
    BuildEffects(s, canvas, game);

    GameObject* coinBar = BuildCoinBar(s, canvas, "CoinBar", {300, 860}, "CoinsText", game.CoinsText);
    // GamesDetector is used without a test, so it must be set and carry a CoinsGeneratorCustom by
    // now. Keep this line after BuildServices.
    game.GamesDetector->GetComponent<CoinsGeneratorCustom>()->parent = coinBar;  // the coins land about the bar

    // Built before the grids so each video lock can name it; drawn above them (see below).
    GameObject* videoPanel = BuildVideoLockPanel(s, canvas, checker, "InvetationCrossBtns");
    CardBuild b{s, game, videoPanel->GetComponent<VideoUnlockPanel>()};
    GameObject* holder = s.Object("GridsHolder", canvas, {0, -620, 0});
    // Same order as kSteps, one list for each step. A new step needs an entry here as well,
    // because the loop below indexes this array by the number of steps.
    ObjectRefs* ticks[] = {&game.cardsTicks, &game.ColorTicks, &game.envolpeTicks, &game.DecoTicks};
    ObjectRefs built;
    for (size_t i = 0; i < std::size(kSteps); ++i) built.push_back(BuildStep(b, holder, kSteps[i], *ticks[i]));
    game.CardGrid = built[0];
    game.colorGrid = built[1];
    game.envolpeGrid = built[2];
    game.decoGrid = built[3];
    // Starts at 1: the card grid stays active for the first choice, and the other three wait until
    // the game shows them.
    for (size_t i = 1; i < built.size(); ++i) built[i]->SetActive(false);

    // The brush over the card and the grids; it takes no press.
    game.pan = Hidden(Untouchable(s.Image(canvas, "pan", {0, 0}, {140, 140})));

    GameObject* next = s.Button(canvas, "NextButton", {380, -310}, {240, 110}, SceneSprite("ui/next", {240, 110}));
    Label(s, next, "Next");
    // The button is active but has no size, so it cannot be pressed until the game scales it up.
    next->SetLocalScale({0, 0, 0});
    s.OnClick(next, game, "NextFunction");
    game.Next = next;

    game.ExitPanelBackBtn = BuildDecorationExit(s, canvas, game);
    game.ItemsUnlockPanleOnCoins = BuildCoinLockPanel(s, canvas, checker, "Onclick5", "InvetationCrossBtns");
    // Raises the video panel above the grids, the brush, Next and the coin lock panel, all of
    // which were added after it. The two panels built below still go on top of it.
    videoPanel->SetAsLastSibling();
    game.ItemsUnlockPanleOnVedioBtn = videoPanel;
    game.NeedMoreCoinsPanle = BuildNeedMoreCoinsPanel(s, canvas, checker, nullptr, "AddCoinsReward");
    game.LevelCompletePanel = BuildLevelCompletePanel(s, canvas);
}

}  // namespace game
