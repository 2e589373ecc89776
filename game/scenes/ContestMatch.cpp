// The contest scene's match objects: the clock and the opponent's bar, the submit, leave
// and exit buttons with their panels, the time's-up purchase, the advertising policy, the
// reporter and the start-up behaviours.
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ANROperation.h"
#include "game/core/AdManager.h"
#include "game/core/GameAppmatricadata.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingADPanel.h"
#include "game/core/OtherChareterData.h"
#include "game/core/UIControler.h"
#include "game/core/firebasecall.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/SceneLabels.h"

namespace game {

namespace {
using engine::GameObject;

// Makes a full-screen dimmed panel that starts inactive. Callers go on adding texts and buttons to
// it while it is hidden.
GameObject* Hidden(engine::SceneBuilder& s, GameObject* parent, std::string name) {
    GameObject* panel = s.Panel(parent, std::move(name), {0, 0}, {1080, 1920}, SceneSprite("ui/panel_dim", {1080, 1920}));
    panel->SetActive(false);
    return panel;
}

engine::Text* TextOf(GameObject* go) { return go->GetComponent<engine::Text>(); }

// A spinning wheel whose animator stays off until the match starts it.
GameObject* Spinner(engine::SceneBuilder& s, GameObject* parent, std::string name, engine::Vec2 at) {
    GameObject* spinner = s.Image(parent, std::move(name), at, {80, 80}, SceneSprite("ui/spinner", {80, 80}));
    // One full turn each second; 0 and -360 degrees look the same, so the loop shows no jump.
    spinner->AddComponent<engine::Animator>(std::vector<engine::AnimatorState>{
        {.name = "Spin", .length = 1, .tracks = {engine::AnimationTrack::RotationZ("", {{0, 0}, {1, -360}})}, .loop = true},
    }).SetEnabled(false);
    return spinner;
}

// A button of a panel that runs a match operation, then (optionally) hides the panel.
GameObject* PanelButton(ContestBuild& b, GameObject* panel, std::string name, engine::Vec2 at, const char* method,
                        bool closes, const char* label = nullptr) {
    // The label may be left out when the caller puts its own text on the button, as the time
    // purchase does with its price.
    GameObject* btn = b.s.Button(panel, std::move(name), at, {320, 110}, SceneSprite("ui/panel_btn", {320, 110}));
    if (label) Label(b.s, btn, label);
    // Bound before the hiding listener below, so the match operation comes first in the list. The
    // method is given by name and must be kept in step with GameManager.
    b.s.OnClick(btn, b.gameManager, method);
    if (closes) {
        // The listener outlives this function, so it keeps an engine reference and tests it at
        // each press instead of holding the bare pointer.
        engine::Ref<GameObject> owner(panel);
        btn->GetComponent<engine::Button>()->onClick.AddListener([owner] {
            if (owner) owner->SetActive(false);
        });
    }
    return btn;
}

// Builds the clock face and the bar that runs down beneath it. The digits and the bar are
// separate: the texts are reached through the screen, the bar through the game manager and its
// animator.
void BuildClock(ContestBuild& b, GameObject* hud) {
    UIControler& ui = b.screen;
    GameObject* timer = b.s.Panel(hud, "ScreenTimer", {0, 780}, {260, 110}, SceneSprite("ui/timer_bar", {260, 110}));
    ui.Min = TextOf(b.s.Text(timer, "Min", {-55, 10}, {90, 70}, "01"));
    b.s.Text(timer, "Colon", {0, 10}, {20, 70}, ":");
    ui.sec = TextOf(b.s.Text(timer, "sec", {55, 10}, {90, 70}, "59"));
    GameObject* fill = b.s.Image(timer, "TimerFillBar", {0, -40}, {240, 16}, SceneSprite("ui/timer_fill", {240, 16}));
    using engine::AnimationTrack;
    // Both running states empty the bar from 1 to 0 and differ only in length: halfway, the fill
    // is 0.5, after 61 s in "timmer" and after 152.5 s in "AgainTimer". The lengths are fixed
    // here, so a change to the match time must be made here as well.
    auto& a = fill->AddComponent<engine::Animator>(std::vector<engine::AnimatorState>{
        {.name = "Idle", .length = 0.1f},
        {.name = "timmer", .length = 122, .tracks = {AnimationTrack::ImageFill("", {{0, 1}, {122, 0}})}},
        {.name = "AgainTimer", .length = 305, .tracks = {AnimationTrack::ImageFill("", {{0, 1}, {305, 0}})}},
    });
    // "Idle" has no tracks, so enabling the animator alone does not drain the bar; a running state
    // has to be played too.
    a.defaultState = "Idle";
    a.SetEnabled(false);
    b.gameManager.TimerFillBar = fill->GetComponent<engine::Image>();
    ui.ScreenTimer = timer;
    // Both fields refer to the same object, so hiding either one hides the whole clock, digits and
    // bar included.
    ui.TimerObj = timer;
}

// The opponent's picture and flag begin as "unknown" sprites, and the screen keeps both objects so
// they can be changed later. The flag is a child of the picture and moves and hides with it.
void BuildOpponentBar(ContestBuild& b, GameObject* hud) {
    UIControler& ui = b.screen;
    GameObject* icon = b.s.Image(hud, "SceneOtherIcon", {470, 650}, {120, 120}, SceneSprite("avatars/unknown", {120, 120}));
    ui.SceneFlagIcon = b.s.Image(icon, "SceneFlagIcon", {40, -40}, {40, 30}, SceneSprite("flags/unknown", {40, 30}));
    ui.SceneOtherIcon = icon;
    // Grown by ShowLeveItBtn once the opponent is found.
    GameObject* leave = b.s.Button(hud, "LeaveItBtn", {-470, 520}, {160, 80}, SceneSprite("ui/leave", {160, 80}));
    leave->SetLocalScale({0, 0, 1});
    Label(b.s, leave, "Leave");
    b.s.OnClick(leave, b.gameManager, "LeaveItFunctionality");
    ui.LeaveItBtn = leave;
}

// Some panels are made here and others only filled. The submit and home buttons, the early-submit
// panel, the time's-up panel and the coins panel must already be set on the screen, as they are
// used without a check.
void BuildMatchPanels(ContestBuild& b, GameObject* panels) {
    UIControler& ui = b.screen;
    GameManager& gm = b.gameManager;
    b.s.OnClick(ui.submitBtn.Get(), gm, "Submitbtnclick");
    b.s.OnClick(ui.Homebtn.Get(), gm, "GoExitPanel");

    GameObject* undressed = Hidden(b.s, panels, "UndressedPanel");
    b.s.Text(undressed, "UndressedText", {0, 100}, {800, 120}, "Dress the bride before you submit");
    // The only button here that also hides its panel by itself; the others just run their match
    // operation.
    PanelButton(b, undressed, "UndressedOkBtn", {0, -150}, "OkaybtnOfFailed", true, "OK");
    gm.UndressedPanel = undressed;

    // Already built and held by the screen; this adds its question and its two answers.
    GameObject* early = ui.WantToSubmitPanelBeforeTime.Get();
    b.s.Text(early, "SubmitEarlyText", {0, 150}, {800, 120}, "Submit before the time is up?");
    PanelButton(b, early, "SubmitEarlyYesBtn", {-180, -150}, "SubmitPanelActive", false, "Yes");
    PanelButton(b, early, "SubmitEarlyNoBtn", {180, -150}, "RestyleClicked", false, "No");

    // This is the panel, not a button, whatever its name says. ContestEffects.cpp looks up this
    // name and "ExitLeaveBtn" under it to add the pause handling, so both names must stay as they
    // are.
    GameObject* exit = Hidden(b.s, panels, "ExitPanelBackBtn");
    exit->AddComponent<BigBannerExit>();
    b.s.Text(exit, "ExitText", {0, 150}, {800, 120}, "Leave the match?");
    PanelButton(b, exit, "ExitLeaveBtn", {-180, -150}, "LeaveItFunctionality", false, "Leave");
    PanelButton(b, exit, "ExitStayBtn", {180, -150}, "StayBtn_Pressed", false, "Stay");
    gm.ExitPanelBackBtn = exit;

    GameObject* failed = Hidden(b.s, panels, "FailedPanelOfMulti");
    b.s.Text(failed, "FailedText", {0, 150}, {800, 120}, "Time is up");
    PanelButton(b, failed, "FailedLeaveBtn", {0, -150}, "GoToMultiEventsSelection", false, "Leave");
    gm.FailedPanelOfMulti = failed;
    // The game manager and the screen share this one panel, so either can show or hide it for
    // both.
    ui.FailedPanel = failed;

    GameObject* afterTime = Hidden(b.s, panels, "FailedPopUpAfterTime");
    b.s.Text(afterTime, "FailedAfterTimeText", {0, 150}, {800, 120}, "The bride was not dressed in time");
    PanelButton(b, afterTime, "FailedAfterTimeLeaveBtn", {0, -150}, "GoToMultiEventsSelection", false, "Leave");
    ui.FailedPopUpAfterTime = afterTime;

    GameObject* timesUp = ui.TimesUpPanel.Get();
    GameObject* buy = PanelButton(b, timesUp, "GetMoreTimesBtn", {0, -300}, "GetMoreTimes", false);
    // Fixed wording, not worked out from the values GetMoreTimes uses; a change to the price or
    // the added time must be repeated here.
    b.s.Text(buy, "GetMoreTimesPrice", {0, 0}, {300, 60}, "+0:20  300");
    // Empty until the opponent's name is written through the screen's reference.
    GameObject* name = b.s.Text(timesUp, "OponentNameOnTimesUpPanel", {0, 300}, {600, 60}, "");
    ui.OponentNameOnTimesUpPanel = TextOf(name);

    b.s.Text(ui.NeedMoreCoinsPanel.Get(), "NeedMoreCoinsText", {0, 150}, {800, 120}, "Not enough coins");
    PanelButton(b, ui.NeedMoreCoinsPanel.Get(), "NeedMoreCoinsCloseBtn", {0, -300}, "HideNeedMoreCoinsPanel", false, "Close");
}

// Sets up two separate loading displays: a plain splash handed to AdManager, and a countdown with
// a text that LoadingADPanel can rewrite.
void BuildAdvertising(ContestBuild& b, GameObject* controllers, GameObject* panels) {
    GameObject* splash = Hidden(b.s, panels, "LoadingAdSplash");
    b.s.Text(splash, "LoadingAdSplashText", {0, 0}, {600, 80}, "Loading Ad...");
    b.s.Object("AdManager", controllers)->AddComponent<AdManager>().loadingAdSplash = splash;
    b.s.Object("GameAppmatricadata", controllers)->AddComponent<GameAppmatricadata>();
    b.s.Object("firebasecall", controllers)->AddComponent<firebasecall>();

    // The component sits on an active holder and only its child panel is hidden. On the panel
    // itself, the component would be inactive whenever the countdown is not shown.
    GameObject* countdownHolder = b.s.Object("LoadingADPanel", panels);
    auto& countdown = countdownHolder->AddComponent<LoadingADPanel>();
    GameObject* countdownPanel = Hidden(b.s, countdownHolder, "LoadingAdCountdown");
    countdown.panel = countdownPanel;
    countdown.loadingAdText = TextOf(b.s.Text(countdownPanel, "LoadingAdCountdownText", {0, 0}, {600, 80}, ""));
}

void BuildStartUp(ContestBuild& b) {
    // A root of its own: it stays for the rest of the run.
    b.s.Object("ANROperation")->AddComponent<ANROperation>();
}

// The waiting panel's spinner runs while the opponent dresses; the tick replaces it once the
// opponent is done. The panel is the results screen's, built before the search faces.
void BuildWaitMarks(ContestBuild& b) {
    // Either link may be missing: no results object or no waiting panel ends in the error below,
    // and WaitLoading and WaitTick stay unset.
    OtherChareterData* results = b.gameManager.otherChareterData.Get();
    engine::GameObject* wait = results ? results->PanelForWait.Get() : nullptr;
    if (!wait) return engine::Log::Error("The contest scene has no waiting panel for the opponent's progress");
    GameObject* spinner = Spinner(b.s, wait, "WaitLoading", {0, -150});  // the submit starts it
    // Same place and size as the spinner, so one can take over from the other without a shift; it
    // starts hidden to leave the spot to the spinner.
    GameObject* tick = b.s.Image(wait, "WaitTick", {0, -150}, {80, 80}, SceneSprite("ui/tick_on", {80, 80}));
    tick->SetActive(false);
    b.screen.WaitLoading = spinner;
    b.screen.WaitTick = tick;
}
}  // namespace

// The wait marks come first and do not depend on the versus panel: if they fail, the faces are
// still built, and if the player panels are missing, the marks are already in place.
void BuildSearchFaces(ContestBuild& b) {
    BuildWaitMarks(b);
    UIControler& ui = b.screen;
    engine::SceneBuilder& s = b.s;
    // Found by path, so the versus panel must be built before this call.
    GameObject* other = s.engine.Find("VersesCanvas/VersesPanel/OtherPanel");
    GameObject* mine = s.engine.Find("VersesCanvas/VersesPanel/MyPanel");
    if (!other || !mine) return engine::Log::Error("The versus panel has no player panels for the opponent search");
    GameObject* otherBg = s.Image(other, "OtherBackbgImage", {0, 0}, {360, 480}, SceneSprite("versus/other_bg_0", {360, 480}));
    otherBg->SetAsFirstSibling();  // the card's picture, under its bar and name
    ui.OtherBackbgImage = otherBg->GetComponent<engine::Image>();
    // The list position equals the number in the sprite's name, so OtherBackbg[3] is
    // versus/other_bg_3. This holds as long as the list is empty beforehand, since the loop only
    // appends.
    for (int i = 0; i < 8; ++i) ui.OtherBackbg.push_back(SceneSprite("versus/other_bg_" + std::to_string(i), {360, 480}));
    ui.Icon = s.Image(other, "Icon", {0, 35}, {220, 220}, SceneSprite("avatars/unknown", {220, 220}))->GetComponent<engine::Image>();
    ui.countryIcon = s.Image(other, "countryIcon", {120, -65}, {60, 40}, SceneSprite("flags/unknown", {60, 40}))->GetComponent<engine::Image>();
    ui.Id = TextOf(s.Text(other, "Id", {0, -150}, {340, 60}, ""));
    GameObject* connecting = s.Object("Connecting", other, {0, 200, 0});
    ui.Connecting = TextOf(s.Text(connecting, "ConnectingText", {0, 0}, {340, 60}, "Connecting"));
    const char* steps[] = {"Searching...", "Found", "Connected"};
    // Pointers to the screen's own fields, in the same order as the words above, so the loop can
    // fill three separately named fields. Reordering one array without the other would put a step
    // in the wrong field.
    engine::Ref<GameObject>* children[] = {&ui.ConnectingChild_0, &ui.ConnectingChild_1, &ui.ConnectingChild_2};
    for (int i = 0; i < 3; ++i) {
        GameObject* step = s.Text(connecting, "ConnectingChild_" + std::to_string(i), {0, -40}, {340, 50}, steps[i], 30);
        step->SetActive(i == 1);
        *children[i] = step;
    }
    // Centred on the opponent's picture and added after it, so the wheel draws on top.
    ui.LoadingAnim = Spinner(s, other, "LoadingAnim", {0, 35});
    ui.MyDefaultPhoto = s.Image(mine, "MyDefaultPhoto", {0, 60}, {220, 220}, SceneSprite("avatars/default", {220, 220}))->GetComponent<engine::Image>();
    // Covers the default photo exactly, being a later sibling of the same size at the same place.
    // MyProfilePhotos must hold at least one picture by now, because front() needs an entry.
    ui.MyPhoto = s.Image(mine, "MyPhoto", {0, 60}, {220, 220}, ui.MyProfilePhotos.front())->GetComponent<engine::Image>();
}

// Both canvases must exist under these names before the call, since the builders hang their
// objects on them without a check. The screen's shared buttons and panels must be set as well.
void BuildMatch(ContestBuild& b, GameObject* controllers) {
    GameObject* hud = b.s.engine.Find("CanvasHud");
    GameObject* panels = b.s.engine.Find("CanvasPanels");
    BuildClock(b, hud);
    BuildOpponentBar(b, hud);
    BuildMatchPanels(b, panels);
    BuildAdvertising(b, controllers, panels);
    BuildStartUp(b);
    // A child of the game manager's object, so the sound source goes when the manager's object
    // goes.
    b.gameManager.CompletionSound =
        &b.s.Object("CompletionSound", b.gameManager.gameObject())->AddComponent<engine::AudioSource>(engine::AudioClip{"CompletionSound", 1.0f});
}

}  // namespace game
