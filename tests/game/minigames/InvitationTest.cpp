/*
 * Plays the invitation card scene step by step: card, colour and rubbing, envelope and its
 * closing, decoration, completion. GirdCount names the step whose grid is in use and nextcount
 * counts Next presses; they part ways at the third press, which readies the envelope for closing
 * without changing the step. Choices sit in GameConstants statics, -1 meaning none, and are
 * committed only while isLockedClicked is false. The fixture's helpers walk to a given step in the
 * order the scene demands, and shorter tests set the step and choice by hand.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Input.h"
#include "game/core/LevelLockScript.h"
#include "tests/game/minigames/InvitationFixture.h"

namespace game::testing {
namespace {

using Invitation = InvitationFixture;

// A raw string keeps the event's quotes unescaped; CountEvent looks for this exact text, so
// spacing and key order matter.
constexpr const char* kComplete = R"(Velcrest {"MainSelection":{"InvitationEvent":"LevelComplete"}})";

// All four choices start at 4, so finding -1 afterwards proves that the scene's enabling resets
// them and that nothing carries over from an earlier round.
TEST_F(Invitation, ChoicesAreResetWhenEnabledAndTheCardGridSpringsIn) {
    GameConstants::IviCard = GameConstants::MsgNo = GameConstants::involpNo = GameConstants::decoNo = 4;
    Open(250);
    EXPECT_EQ(GameConstants::EventName, "Invitadion");
    EXPECT_TRUE(GameConstants::IsEventSelected);
    for (int choice : {GameConstants::IviCard, GameConstants::MsgNo, GameConstants::involpNo, GameConstants::decoNo})
        EXPECT_EQ(choice, -1);
    EXPECT_EQ(game->GirdCount + game->nextcount + game->EffectCount, 0);
    EXPECT_EQ(DecorationController::Current(), game);
    EXPECT_EQ(TextOf("CoinsText"), "250");
    EXPECT_FALSE(engine::Log::Contains("liner", engine::LogLevel::Warning));
    Step(1);
    EXPECT_EQ(game->CardGrid->localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(Requests("ShowInterstitial", "MiniGames_GamePlay_Start"), 1);
}

// Choices are counted across the scene. The first and second click at once; the third is silent at
// the tap and plays an effect between 1.05 and 1.15 s later, when the card has landed.
TEST_F(Invitation, TheCardFliesInFromAboveAndEveryThirdChoiceTradesItsClickForALaterEffect) {
    Open();
    Step(1);
    std::set<float> starts;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const int clicks = Plays(game->ClickSounds), effects = Plays(game->EffectSounds);
        Tap("CardItem_" + std::to_string(i));
        const engine::Vec3 from = game->Card->localPosition();
        EXPECT_NEAR(from.y, 1300, 100);  // one step of the spring already run
        EXPECT_LE(std::abs(from.x), 800.0f);
        // A set drops duplicates, so three entries at the end mean that each flight began at a
        // different x within 800 of the centre.
        starts.insert(from.x);
        EXPECT_EQ(Plays(game->ClickSounds), clicks + (i < 2 ? 1 : 0));
        EXPECT_EQ(game->cardshap[size_t(i)], game->Card->GetComponent<engine::Image>()->sprite);
        Step(1.05);
        EXPECT_EQ(Plays(game->EffectSounds), effects);
        Step(0.1);
        EXPECT_EQ(Plays(game->EffectSounds), effects + (i == 2 ? 1 : 0));
        EXPECT_NEAR(game->Card->localPosition().x, 0, 1e-3);
        EXPECT_NEAR(game->Card->localPosition().y, 0, 1e-3);
        EXPECT_EQ(GameConstants::IviCard, i);
        EXPECT_TRUE(game->cardsTicks[size_t(i)]->activeSelf());
    }
    EXPECT_EQ(starts.size(), 3u);
    EXPECT_NEAR(NextScale(), 1.2f, 1e-3);
    // A preview counts and clicks, and commits nothing.
    GameConstants::isLockedClicked = true;
    const int clicks = Plays(game->ClickSounds);
    game->CardSelection(4);
    // The preview is the fourth choice counted, so it clicks again instead of playing an effect,
    // while the committed card stays 2.
    EXPECT_EQ(game->EffectCount, 4);
    EXPECT_EQ(Plays(game->ClickSounds), clicks + 1);
    EXPECT_EQ(GameConstants::IviCard, 2);
}

TEST_F(Invitation, TheColourStepIgnoresPreviewsAndLeavesNextToTheRubbing) {
    Open();
    Step(1);
    Pick("CardItem_0");
    PressNext();
    EXPECT_EQ(game->GirdCount, 1);
    // Raised by hand to stand for a tapped lock. ShowMasg must then leave both the message and
    // MsgNo alone, unlike CardSelection, which does show a preview.
    GameConstants::isLockedClicked = true;
    game->ShowMasg(1);
    EXPECT_FALSE(game->Msg->activeSelf());
    EXPECT_EQ(GameConstants::MsgNo, -1);
    GameConstants::isLockedClicked = false;
    Pick("Color_1");
    EXPECT_TRUE(game->Msg->activeSelf());
    // The message is active but fully transparent in its chosen colour; rubbing is what makes it
    // visible.
    EXPECT_FLOAT_EQ(MsgAlpha(), 0);
    EXPECT_FLOAT_EQ(ImageOf(game->Msg)->color.r, game->msgColor[1].r);
    EXPECT_EQ(ImageOf(game->pan)->sprite, game->panImages[1]);
    EXPECT_TRUE(game->hintArrow->activeSelf());
    EXPECT_TRUE(game->ColorTicks[1]->activeSelf());
    EXPECT_EQ(GameConstants::MsgNo, 1);
    EXPECT_EQ(game->colorGrid->localPosition().y, -1088);
    EXPECT_LT(NextScale(), 0.01f);
}

// Each drag event adds 0.01 to the bar and the alpha. Fifty give 0.5, 101 give about 1.01 and
// still do not complete, and the next event finishes the message.
TEST_F(Invitation, RubbingFillsTheBarAndThe102ndDragEventCompletesTheMessage) {
    Open();
    ToColouring();
    // The press is kept down, so the following Rub continues the same drag instead of starting
    // another.
    Rub(*game->Msg, 50, false);
    EXPECT_NEAR(Fill(), 0.5f, 1e-4);
    EXPECT_TRUE(game->pan->activeSelf());
    EXPECT_TRUE(game->loadingBar->activeSelf());
    EXPECT_FALSE(game->hintArrow->activeSelf());
    EXPECT_FALSE(game->colorGrid->activeSelf());
    EXPECT_TRUE(game->DragSound->isPlaying());
    // The brush under the finger: the scene's camera maps screen pixels one to one.
    const engine::Vec3 pointer = engine::Input::mousePosition();
    EXPECT_NEAR(game->pan->position().x, pointer.x, 1e-3);
    EXPECT_NEAR(game->pan->position().y, pointer.y, 1e-3);
    Rub(*game->Msg, 51, false);
    EXPECT_GT(MsgAlpha(), 1.0f);
    EXPECT_LT(MsgAlpha(), 1.02f);
    // Still open to the pointer after 101 events; completion turns this off, which is what makes
    // the later press pass the message by.
    EXPECT_TRUE(ImageOf(game->Msg)->raycastTarget);
    EXPECT_LT(NextScale(), 0.01f);
    Rub(*game->Msg, 1, true);
    EXPECT_FLOAT_EQ(MsgAlpha(), 255);
    EXPECT_FLOAT_EQ(Fill(), 1);
    EXPECT_FALSE(game->pan->activeSelf());
    EXPECT_FALSE(ImageOf(game->Msg)->raycastTarget);
    Step(1);
    EXPECT_NEAR(NextScale(), 1.2f, 1e-3);
    // A new press on the message reaches it no more.
    const float alpha = MsgAlpha();
    Rub(*game->Msg, 5);
    EXPECT_FLOAT_EQ(MsgAlpha(), alpha);
}

TEST_F(Invitation, TheEnvelopeSlidesInTakesPressesAfterTheThirdNextAndItsFirstDragClosesIt) {
    Open();
    ToColouring();
    Rub(*game->Msg, 102);
    Step(1.1);
    // A very short settle, to look at the scene right after the press, before the main card has
    // slid to its place.
    PressNext(0.01);
    EXPECT_FALSE(game->loadingBar->activeSelf());
    EXPECT_EQ(game->GirdCount, 2);
    Step(1.1);
    EXPECT_EQ(game->MainCard->localPosition(), (engine::Vec3{-172, 0, 0}));
    Tap("Envelope_1");
    // One step of a linear slide from -900 to 200 in one second: -900 + 18.33 = -881.67. Half a
    // second on it is near -350, and the tolerance of 20 there covers a step either way.
    EXPECT_NEAR(game->InvolpObj->localPosition().x, -900 + 1100.0 / 60, 1e-2);  // linear
    Step(0.5);
    EXPECT_NEAR(game->InvolpObj->localPosition().x, -350, 20);
    Step(0.6);
    EXPECT_NEAR(game->InvolpObj->localPosition().x, 200, 1e-3);
    EXPECT_EQ(game->GlobleInvolpPatrner, 1);
    EXPECT_EQ(GameConstants::involpNo, 1);
    // Before the third Next a drag on the envelope reaches nothing of it.
    Rub(*game->InvolpObj, 3);
    EXPECT_TRUE(game->InvolpObj->activeSelf());
    const int effects = Plays(game->EffectSounds);
    PressNext(1.1);
    EXPECT_FALSE(game->envolpeGrid->activeSelf());
    // The sound may have ended within the 1.1 s settle, so a request already made counts as well
    // as one still playing.
    EXPECT_TRUE(game->CloseTheCard->isPlaying() || !game->CloseTheCard->requests.empty());
    EXPECT_TRUE(game->pressIndication->activeSelf());
    // The third Next keeps the step at 2: it only hides the grid and lets the envelope take the
    // drag that closes it.
    EXPECT_EQ(game->GirdCount, 2);
    Rub(*game->InvolpObj, 4);
    EXPECT_FALSE(game->InvolpObj->activeSelf());
    EXPECT_FALSE(game->pressIndication->activeSelf());
    EXPECT_FALSE(game->Card->activeSelf());
    EXPECT_FALSE(game->Msg->activeSelf());
    EXPECT_TRUE(game->clossInvop->activeSelf());
    // The closed picture follows the envelope chosen earlier, index 1 in both lists.
    EXPECT_EQ(ImageOf(game->clossInvop)->sprite, game->clossInvopImg[1]);
    EXPECT_EQ(Plays(game->EffectSounds), effects + 1);  // once, for the first drag event only
    Step(1);
    EXPECT_EQ(game->MainCard->localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_NEAR(NextScale(), 1.2f, 1e-3);
}

// ToClosing has used three Next presses, so the one after the envelope's drag is the fourth and
// opens the decorations, and the one after the pick is the fifth and completes.
TEST_F(Invitation, TheDecorationScalesInAndTheFifthNextCompletesWithoutAnInterstitial) {
    Open();
    ToClosing();
    Rub(*game->InvolpObj, 2);
    Step(1.1);
    PressNext(1.1);
    EXPECT_EQ(game->GirdCount, 3);
    EXPECT_EQ(game->decoGrid->localPosition().y, 0);
    Tap("Deco_2");
    // Caught one step after the tap, while the scale is still close to its start of 1.5; 0.3 s
    // later it has settled at 1.
    EXPECT_NEAR(game->DecoObj->localScale().x, 1.5f, 0.1f);
    Step(0.3);
    EXPECT_NEAR(game->DecoObj->localScale().x, 1, 1e-3);
    EXPECT_EQ(GameConstants::decoNo, 2);
    Step(0.9);
    const int ads = Requests("ShowInterstitial");
    Tap("NextButton");
    EXPECT_EQ(game->nextcount, 5);
    EXPECT_TRUE(game->FinalParticles->activeSelf());
    EXPECT_TRUE(game->MainCard->GetComponent<engine::Animator>()->enabled());
    EXPECT_EQ(Requests("ShowInterstitial"), ads);
    // Progress is saved about two seconds after the press, not at once: nothing at 1.95 s, stored
    // by 2.05 s. The panel follows within the next half second.
    Step(1.95);
    EXPECT_EQ(Int("isInvitationPlay"), 0);
    Step(0.1);
    EXPECT_EQ(Int("isInvitationPlay"), 1);
    EXPECT_EQ(Int("GameplayCount"), 1);
    EXPECT_EQ(GameConstants::ScenetoLoad, "EventSelection");
    EXPECT_EQ(CountEvent(kComplete), 1);
    EXPECT_FALSE(engine().Find("LevelCompletePanel"));
    Step(0.5);
    EXPECT_TRUE(engine().Find("LevelCompletePanel"));
    EXPECT_FALSE(engine().Find("adsmanager"));
    EXPECT_EQ(GameConstants::HaveToLoadAd, 1);
    game->NextFunction();  // a sixth press only counts
    Step(3);
    EXPECT_EQ(game->nextcount, 6);
    EXPECT_EQ(CountEvent(kComplete), 1);
}

// A row holds the stored count, whether the invitation was completed before, and the count
// expected afterwards. {0, 0, 1} is a first completion raising 0 to 1, {2, 0, 2} shows that a
// higher count stands, and {0, 1, 0} that a replay does not raise even a zero.
struct CountCase {
    int storedBefore;
    int isInvitationPlay;
    int after;
};

TEST_F(Invitation, TheFirstCompletionOpensLevelOneAndNeverLowersTheCount) {
    // A bouquet completed first keeps its 2; a replay changes nothing.
    const CountCase cases[] = {{0, 0, 1}, {2, 0, 2}, {1, 1, 1}, {0, 1, 0}};
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.storedBefore * 10 + c.isInvitationPlay);
        Launch();
        engine::Prefs::SetInt("GameplayCount", c.storedBefore);
        engine::Prefs::SetInt("isInvitationPlay", c.isInvitationPlay);
        Open();
        // Called directly to skip the whole play; the count depends on the two stored values, not
        // on the steps taken.
        game->LoadingScene();
        EXPECT_EQ(Int("GameplayCount"), c.after);
        EXPECT_EQ(Int("isInvitationPlay"), 1);
    }
}

// The layer is a pointer to a member because each case launches anew and gets another controller;
// the table can name the field before any controller exists.
struct CloseCase {
    int step;
    int choice;  // the step's committed choice, -1 none
    engine::Ref<engine::GameObject> invitationCartScript::*layer;
    bool shownAfter;
};

// Steps 0, 2 and 3 each run with and without a committed choice. Step 1 is left out, as colours
// have no preview to close.
TEST_F(Invitation, TheCloseOfAPreviewCommitsTheStepsChoiceAgainOrHidesItsLayer) {
    const CloseCase cases[] = {
        {0, 2, &invitationCartScript::Card, true},      {0, -1, &invitationCartScript::Card, false},
        {2, 1, &invitationCartScript::InvolpObj, true}, {2, -1, &invitationCartScript::InvolpObj, false},
        {3, 0, &invitationCartScript::DecoObj, true},   {3, -1, &invitationCartScript::DecoObj, false},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.step) + " " + std::to_string(c.choice));
        Launch();
        Open();
        engine::GameObject* layer = (game->*c.layer).Get();
        // The layer is switched on by hand, as a preview would leave it, so a hidden layer
        // afterwards is the close's doing.
        layer->SetActive(true);
        game->GirdCount = c.step;
        (c.step == 0 ? GameConstants::IviCard : c.step == 2 ? GameConstants::involpNo : GameConstants::decoNo) = c.choice;
        GameConstants::isLockedClicked = true;
        const int sounds = game->EffectCount;
        game->CloseGridFuntion();
        EXPECT_TRUE(engine::Log::Contains("GirdCount=" + std::to_string(c.step)));
        EXPECT_TRUE(engine::Log::Contains("GameManager.Instance.IviCard="));
        EXPECT_FALSE(GameConstants::isLockedClicked);
        EXPECT_EQ(layer->activeSelf(), c.shownAfter);
        // Restoring a choice runs its selection again and so counts once more; hiding the layer
        // counts nothing.
        EXPECT_EQ(game->EffectCount, sounds + (c.choice >= 0 ? 1 : 0));
    }
}

// A press moves the content by 100 if it has not yet passed its limit. From -1400, still right of
// -1430, it goes to -1500 and the second press does nothing; leftwards it goes from 0 to 100 and
// stops there likewise.
TEST_F(Invitation, ScrollGoesRightFromMinus1430AndLeftUpToZeroEndingOneStepPast) {
    Open();
    Step(1);
    engine::GameObject* content = game->GridsNameContent[0].Get();
    content->SetLocalPosition({-1400, 0, 0});
    Tap("cardGridMoveRight_CardGrid");
    Step(0.6);
    EXPECT_NEAR(content->localPosition().x, -1500, 1e-3);
    Tap("cardGridMoveRight_CardGrid");
    Step(0.6);
    EXPECT_NEAR(content->localPosition().x, -1500, 1e-3);
    content->SetLocalPosition({0, 0, 0});
    Tap("cardGridMoveLeft_CardGrid");
    Step(0.6);
    Tap("cardGridMoveLeft_CardGrid");
    Step(0.6);
    EXPECT_NEAR(content->localPosition().x, 100, 1e-3);
    // A step that has no grid is logged instead of being used as an index.
    game->GirdCount = 7;
    game->cardGridMoveRight();
    EXPECT_TRUE(engine::Log::Contains("step 7 has no scrolled content", engine::LogLevel::Error));
}

// The lists hold eight entries, 0 to 7, so these numbers fall just outside or well beyond them.
// Each selection must log its own message and leave its layer hidden.
TEST_F(Invitation, BadNumbersAreLoggedAndChangeNothing) {
    Open();
    Step(1);
    game->CardSelection(8);
    game->ShowMasg(-1);
    game->envolpeFunction(9);
    game->DecorationObj(20);
    EXPECT_FALSE(game->Card->activeSelf());
    EXPECT_FALSE(game->Msg->activeSelf());
    EXPECT_FALSE(game->InvolpObj->activeSelf());
    EXPECT_FALSE(game->DecoObj->activeSelf());
    for (const char* what : {"has no card 8", "has no colour -1", "has no envelope 9", "has no decoration 20"})
        EXPECT_TRUE(engine::Log::Contains(what, engine::LogLevel::Error)) << what;
    game->InvolpObj->SetActive(true);
    // An envelope number without a closed picture is logged, but the drag still swaps in the
    // closed envelope.
    game->GlobleInvolpPatrner = 12;
    game->OnInvolpDrag();
    EXPECT_TRUE(engine::Log::Contains("no closed envelope 12", engine::LogLevel::Error));
    EXPECT_TRUE(game->clossInvop->activeSelf());
    // With no Checker camera, the brush goes to the screen point.
    Checker::instance->cam = nullptr;
    GameConstants::IviCard = 0;
    // The colour step is built by hand: the step number, a visible message and a raycast target,
    // without which the drag would never reach the message.
    game->GirdCount = 1;
    game->Msg->SetActive(true);
    ImageOf(game->Msg)->raycastTarget = true;
    Rub(*game->Msg, 1, false);
    EXPECT_TRUE(engine::Log::Contains("no Checker camera", engine::LogLevel::Error));
    EXPECT_NEAR(game->pan->position().x, engine::Input::mousePosition().x, 1e-3);
}

// The quit is reported and the statics are set as soon as the player confirms; the hub is the
// current scene one frame later.
TEST_F(Invitation, BackReportsTheQuitAndLoadsTheHub) {
    Open();
    Tap("ExitBtn");
    Tap("BackYesBtn");
    EXPECT_EQ(GameConstants::AdCheck, 1);
    EXPECT_EQ(GameConstants::MiniGameScene, 1);
    EXPECT_EQ(CountEvent(R"(Velcrest {"MainSelection":{"InvitationEvent":"LevelQuit"}})"), 1);
    Frames(1);
    EXPECT_EQ(Scene(), "EventSelection");
}

TEST_F(Invitation, EveryItemHasItsPictureAndTickAndEveryLockNameIsUnique) {
    Open();
    for (auto* list : {&game->cardsTicks, &game->ColorTicks, &game->envolpeTicks, &game->DecoTicks})
        EXPECT_EQ(list->size(), 8u);
    for (size_t n : {game->cardshap.size(), game->msgColor.size(), game->panImages.size(), game->EnvolpImages.size(),
                     game->EnvolpImagesUp.size(), game->clossInvopImg.size(), game->decosprites.size()})
        EXPECT_EQ(n, 8u);
    std::set<std::string> names;
    int locks = 0;
    // Passing true takes in inactive objects too, which is needed because the later steps' grids
    // are not all showing when the scene opens.
    for (auto* lock : engine().FindObjectsOfType<LevelLockScript>(true)) {
        ++locks;
        names.insert(lock->gameObject()->name);
    }
    EXPECT_EQ(locks, 12);
    // As many names as locks means no duplicates. A lock's name is its Prefs key, so two locks
    // sharing one would be bought together.
    EXPECT_EQ(names.size(), 12u);
}

}  // namespace
}  // namespace game::testing
