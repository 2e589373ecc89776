// The hub's timed gifts, each behind a countdown kept in the store.
#include "game/scenes/HubTimedGifts.h"

#include <iterator>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Event.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/StoredKeys.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/Template.h"
#include "game/frontend/DailyReward.h"
#include "game/frontend/PrizeGift.h"
#include "game/frontend/RewardFlights.h"
#include "game/frontend/TimedGiftPanels.h"
#include "game/frontend/TimerControls.h"
#include "game/monetization/ads/RewardedAdAdapter.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/SceneLabels.h"

namespace game {

namespace {
using engine::GameObject;

// The size of the whole reference screen, so a panel built with it covers the hub's buttons while
// it is open.
constexpr engine::Vec2 kFullScreen{1080, 1920};
// Scene data: what the opened gift box shows and pays.
constexpr int kGiftBoxCoins = 100;

// Returns its argument so that an object can be created, hidden and assigned in one statement; the
// pointer must not be null.
GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}

// The press itself pays nothing. It calls CallRewardedAd on an adapter added to the button, and
// only the adapter's OnRewardComplete event calls the handler on the target. Both Claim 2X buttons
// and the prize button go through here. The handler is bound by name, so a spelling mistake gets
// past the compiler.
void RewardedButton(engine::SceneBuilder& s, GameObject* button, engine::Behaviour& target, const char* placement,
                    const char* handler) {
    auto& video = button->AddComponent<monetization::RewardedAdAdapter>();
    video.PlacementName = placement;
    video.OnRewardComplete.AddListener(engine::BindByName(target, handler));
    s.OnClick(button, video, "CallRewardedAd");
}

engine::AudioSource* Sound(engine::SceneBuilder& s, GameObject* parent, const char* name) {
    return &s.Object(name, parent)->AddComponent<engine::AudioSource>();
}

// The gift's box: idle until "GifOpen" opens it.
engine::Animator* GiftAnimator(GameObject* box) {
    // The idle state loops every second and the opening takes 0.7 seconds. The trigger's name is
    // matched as text. The GifOpen fields of the two gift scripts are sounds and have nothing to
    // do with it beyond the spelling.
    return &box->AddComponent<engine::Animator>(
        std::vector<engine::AnimatorState>{{.name = "GiftIdle", .length = 1, .loop = true},
                                           {.name = "GiftOpening", .length = 0.7f}},
        std::vector<engine::AnimatorTransition>{{.from = "", .to = "GiftOpening", .trigger = "GifOpen"}});
}

// The coin starts hidden and carries GiftCoinCredit on the same object, so the credit script stays
// inactive until a gift script shows the burst. It takes no presses, so it cannot block the
// buttons it passes over.
GameObject* CoinBurst(engine::SceneBuilder& s, GameObject* panel, const char* name) {
    GameObject* burst = Hidden(s.Image(panel, name, {0, 300}, {200, 200}, SceneSprite("ui/coin", {200, 200})));
    burst->GetComponent<engine::Image>()->raycastTarget = false;
    burst->AddComponent<GiftCoinCredit>();
    return burst;
}

// The timer gets an object of its own, apart from the hidden panel, so it stays active while the
// panel is closed. PrefsName is the store key of its time stamp; changing the key loses sight of
// the stamp saved under the old one.
DayControler& BuildDayTimer(engine::SceneBuilder& s, GameObject* canvas) {
    auto& day = s.Object("DayTimer", canvas)->AddComponent<DayControler>();
    day.PrefsName = keys::DayStamp;
    return day;
}

// The button does not open the panel directly. Its click asks DailyRewardHandler, which holds the
// panel and the check. From the panel the player either collects or takes the double amount
// through a video.
void BuildWelcomeBack(engine::SceneBuilder& s, GameObject* canvas) {
    DayControler& day = BuildDayTimer(s, canvas);
    GameObject* open = s.Button(canvas, "DailyGiftBtn", {-430, 480}, {200, 90});
    Label(s, open, "Daily Gift", 34);
    GameObject* panel = Hidden(s.Panel(canvas, "WelcomeBackPanel", {0, 0}, kFullScreen));
    panel->SetLocalScale({0, 0, 0});  // grows in when first shown
    auto& welcome = panel->AddComponent<WelcomeBack>();
    s.Text(panel, "WelcomeTitle", {0, 600}, {900, 120}, "Welcome Back!", 70);
    GameObject* box = s.Image(panel, "WelcomeGiftBox", {0, 150}, {400, 400}, SceneSprite("gift/box", {400, 400}));
    welcome.GiftBox = GiftAnimator(box);
    welcome.Gift_Give = s.Image(panel, "WelcomeGiftGive", {0, 150}, {300, 300}, SceneSprite("ui/coin", {300, 300}));
    // The prize shares the box's position and is active from the start. Only its zero scale keeps
    // it out of sight until something grows it.
    welcome.Gift_Give->SetLocalScale({0, 0, 0});
    welcome.GemTxt = s.Text(panel, "GemTxt", {0, -150}, {400, 100}, "0", 70)->GetComponent<engine::Text>();
    welcome.GifOpen = Sound(s, panel, "WelcomeGifOpen");
    welcome.GifBurst = Sound(s, panel, "WelcomeGifBurst");
    // Collect and Claim 2X hang under one hidden holder, so AllBtns brings them up together and
    // neither can be pressed early.
    GameObject* buttons = Hidden(s.Object("WelcomeBtns", panel));
    welcome.AllBtns = buttons;
    GameObject* collect = s.Button(buttons, "WelcomeCollectBtn", {-220, -500}, {380, 130});
    Label(s, collect, "Collect");
    s.OnClick(collect, welcome, "CollectClick");
    GameObject* twice = s.Button(buttons, "WelcomeClaim2XBtn", {220, -500}, {380, 130});
    Label(s, twice, "Claim 2X");
    RewardedButton(s, twice, welcome, "WelcomeBack_Claim2X", "Claim2X");
    welcome.CoinGen = CoinBurst(s, panel, "WelcomeCoinGen");
    welcome._DayControler = &day;

    // The handler needs an active object of its own, because the panel it is given starts hidden.
    auto& daily = s.Object("DailyReward", canvas)->AddComponent<DailyRewardHandler>();
    daily.giftPanle = panel;
    s.OnClick(open, daily, "checkIsRewardReadyForGiven");
}

// Builds the panel that the corner's Open button shows. BuildGiftBox needs both the script and the
// panel to join them to the timers, hence the two out parameters. They are set at the very end, so
// they may be read only after this call returns.
void BuildGiftOpenPanel(engine::SceneBuilder& s, GameObject* canvas, GiftOpenObj*& out, GameObject*& panelOut) {
    GameObject* panel = Hidden(s.Panel(canvas, "GiftOpenPanel", {0, 0}, kFullScreen));
    auto& gift = panel->AddComponent<GiftOpenObj>();
    gift.GiftCoins = kGiftBoxCoins;
    s.Text(panel, "GiftOpenTitle", {0, 600}, {900, 120}, "Your Gift", 70);
    GameObject* box = s.Button(panel, "GiftBoxBtn", {0, 150}, {400, 400}, SceneSprite("gift/box", {400, 400}));
    s.OnClick(box, gift, "ClaimBefore");
    gift.GiftBox = GiftAnimator(box);
    gift.Gift_Give = s.Image(panel, "GiftGive", {0, 150}, {300, 300}, SceneSprite("ui/coin", {300, 300}));
    // The prize picture lies over the box at the same place. It must ignore presses, or it would
    // take the click meant for ClaimBefore on the box.
    gift.Gift_Give->GetComponent<engine::Image>()->raycastTarget = false;
    // The amount shown comes from the same constant as GiftCoins above, so the text and the
    // script's number cannot drift apart.
    s.Text(gift.Gift_Give.Get(), "GiftGiveAmount", {0, -180}, {300, 80}, std::to_string(kGiftBoxCoins), 60);
    gift.TimerTxt = s.Text(panel, "GiftTimerTxt", {0, -150}, {400, 90}, "", 50);
    gift.BeforeTime_Items = s.Object("GiftBeforeItems", panel);
    GameObject* after = s.Object("GiftAfterItems", panel);
    // The two reward buttons are children of this holder, so switching it shows or hides them as a
    // pair.
    gift.AfterTime_Items = after;
    GameObject* collect = s.Button(after, "GiftCollectBtn", {-220, -500}, {380, 130});
    Label(s, collect, "Collect");
    s.OnClick(collect, gift, "CollectClick");
    GameObject* twice = s.Button(after, "GiftClaim2XBtn", {220, -500}, {380, 130});
    Label(s, twice, "Claim 2X");
    RewardedButton(s, twice, gift, "GiftOpen_Claim2X", "Claim2X");
    gift.GifOpen = Sound(s, panel, "GiftGifOpen");
    gift.GifBurst = Sound(s, panel, "GiftGifBurst");
    gift.CoinGen = CoinBurst(s, panel, "GiftCoinGen");
    out = &gift;
    panelOut = panel;
}

// Two timer scripts on the corner picture drive the gift. When either one finishes, the Open
// button appears; pressing it shows the panel and starts the countdown again. The panel is
// returned so that the caller can lift it above its siblings.
GameObject* BuildGiftBox(engine::SceneBuilder& s, GameObject* canvas) {
    GiftOpenObj* gift = nullptr;
    GameObject* panel = nullptr;
    GameObject* corner = s.Image(canvas, "GiftBoxCorner", {-400, -560}, {200, 200}, SceneSprite("gift/box", {200, 200}));
    GameObject* cornerText = s.Text(corner, "GiftBoxTimerText", {0, -80}, {200, 50}, "", 34);
    GameObject* openBtn = Hidden(s.Button(corner, "GiftOpenBtn", {0, 20}, {180, 120}));
    Label(s, openBtn, "Open", 40);
    // Must run before the timers are set up: gift is null until then, and its TimerTxt is used
    // below.
    BuildGiftOpenPanel(s, canvas, gift, panel);

    auto& first = corner->AddComponent<TimerControl1>();
    first.PrefsName = keys::GiftBoxStamp;
    first.LockPref = keys::GiftBoxLock;
    first.TotalTimeInHours = 8;
    first.GiftPanel = panel;
    auto& second = corner->AddComponent<TimerControl2>();
    // Both timers use the same stamp key and the same lock key. Change a key on one and not on the
    // other, and they no longer work from the same stored record.
    second.PrefsName = keys::GiftBoxStamp;
    second.LockPref = keys::GiftBoxLock;
    // One countdown shown in two places: under the corner picture and inside the open panel.
    second.TimerText = {cornerText->GetComponent<engine::Text>(), gift->TimerTxt->GetComponent<engine::Text>()};
    gift->_TimerControl1 = &first;

    // Both events get a copy of this listener. If both fire, the second call only sets an active
    // button active again.
    auto showOpen = [btn = engine::Ref<GameObject>(openBtn)] { if (btn) btn->SetActive(true); };
    first.OnTimerFinish.AddListener(showOpen);
    second.OnTimerFinish.AddListener(showOpen);
    // Taking the gift starts the next 8 hours.
    auto& click = openBtn->GetComponent<engine::Button>()->onClick;
    // Four listeners are added in a fixed order: show the panel, ResetTimer, SetTimer, hide this
    // button. The countdown therefore restarts at the press on Open and does not wait for Collect
    // inside the panel.
    click.AddListener([p = engine::Ref<GameObject>(panel)] { if (p) p->SetActive(true); });
    click.AddListener(engine::BindByName(second, "ResetTimer"));
    click.AddListener(engine::BindByName(first, "SetTimer"));
    click.AddListener([btn = engine::Ref<GameObject>(openBtn)] { if (btn) btn->SetActive(false); });
    return panel;
}

// Scene data: the prize game's pool.
constexpr int kPrizePool[] = {50, 75, 100, 125, 150, 200, 250, 300, 500};

void BuildPrizeCards(engine::SceneBuilder& s, GameObject* panel, winAprice& game) {
    for (int i = 0; i < 9; ++i) {
        // A grid of three by three, filled row by row from the top left. Card 0 stands at (-300,
        // 450), card 4 at (0, 150) and card 8 at (300, -150). Cards of 260 at steps of 300 leave
        // gaps of 40.
        const engine::Vec2 at{-300.0f + 300.0f * float(i % 3), 450.0f - 300.0f * float(i / 3)};
        CardsData card;
        GameObject* main = s.Object("PrizeCard" + std::to_string(i), panel);
        main->SetLocalPosition({at.x, at.y, 0});
        card.MainCards = main;
        GameObject* face = s.Image(main, "PrizeFace" + std::to_string(i), {0, 0}, {260, 260}, SceneSprite("gift/prize_face", {260, 260}));
        // The face starts at zero size and is created before the card's back, so the back covers
        // its place until the game grows the face.
        face->SetLocalScale({0, 0, 0});
        card.RewardText = s.Text(face, "PrizeText" + std::to_string(i), {0, 0}, {240, 100}, "", 60)->GetComponent<engine::Text>();
        GameObject* q = s.Button(main, "QCard" + std::to_string(i), {0, 0}, {260, 260}, SceneSprite("gift/card_back", {260, 260}));
        Label(s, q, "?", 90);
        s.OnClick(q, game, "PreparRewardForPlayer", i);
        card.priceCards = face;
        card.QCards = q;
        // The id, the index given to the click handler and the place in cardsdata are all i. Keep
        // them equal, or a press may be matched to another card.
        card.id = i;
        game.cardsdata.push_back(card);
    }
}

// Runs at the click and not while the hub is built, so it makes a builder of its own from the
// engine it is given. The panel is left active and shows at once; the returned root is what the
// next visit destroys.
GameObject* BuildWinAPrizePanel(engine::Engine& e, GameObject* parent) {
    engine::SceneBuilder s(e);
    GameObject* panel = s.Panel(parent, "WinAPrizePanel", {0, 0}, kFullScreen);
    auto& game = panel->AddComponent<winAprice>();
    s.Text(panel, "PrizeTitle", {0, 780}, {900, 110}, "Pick a Card!", 70);
    game.TotalDiamonds = s.Text(panel, "PrizeTotalCoins", {0, 660}, {500, 80}, "0", 50)->GetComponent<engine::Text>();
    BuildPrizeCards(s, panel, game);
    // Nine values for nine cards. Each new panel gets a fresh copy, so values taken out during one
    // visit are back for the next.
    game.rewrdsValue.assign(std::begin(kPrizePool), std::end(kPrizePool));
    GameObject* video = Hidden(s.Button(panel, "WatchAdVedioBtn", {0, -550}, {460, 130}));
    game.RewardShowOnBtnText = Label(s, video, "Get", 50)->GetComponent<engine::Text>();
    // The label's object is renamed by hand, since Label is given the words but no object name.
    game.RewardShowOnBtnText->gameObject()->name = "RewardShowOnBtnText";
    RewardedButton(s, video, game, "WinAPrize_Reward", "OnWatchVedioReward");
    game.WatchAdVedioBtn = video;
    GameObject* close = s.Button(panel, "PrizeCloseBtn", {420, 820}, {150, 100});
    Label(s, close, "Close", 34);
    // At zero size the close button can be neither seen nor pressed until something scales it up.
    close->SetLocalScale({0, 0, 0});
    s.OnClick(close, game, "OnCross");
    game.closeBtn = close;
    GameObject* flight = Hidden(s.Image(panel, "PrizeDiamondFlight", {0, -300}, {150, 150}, SceneSprite("ui/coin", {150, 150})));
    flight->GetComponent<engine::Image>()->raycastTarget = false;
    flight->AddComponent<PathFollow>();
    game.DiamondsGenrater = flight;
    // The cards' shuffle plays while the deal waits.
    panel->AddComponent<engine::Animator>(std::vector<engine::AnimatorState>{
        {.name = "PrizeShuffle", .length = 3.5f}, {.name = "PrizeDealt", .length = 1, .loop = true}},
        std::vector<engine::AnimatorTransition>{{.from = "PrizeShuffle", .to = "PrizeDealt", .hasExitTime = true}});
    return panel;
}

// A widget at the right edge holds the button, warning, shine and timer, placed relative to it.
// Its controller is set to 24 hours. The coin particles stay outside it, and the prize panel is
// built anew at each press.
void BuildSpinGift(engine::SceneBuilder& s, GameObject* canvas) {
    GameObject* widget = s.Object("SpinGift", canvas);
    widget->SetLocalPosition({430, -350, 0});
    auto& gift = widget->AddComponent<Claimed_Controller1>();
    gift.ID = 1;
    gift.TotalTimeInHours = 24;
    GameObject* spinner = s.Button(widget, "SpinnerBtn", {0, 0}, {200, 200}, SceneSprite("gift/prize_button", {200, 200}));
    Label(s, spinner, "Prize", 40);
    spinner->AddComponent<engine::Animator>(std::vector<engine::AnimatorState>{{.name = "SpinnerWobble", .length = 1, .loop = true}});
    gift.SpinnerBtn = spinner;
    gift.WarningIcon = Hidden(s.Image(widget, "SpinWarningIcon", {80, 80}, {60, 60}, SceneSprite("ui/warning", {60, 60})));
    gift.WarningIcon->GetComponent<engine::Image>()->raycastTarget = false;
    gift.shine = Hidden(s.Image(widget, "SpinShine", {0, 0}, {240, 240}, SceneSprite("ui/shine", {240, 240})));
    gift.shine->GetComponent<engine::Image>()->raycastTarget = false;
    // The shine is created after the button and would cover it; index 0 moves it behind.
    gift.shine->SetSiblingIndex(0);
    GameObject* timer = s.Object("SpinTimer", widget);
    gift.Timer = timer;
    gift.timerText = Hidden(s.Text(timer, "SpinTimerText", {0, -130}, {220, 50}, "", 34))->GetComponent<engine::Text>();
    // Beside the widget, not in it: the coins still play once the cross hides it.
    gift.coinpart = &s.Object("SpinCoinPart", canvas, {430, -350, 0})->AddComponent<engine::ParticleSystem>();
    GameObject* cross = s.Button(widget, "SpinGiftCross", {60, 110}, {60, 60});
    Label(s, cross, "X", 34);
    s.OnClick(cross, gift, "OnChechCross");
    // Each visit starts, shuffles and deals from a full pool.
    auto last = std::make_shared<engine::Ref<GameObject>>();
    // The listener shares ownership of last, so the reference to the previous panel survives from
    // click to click. At the first click it is empty and nothing is destroyed. The engine is
    // looked up at the click, and the canvas is tested because it may be gone by then.
    spinner->GetComponent<engine::Button>()->onClick.AddListener([last, root = engine::Ref<GameObject>(canvas)] {
        if (!root) return;
        engine::Engine& e = engine::Engine::Current();
        // Removes the earlier panel if it still exists, so that two prize games never lie on top
        // of each other.
        if (GameObject* old = last->Get()) e.Destroy(old);
        *last = e.Instantiate(engine::Template{"Hub/WinAPrizePanel", &BuildWinAPrizePanel}, root.Get());
    });
}

}  // namespace

// The gift panel is built before the welcome-back button and panel, and would lie under them if it
// were not raised at the end. It is last only among the children present at that moment: whatever
// BuildHubScene adds to the canvas afterwards goes above it.
void BuildHubTimedGifts(engine::SceneBuilder& s, GameObject* canvas) {
    // The splash's handler survives into the hub; this one serves a run started here.
    s.Object("TimerHandler")->AddComponent<TimerHandler>();
    BuildSpinGift(s, canvas);
    GameObject* giftPanel = BuildGiftBox(s, canvas);
    BuildWelcomeBack(s, canvas);
    giftPanel->SetAsLastSibling();  // the full-screen panels lie over the hub's buttons
}

}  // namespace game
