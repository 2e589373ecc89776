// The scene data of the contest HUD's flights: the coin fly after a coin purchase and the
// score bar's points, total and key.
#include "engine/Engine.h"
#include "engine/SceneBuilder.h"
#include "engine/ui/Text.h"
#include "game/core/ContestFlights.h"
#include "game/core/GameManager.h"
#include "game/core/UIControler.h"
#include "game/core/VersusCloseFlights.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/RewardBuild.h"

namespace game {

namespace {
using engine::GameObject;

// A template holds a name and a function that builds the object on demand. The function makes its
// own SceneBuilder from the engine it is given and captures nothing, because the builder in
// ContestBuild is shared only while the scene is being built.
engine::Template PointsLabel() {
    return {"flights/TotalPoints", [](engine::Engine& e, GameObject* parent) {
                engine::SceneBuilder s(e);
                return s.Text(parent, "TotalPointsFly", {0, 0}, {200, 60}, "+");
            }};
}

// Flies eight coins, spread by up to a setting of 40 on each axis.
void BuildCoinFly(ContestBuild& b, GameObject* hud) {
    UIControler& ui = b.screen;
    GameObject* detector = b.s.Object("GamesDetector", hud, {-380, 780, 0});
    auto& coins = detector->AddComponent<CoinsGeneratorCustom>();
    coins.gamecotroler = &b.gameManager;
    coins.coin = FlyingIcon("ContestCoin", {50, 50}, "ui/coin");
    coins.parent = ui.CoinsPanel;  // the coins land about the coin counter
    coins.randomDifference = 40;
    coins.randomDifferencey = 40;
    coins.totalNumOfCoins = 8;
    coins.waitInGenerate = 0.05f;
    coins.timefactor = 1;
    coins.ease = engine::Ease::OutQuad;
    ui.GamesDetector = detector;
}

// The host object is the start point of the flights as well as the parent of their label, so
// moving it moves both; the flights end at MyscoreBar.
void BuildScoreBarFlights(ContestBuild& b, GameObject* hud) {
    engine::SceneBuilder& s = b.s;
    UIControler& ui = b.screen;
    GameObject* host = s.Object("KeyGenraterOnPointsBar", hud, {300, 780, 0});
    auto& flights = host->AddComponent<KeysGenerator2>();
    GameObject* label = s.Text(host, "ScoreLabel", {0, 0}, {200, 60}, "");
    label->SetActive(false);
    flights.gamecontroler = &b.gameManager;
    flights.Score = label;
    flights.coin = FlyingIcon("ContestKey", {70, 70}, "reward/key");
    flights.Diamonds = FlyingIcon("ContestDiamond", {50, 50}, "reward/diamond");
    flights.TotalPoints = PointsLabel();
    flights.totalNumofScore = 1;
    flights.speedScore = 1;
    flights.ScoreJumpPower = 0.5f;
    flights.ease = engine::Ease::OutQuad;
    flights.startingPosition = host;
    flights.endingPosition = ui.MyscoreBar;
    // The key picture is a child of the score bar and moves with it. Without a bar, keyOnFillBar
    // stays unset.
    if (GameObject* bar = ui.ScoreBar.Get())
        flights.keyOnFillBar = s.Image(bar, "keyOnFillBar", {170, 0}, {60, 60}, SceneSprite("reward/key", {60, 60}));
    ui.KeyGenraterOnPointsBar = host;
    // No routine writes the key counter: it shows no number.
    if (ui.totalKeysInBar) ui.totalKeysInBar->text.clear();

    // Sits on the same host as the flights it refers to, so both live and die together. The versus
    // panel is found by its path, so that panel must be built first and keep its name.
    auto& cues = host->AddComponent<VersusCloseFlights>();
    cues.versusPanel = s.engine.Find("VersesCanvas/VersesPanel");
    cues.flights = &flights;
    if (ui.TotalScore) cues.points = ui.TotalScore->gameObject();
}
}  // namespace

// Reads CoinsPanel, MyscoreBar, ScoreBar, TotalScore and totalKeysInBar from the screen, so these
// must be filled in before the call.
void BuildContestFlights(ContestBuild& b, GameObject* hud) {
    BuildCoinFly(b, hud);
    BuildScoreBarFlights(b, hud);
}

}  // namespace game
