// The older free-mode contests "Starvane" and "Multi-Starvane": the contest scene's builders
// with no opponent and no clock. The free description opens the visit, the start animation
// sets the match up, submit leads to the review bar, its confirm to the judges' scoring
// board, and the board's continue to the single-mode gift box.
#include <string>

#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/DesciptionPanelOpen.h"
#include "game/core/FreeModeScoreBoard.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/MatchFinish.h"
#include "game/core/TowSidedBg.h"
#include "game/core/UIControler.h"
#include "game/frontend/AddCoinsAsReward.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/HubEventLocks.h"
#include "game/scenes/MiniPlayButton.h"
#include "game/scenes/SceneLabels.h"
#include "game/scenes/VideoButtons.h"

namespace game {

namespace {
using engine::GameObject;
using engine::Ref;

constexpr int kLevels = 6;
// Each confirmed look adds this to the free mode's ratings.
constexpr int kStyleScore = 10;

GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}

void Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void HideOnClick(GameObject* button, Ref<GameObject> what) {
    button->GetComponent<engine::Button>()->onClick.AddListener([what] { Show(what, false); });
}

GameObject* PanelButton(ContestBuild& b, GameObject* panel, std::string name, engine::Vec2 at, std::string words) {
    GameObject* btn = b.s.Button(panel, std::move(name), at, {360, 110}, SceneSprite("ui/panel_btn", {360, 110}));
    Label(b.s, btn, std::move(words), 32);
    return btn;
}

// What the contest shows and the free mode has not: the versus intro, both clocks' bar and
// the opponent's icon; the review opens through submit.
void HideContestOnly(ContestBuild& b) {
    if (GameObject* versus = b.s.engine.Find("VersesCanvas")) versus->SetActive(false);
    Show(b.screen.ScreenTimer, false);
    // The match start shows the opponent's icon: it waits under a hidden holder here.
    if (GameObject* icon = b.screen.SceneOtherIcon.Get()) {
        GameObject* holder = Hidden(b.s.Object("ContestOnly", icon->parent()));
        icon->SetParent(holder, false);
    }
    if (GameObject* review = b.s.engine.Find("CanvasHud/ReviewBtn")) review->SetActive(false);
}

// The free list's level n opens level n + 1 when its look is confirmed.
void SetNextLevel(GameManager& gm, std::string_view prefix) {
    const int level = GameConstants::EventNo;
    gm.NextLevel = level >= 1 && level < kLevels ? std::string(prefix) + std::to_string(level + 1) : std::string();
    gm.StyleScore = kStyleScore;
}

void BuildFreeDescription(ContestBuild& b, GameObject* panels, std::string_view title) {
    GameObject* d = b.s.Panel(panels, "DescriptionFreeModePanel", {0, 0}, {1080, 1920}, SceneSprite("ui/panel_dim", {1080, 1920}));
    auto& p = d->AddComponent<DescriptionFreeMode>();
    p.Icon = b.s.Image(d, "FreeDescriptionIcon", {kDescriptionIconOutX, kDescriptionIconY}, {300, 300},
                       SceneSprite("versus/event_1", {300, 300}));
    p.bg = b.s.Image(d, "FreeDescriptionBg", {0, 0}, {900, 1200}, SceneSprite("ui/privacy_panel", {900, 1200}));
    p.bridelTitle = b.s.Text(d, "FreeBridelTitle", {0, 400}, {800, 100}, std::string(title), 56);
    p.BridelDescription = b.s.Text(d, "FreeBridelDescription", {0, 60}, {780, 420},
                                   "Dress the bride your way: no clock and no rival. Submit when she is ready and "
                                   "the judges score her look.",
                                   40);
    p.LetsStyleBtn = b.s.Button(d, "FreeLetsStyleBtn", {0, -500}, {400, 120}, SceneSprite("ui/panel_btn", {400, 120}));
    Label(b.s, p.LetsStyleBtn.Get(), "Let's Style");
    b.s.OnClick(p.LetsStyleBtn.Get(), p, "OnLetsGoBtn");
    p.Levebtn = Hidden(b.s.Button(d, "FreeLevebtn", {400, 800}, {140, 100}, SceneSprite("ui/leave", {140, 100})));
    Label(b.s, p.Levebtn.Get(), "Leave", 32);
    b.s.OnClick(p.Levebtn.Get(), b.gameManager, "LeaveItFunctionality");
    AddLeaveCue(*d, 1.5f);
    p.EffectSound = &b.s.Object("DescriptionEffectSound", d)->AddComponent<engine::AudioSource>(engine::AudioClip{"EffectSound", 0.2f});
}

// The Info button's description, as the free mode plays: no clock to beat.
void RewordEventDescription(ContestBuild& b, std::string_view title) {
    auto* panel = b.screen.DescriptionPanel ? b.screen.DescriptionPanel->GetComponent<DesciptionPanelOpen>() : nullptr;
    if (!panel) return;
    if (auto* heading = panel->bridelTitle ? panel->bridelTitle->GetComponent<engine::Text>() : nullptr)
        heading->text = std::string(title);
    if (auto* words = panel->BridelDescription ? panel->BridelDescription->GetComponent<engine::Text>() : nullptr)
        words->text = "Dress the bride your way, then submit her look to the judges. The styling waits while you read.";
}

// The visit's start animation sets the match up while the description is read.
void BuildStartAnimation(ContestBuild& b) {
    GameObject* go = b.s.Object("StartAnim");
    go->AddComponent<startanim>();
    go->AddComponent<engine::Animator>(std::vector<engine::AnimatorState>{
        {.name = "StartAnim", .length = 1.0f, .events = {{1.0f, "CallDescriptionPanelCross"}}},
    });
}

// Confirming the look swaps the review's answers for the scoring button.
void BuildReviewScoring(ContestBuild& b, MatchFinish& finish) {
    GameObject* bar = b.screen.ReviewActionBar.Get();
    GameObject* ok = bar ? bar->Find("ReviewOkBtn") : nullptr;
    GameObject* back = bar ? bar->Find("ReviewBackBtn") : nullptr;
    if (!bar || !ok || !back) return engine::Log::Error("The free-mode scene has no review answers to score from");
    GameObject* score = Hidden(b.s.Button(bar, "DoneBtn", {0, 0}, {360, 120}, SceneSprite("ui/review_ok", {360, 120})));
    Label(b.s, score, "See my score", 36);
    b.s.OnClick(score, finish, "DoneBtn");
    HideOnClick(score, score);  // one board per confirmed look
    ok->GetComponent<engine::Button>()->onClick.AddListener([ok = Ref<GameObject>(ok), back = Ref<GameObject>(back),
                                                             score = Ref<GameObject>(score)] {
        Show(ok, false);
        Show(back, false);
        Show(score, true);
    });
}

// The judges' board: the score, double coins for a video, and the way on to the gift box.
void BuildScoringBoard(ContestBuild& b, MatchFinish& finish, GameObject* panels) {
    GameObject* board =
        Hidden(b.s.Panel(panels, "ScoringBoard", {0, 0}, {1080, 1920}, SceneSprite("ui/panel_dim", {1080, 1920})));
    b.s.Image(board, "ScoringCard", {0, 100}, {860, 1000}, SceneSprite("ui/privacy_panel", {860, 1000}));
    b.s.Text(board, "ScoringTitle", {0, 480}, {800, 100}, "The judges' score", 56);
    auto& shown = board->AddComponent<FreeModeScoreBoard>();
    shown.ScoreText = b.s.Text(board, "ScoringScoreText", {0, 260}, {600, 200}, "", 120)->GetComponent<engine::Text>();
    b.s.Text(board, "ScoringOutOf", {0, 120}, {600, 60}, "points out of 17", 36);

    auto& doubled = board->AddComponent<AddCoinsAsReward>();
    GameObject* twice = PanelButton(b, board, "FreeModeDoubleRewardBtn", {0, -60}, "Double coins: video");
    doubled.txt = b.s.Text(board, "DoubleRewardCoinsText", {0, -160}, {500, 60}, "", 40)->GetComponent<engine::Text>();
    BindRewardedVideo(b.s, twice, doubled, "FreeMode_DoubleReward_Ad", "DoubleREward");
    shown.DoubleRewardBtn = twice;

    GameObject* next = PanelButton(b, board, "ScoringNextBtn", {0, -290}, "Continue");
    b.s.OnClick(next, finish, "DoneMyChar");
    b.s.OnClick(next, finish, "CongratesPanelOn");
    HideOnClick(next, board);
    b.screen.FailedPanel = board;
}

// The mini-games button stands at (430, 520) on the HUD, where the hidden opponent icon was.
void BuildFreeModeScene(engine::SceneBuilder& s, std::string_view levelPrefix, std::string_view title) {
    // These scenes are the free mode whatever led here.
    GameConstants::FreeMode = true;
    BuildContestSceneParts(s, [&](ContestBuild& b) {
        auto* finish = b.gameManager.gameObject()->GetComponent<MatchFinish>();
        GameObject* panels = s.engine.Find("CanvasPanels");
        GameObject* chest = b.screen.CanvasChestPanle.Get();
        if (!finish || !panels || !chest) return engine::Log::Error("The free-mode scene lacks the contest's panels");
        HideContestOnly(b);
        SetNextLevel(b.gameManager, levelPrefix);
        BuildFreeDescription(b, panels, title);
        RewordEventDescription(b, title);
        BuildStartAnimation(b);
        BuildReviewScoring(b, *finish);
        BuildScoringBoard(b, *finish, panels);
        // The board's continue switches the chest canvas on: the gift box opens inside.
        BuildGiftBoxPanel(s, chest)->SetActive(true);
        if (GameObject* hud = s.engine.Find("CanvasHud")) PlaceMiniPlayButton(s, hud, {430, 520});
        else engine::Log::Error("The free-mode scene lacks the contest's HUD");
    });
}
}  // namespace

void BuildStarvaneScene(engine::SceneBuilder& s) { BuildFreeModeScene(s, "FreeLevel", "Free Styling"); }

void BuildMultiStarvaneScene(engine::SceneBuilder& s) { BuildFreeModeScene(s, "ChallengeLevel", "Style Challenge"); }

}  // namespace game
