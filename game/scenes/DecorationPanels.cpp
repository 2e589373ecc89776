// The panels the decoration scenes share: coin lock, video unlock, not enough coins, exit.
#include "game/scenes/DecorationPanels.h"

#include "engine/anim/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AdManager.h"
#include "game/core/Checker.h"
#include "game/core/ContestCoinFly.h"
#include "game/core/GameAppmatricadata.h"
#include "game/core/parchasePanelAnim.h"
#include "game/frontend/AddCoinsAsReward.h"
#include "game/minigames/DecorationController.h"
#include "game/core/VideoUnlockPanel.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/RewardBuild.h"
#include "game/scenes/SceneLabels.h"
#include "game/scenes/VideoButtons.h"

namespace game {

using engine::GameObject;

// Returns the dimmed full-screen object, which is what callers show, hide and add components to,
// and hands back the dialog through `box`, which is where their content goes. `box` is written
// without a check, so it must point at a real pointer. The box takes the panel's name plus "Box":
// "NeedMoreCoinspanle" gets "NeedMoreCoinspanleBox".
GameObject* ModalDialog(engine::SceneBuilder& s, GameObject* canvas, const char* name, engine::Vec2 size,
                        GameObject** box) {
    GameObject* modal = s.Panel(canvas, name, {0, 0}, {1080, 1920}, SceneSprite("ui/panel_dim", {1080, 1920}));
    // Black at 0.6 leaves the scene behind faintly visible.
    modal->GetComponent<engine::Image>()->color = {0, 0, 0, 0.6f};
    *box = s.Panel(modal, std::string(name) + "Box", {0, 0}, size, SceneSprite("ui/dialog", size));
    // Switched off before any caller fills the box, so a panel stays out of sight until something
    // activates it.
    modal->SetActive(false);
    return modal;
}

// The panel's parts are split between two owners. The entrance component is given the title, price
// text, buttons and sound it works on, while both clicks go to `checker`, so `buy` and `cross`
// must be handler names that Checker has.
GameObject* BuildCoinLockPanel(engine::SceneBuilder& s, GameObject* canvas, Checker& checker, const char* buy,
                               const char* cross) {
    GameObject* box = nullptr;
    GameObject* panel = ModalDialog(s, canvas, "ItemsUnlockPanleOnCoins", {820, 760}, &box);
    auto& entrance = panel->AddComponent<parchasePanelAnim>();
    entrance.parchaseTitle = s.Text(box, "parchaseTitle", {0, 260}, {700, 90}, "Unlock this item", 56);
    s.Text(box, "PriceWords", {-60, 120}, {300, 70}, "Price:", 44);
    // The entrance component keeps the text's object here, not its Text component; "0" is only the
    // starting content.
    entrance.Points = s.Text(box, "Points", {120, 120}, {200, 70}, "0", 48);
    GameObject* buyBtn = s.Button(box, "parchseBtn", {0, 20}, {360, 120});
    Label(s, buyBtn, "Buy with coins");
    s.OnClick(buyBtn, checker, buy);
    entrance.parchseBtn = buyBtn;
    GameObject* crossBtn = s.Button(box, "CrossBtn", {0, -230}, {260, 100});
    Label(s, crossBtn, "Close");
    s.OnClick(crossBtn, checker, cross);
    entrance.CrossBtn = crossBtn;
    // The source hangs on a child of the panel, not of the box, and the component keeps a pointer
    // to it, so the two share the panel's lifetime.
    entrance.swapSoung = &s.Object("parchaseSwapSound", panel)->AddComponent<engine::AudioSource>(engine::AudioClip{"swap", 0.5f});
    return panel;
}

// The two buttons answer to different objects: watching goes to the VideoUnlockPanel component on
// this panel, closing to `checker`. A lock reaches the panel through that same component, so it
// has to stay on the returned object.
GameObject* BuildVideoLockPanel(engine::SceneBuilder& s, GameObject* canvas, Checker& checker, const char* cross) {
    GameObject* box = nullptr;
    GameObject* panel = ModalDialog(s, canvas, "ItemsUnlockPanleOnVedioBtn", {820, 640}, &box);
    auto& unlock = panel->AddComponent<VideoUnlockPanel>();
    s.Text(box, "VideoUnlockTitle", {0, 200}, {700, 90}, "Unlock with a video", 52);
    GameObject* watch = s.Button(box, "WatchVideoBtn", {0, 20}, {360, 120});
    Label(s, watch, "Watch Video");
    s.OnClick(watch, unlock, "Watch");
    // The scene's own close: it ends the preview on the decoration controller.
    GameObject* crossBtn = s.Button(box, "VideoPanelCrossBtn", {0, -190}, {260, 100});
    Label(s, crossBtn, "Close");
    s.OnClick(crossBtn, checker, cross);
    // The component holds both buttons as well, besides the click handlers bound above.
    unlock.WatchBtn = watch;
    unlock.CrossBtn = crossBtn;
    return panel;
}

// The AddCoinsAsReward component on the panel does the work: it holds the panel, the coin text,
// the video's reward handler and the hiding half of the close. `grant` is therefore a handler name
// on that component, while `reopen` is one on `checker`.
GameObject* BuildNeedMoreCoinsPanel(engine::SceneBuilder& s, GameObject* canvas, Checker& checker,
                                    const char* reopen, const char* grant) {
    GameObject* box = nullptr;
    GameObject* panel = ModalDialog(s, canvas, "NeedMoreCoinspanle", {820, 700}, &box);
    auto& grants = panel->AddComponent<AddCoinsAsReward>();
    // The component is told which object it shows, and here that is the panel it sits on.
    grants.ShowingBoxOpening = panel;
    s.Text(box, "NeedMoreCoinsTitle", {0, 230}, {740, 90}, "Not enough coins", 56);
    s.Text(box, "CoinsWords", {-80, 110}, {300, 70}, "Your coins:", 40);
    // This field takes the Text component itself, unlike the coin-lock panel's `Points`, which
    // takes the object.
    grants.CoinsBarCoinText = s.Text(box, "NeedMoreCoinsText", {140, 110}, {200, 70}, "00", 44)->GetComponent<engine::Text>();
    GameObject* getCoins = s.Button(box, "GetCoinsBtn", {0, -20}, {420, 120});
    Label(s, getCoins, "Video: +100 coins");
    BindRewardedVideo(s, getCoins, grants, "NeedMoreCoins_Ad", grant);
    GameObject* close = s.Button(box, "NeedMoreCoinsCloseBtn", {0, -210}, {260, 100});
    Label(s, close, "Close");
    s.OnClick(close, grants, "HideChestPanel");
    // A second handler on the same click, bound after the hide, so one press both closes this
    // panel and goes back to the lock.
    if (reopen) s.OnClick(close, checker, reopen);
    return panel;
}

// The opening button sits on the canvas and not in the panel, because it must be usable while the
// panel is hidden. Only the panel is returned and nothing here stores it on `game`, so a caller
// that needs it there has to assign it.
GameObject* BuildDecorationExit(engine::SceneBuilder& s, GameObject* canvas, DecorationController& game) {
    GameObject* open = s.Button(canvas, "ExitBtn", {-440, 860}, {160, 100});
    Label(s, open, "Exit", 36);
    s.OnClick(open, game, "GoExitPanel");
    GameObject* box = nullptr;
    GameObject* panel = ModalDialog(s, canvas, "ExitPanelBackBtn", {800, 560}, &box);
    s.Text(box, "ExitQuestion", {0, 140}, {700, 120}, "Leave this game?", 52);
    GameObject* yes = s.Button(box, "BackYesBtn", {-180, -120}, {300, 110});
    Label(s, yes, "Yes");
    s.OnClick(yes, game, "Back");
    GameObject* no = s.Button(box, "StayBtn", {180, -120}, {300, 110});
    Label(s, no, "No");
    s.OnClick(no, game, "StayBtn_Pressed");
    return panel;
}

// Returns the bar's object and sets `count` to the Text inside it, so a caller can place or hide
// the one and update the other. Positions inside are relative to the bar's middle: the count, 110
// wide at x 90, ends at 145, just within the bar's edge at 150.
GameObject* BuildCoinBar(engine::SceneBuilder& s, GameObject* parent, const char* name, engine::Vec2 position,
                        const char* countName, engine::Ref<engine::Text>& count) {
    GameObject* bar = s.Image(parent, name, position, {300, 100}, SceneSprite("ui/coin_bar", {300, 100}));
    s.Text(bar, "CoinsWords", {-15, 0}, {110, 60}, "Coins", 30);
    count = s.Text(bar, countName, {90, 0}, {110, 70}, "0", 44)->GetComponent<engine::Text>();
    return bar;
}

// Writes the detector and ads objects into `game`, so the controller must already exist. The
// reporter is left as a scene object that nothing here points to.
void BuildDecorationServices(engine::SceneBuilder& s, DecorationController& game, const char* coinName) {
    GameObject* detector = s.Object("GamesDetector");
    auto& coins = detector->AddComponent<CoinsGeneratorCustom>();
    coins.coin = FlyingIcon(coinName, {50, 50}, "ui/coin");
    coins.totalNumOfCoins = 8;
    coins.waitInGenerate = 0.05f;
    coins.timefactor = 1;
    game.GamesDetector = detector;
    GameObject* ads = s.Object("adsmanager");
    ads->AddComponent<AdManager>();
    game.adsmanager = ads;
    s.Object("GameAppmatricadata")->AddComponent<GameAppmatricadata>();
}

}  // namespace game
