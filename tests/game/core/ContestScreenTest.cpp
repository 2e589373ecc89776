/*
 * Plays the contest screen through ContestFixture and checks what it then shows: item points and
 * order, background zoom, side switches, the total, the unlock panel, the profile picture, the
 * counters and each event's dresses. A test taps buttons or calls the screen directly, moves the
 * engine's clock on, and reads the scene objects and the shared GameConstants. Stored keys and
 * constants that must hold while the scene loads are set in the fixture's callback, which runs
 * after the constants are reinitialised and before the scene is built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "ContestFixture.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "game/core/ContentMovement.h"

namespace game::testing {
namespace {

using D = myDress;

// Tags, GivenImagePoints and pointsText run in parallel: index j in each belongs to the same item.
// The draws are random, so three seeds are tried.
TEST(ContestScreen, EveryItemIsDrawnWithinItsTierAndLabelled) {
    struct Tier {
        int min, max;  // half-open
    };
    // The ranges are written out as numbers rather than read from GameConstants, so a changed
    // constant fails here. The keys are the tag strings as the grids hold them, "Primium"
    // included.
    const std::map<std::string, Tier> tiers{{"Common", {1000, 3000}}, {"Hot", {4000, 7000}}, {"Primium", {8000, 15000}}};
    for (uint64_t seed : {1u, 2u, 3u}) {
        ContestFixture f(seed);
        int items = 0;
        for (const Grids& grid : f.screen().AllGridBtns) {
            ASSERT_GE(grid.Tags.size(), 8u) << grid.GridName;
            ASSERT_LE(grid.Tags.size(), 16u) << grid.GridName;
            for (size_t j = 0; j < grid.Tags.size(); ++j, ++items) {
                auto tier = tiers.find(grid.Tags[j]);
                ASSERT_NE(tier, tiers.end()) << grid.GridName << " " << grid.Tags[j];
                int p = grid.GivenImagePoints[j];
                EXPECT_GE(p, tier->second.min);
                EXPECT_LT(p, tier->second.max);
                EXPECT_EQ(grid.pointsText[j]->text, std::to_string(p));
            }
        }
        // Guards against the loops passing because there was nothing to look at.
        EXPECT_GT(items, 200);
    }
}

TEST(ContestScreen, AnUnknownTagKeepsItsPointsAndScoresThem) {
    ContestFixture f;
    Grids& grid = f.Grid(D::Glove);
    // Items count from 1 and the lists from 0, so index 1 is the item 2 tapped below. "Rare" has
    // no range to draw from, so SetTagPoints must leave the 1234 alone.
    grid.Tags[1] = "Rare";
    grid.GivenImagePoints[1] = 1234;
    f.screen().SetTagPoints();
    EXPECT_EQ(grid.GivenImagePoints[1], 1234);
    f.TapItem(D::Glove, 2);
    EXPECT_EQ(f.Score(), 1234);
    EXPECT_EQ(f.screen().pointClass.lasttag[size_t(Slot(D::Glove))], "");
}

// A button keeps its name when it is moved, so the name at each child index tells which item was
// dealt there.
TEST(ContestScreen, TheShuffleKeepsTheFirstTwoItemsOfEveryGrid) {
    ContestFixture f;
    int moved = 0;
    for (const ContestCategory& c : ContestCategories()) {
        engine::GameObject* items = f.Grid(c.slot).SubScroller->Find("Items");
        ASSERT_TRUE(items);
        ASSERT_EQ(items->childCount(), int(c.tiers.size()));
        EXPECT_EQ(items->GetChild(0)->name, f.ItemName(c.slot, 1));
        EXPECT_EQ(items->GetChild(1)->name, f.ItemName(c.slot, 2));
        // Counts places whose item is not the one numbered for them. One grid may happen to keep
        // its order, so only the sum over all grids has to be above zero.
        for (int i = 0; i < items->childCount(); ++i) moved += items->GetChild(i)->name != f.ItemName(c.slot, i + 1);
    }
    EXPECT_GT(moved, 0);
    // The grid lays the buttons out by their new order: rows top down, left to right.
    f.OpenCategory(D::Hair);
    engine::GameObject* items = f.Grid(D::Hair).SubScroller->Find("Items");
    for (int i = 1; i < items->childCount(); ++i) {
        // Local y grows upwards, so a greater y is a higher row. Neighbours must either step down
        // a row or share the same y and go right.
        engine::Vec3 a = items->GetChild(i - 1)->localPosition(), b = items->GetChild(i)->localPosition();
        EXPECT_TRUE(a.y > b.y || (a.y == b.y && a.x < b.x)) << i;
    }
}

// Three scenes live side by side. Each holds its own drawn points, so they can be compared
// although GameConstants is shared and was reinitialised for each fixture.
TEST(ContestScreen, TheSameSeedDealsTheSameMatch) {
    ContestFixture a(5), b(5), c(6);
    EXPECT_EQ(a.Grid(D::Crown).GivenImagePoints, b.Grid(D::Crown).GivenImagePoints);
    EXPECT_NE(a.Grid(D::Crown).GivenImagePoints, c.Grid(D::Crown).GivenImagePoints);
}

// The animator sits on the layer object of the Bg category.
engine::Animator& BgAnimator(ContestFixture& f) {
    return *f.Family(D::Bg).gameObject()->GetComponent<engine::Animator>();
}

// The background zooms in for the head categories and out for the rest, and only plays when
// that changes: a replay would start its state over.
TEST(ContestScreen, TheBackgroundZoomsOnlyWhenTheKindOfCategoryChanges) {
    // `replayed` tells whether opening this category starts the background's state over, as
    // opposed to leaving it running.
    struct Open {
        D slot;
        const char* state;
        bool replayed;
    };
    // The order of the rows matters, since each expectation depends on the row before. Eye after
    // Crown replays nothing, while Eye after Skin turns from zoomed out to zoomed in and does.
    const Open opens[] = {
        {D::Blush, "BgZoom", true},     {D::Lips, "BgZoom", false},    {D::Hair, "BgZoom", false},
        {D::Nacklace, "BgZoom", false}, {D::Earing, "BgZoom", false},  {D::Crown, "BgZoom", false},
        {D::Eye, "BgZoom", false},      {D::Skin, "BgZoomOut", true},  {D::Skin, "BgZoomOut", false},
        {D::Eye, "BgZoom", true},       {D::Shoes, "BgZoomOut", true}, {D::Bg, "BgZoomOut", false},
    };
    ContestFixture f;
    f.OpenCategory(D::Skin);  // the make-up side opens on the skin
    f.Step(1);
    for (const Open& o : opens) {
        SCOPED_TRACE(f.NameOf(o.slot));
        bool makeUp = ContestCategoryOf(Slot(o.slot)).makeUp;
        // Called directly instead of tapped, so the rows can jump between make-up and dress-up
        // categories without waiting for the sides to switch.
        makeUp ? f.screen().MainSelectionButtonMakeup(Slot(o.slot))
               : f.screen().MainSelectionButtonDressup(Slot(o.slot));
        f.engine.Step();
        EXPECT_EQ(BgAnimator(f).currentState(), o.state);
        // Every row ends with a 1 s step, so a state left running is well past 0.1 by now. Only a
        // replay on this step gives a smaller time.
        EXPECT_EQ(BgAnimator(f).stateTime() < 0.1, o.replayed);
        // The flag holds the current zoom, true while zoomed in, and is what a later match starts
        // from.
        EXPECT_EQ(GameConstants::isAfterHairs, std::string(o.state) == "BgZoom");
        f.Step(1);
    }
}

// The callback sets the flag after the constants are reinitialised, so the scene loads as if the
// last match had ended zoomed in.
TEST(ContestScreen, TheZoomStateOfTheLastMatchCarriesOver) {
    ContestFixture f(7, [] { GameConstants::isAfterHairs = true; });
    // The first category of the match is the main dress: out it zooms, once.
    EXPECT_FALSE(GameConstants::isAfterHairs);
    EXPECT_EQ(BgAnimator(f).currentState(), "BgZoomOut");
}

// The selected category changes with the tap, but the canvases swap about a second later. The
// checks at 0.95 s and 1.05 s bracket that moment.
TEST(ContestScreen, SwitchingSidesTakesASecondAndOpensItsFirstCategory) {
    ContestFixture f;
    UIControler& ui = f.screen();
    f.Tap("MakeUpBtn");
    EXPECT_EQ(GameConstants::SelectedState, Slot(D::Skin));
    // Off from the tap until the canvases swap, then on again for the make-up side.
    EXPECT_FALSE(GameConstants::isToGiveNumber);
    f.Step(0.95);
    EXPECT_TRUE(ui.CanvasDressUpMainCanvse->activeSelf());
    EXPECT_FALSE(ui.CanvasMakeUpMainCanvse->activeSelf());
    EXPECT_FALSE(GameConstants::isToGiveNumber);
    f.Step(0.1);
    EXPECT_FALSE(ui.CanvasDressUpMainCanvse->activeSelf());
    EXPECT_TRUE(ui.CanvasMakeUpMainCanvse->activeSelf());
    EXPECT_TRUE(ui.submitBtn->activeSelf());
    EXPECT_TRUE(GameConstants::isToGiveNumber);
    EXPECT_TRUE(f.gameManager().Makeupcheck);

    f.Tap("DressUpBtn");
    // The way back selects the event's main dress, which SceneSeq holds, whatever was open before.
    EXPECT_EQ(GameConstants::SelectedState, GameConstants::SceneSeq);
    EXPECT_FALSE(GameConstants::isToGiveNumber);
    f.Step(0.95);
    EXPECT_TRUE(ui.CanvasMakeUpMainCanvse->activeSelf());
    f.Step(0.1);
    EXPECT_TRUE(ui.CanvasDressUpMainCanvse->activeSelf());
    EXPECT_FALSE(ui.CanvasMakeUpMainCanvse->activeSelf());
    EXPECT_FALSE(f.gameManager().Makeupcheck);
    f.Step(2);
    EXPECT_FALSE(GameConstants::isToGiveNumber);  // this way back starts no score flights
}

TEST(ContestScreen, ReopeningTheDressUpSideReappliesTheOpenCategoryAsANewPress) {
    ContestFixture f;
    f.TapItem(D::LongDress, 2);
    int voices = f.VoiceLines();
    // The dress-up side is already showing, so this tap switches nothing and only applies the open
    // category again.
    f.Tap("DressUpBtn");
    // The score is still the points of one item: applying the same dress again replaces its share
    // and does not add to it.
    EXPECT_EQ(f.Score(), float(f.Points(D::LongDress, 2)));
    EXPECT_EQ(f.VoiceLines(), voices + 1);
    EXPECT_EQ(f.Family(D::LongDress).lastBtnCliked, "DressUpBtn");
}

TEST(ContestScreen, TheTotalShowsAtOnceWithNoEffects) {
    ContestFixture f;
    f.OpenCategory(D::Bangel);
    f.Tap(f.ItemName(D::Bangel, 2));
    // The text starts with a space. Tap runs a single engine step, so the total must be there
    // without any count-up.
    EXPECT_EQ(f.ScoreText(), " " + std::to_string(f.Points(D::Bangel, 2)));
    auto* pop = f.screen().TotalScore->gameObject()->GetComponent<engine::Animator>();
    EXPECT_TRUE(pop->isActiveAndEnabled());
    EXPECT_EQ(pop->currentState(), "ScorePop");
    EXPECT_TRUE(f.wardrobe().scoreParticle->requests.empty());
    DressUpManager& m = f.wardrobe();
    // The list holds the addresses of the manager's references, hence the double dereference
    // below.
    for (auto* effect :
         {&m.DressParticle, &m.shurgParticle, &m.BagParticle, &m.ShoesParticles, &m.BangelAndMehndiParticles,
          &m.MakeUpParticle, &m.EaringParticle, &m.BindiAndMathaPatiParticle})
        EXPECT_FALSE((*effect)->activeSelf()) << (*effect)->name;
    // Find on an object also reaches inactive children, unlike the engine's Find; the label is
    // expected to be hidden here.
    EXPECT_FALSE(f.screen().KeyGenraterOnPointsBar->Find("ScoreLabel")->activeSelf());
    // Exactly the tier's effect shows, its label in the tier's colour.
    const std::string& tag = f.Grid(D::Bangel).Tags[1];
    // Index 1 is item 2. A tag equals at most one of these three names, so at most one effect may
    // be active.
    EXPECT_EQ(m.commonScoreParticle->activeSelf(), tag == "Common");
    EXPECT_EQ(m.HotScoreParticle->activeSelf(), tag == "Hot");
    EXPECT_EQ(m.PremiumScoreParticle->activeSelf(), tag == "Primium");
}

TEST(ContestScreen, TheUnlockPanelShowsTheLockedItem) {
    ContestFixture f;
    f.PreviewLocked(D::Frock, 4);
    UIControler& ui = f.screen();
    EXPECT_TRUE(ui.ItemsUnlockPanleOnCoins->activeSelf());
    EXPECT_FALSE(ui.submitBtn->activeSelf());
    // Points takes the item number and Tags the index, so item 4 is Tags[3] further down. The coin
    // and the video variant of the panel must show the same number.
    std::string points = std::to_string(f.Points(D::Frock, 4));
    EXPECT_EQ(ui.TotalPointsOnUnlockGridCoins->text, points);
    EXPECT_EQ(ui.TotalPointsOnUnlockGridVideoMakeUp->text, points);
    auto* picture = ui.TargetOnUnlockGridCoins->GetComponent<engine::Image>();
    EXPECT_EQ(picture->sprite.name, "frock_04");
    EXPECT_EQ(ui.TargetOnUnlockGridCoins->transform.sizeDelta, (engine::Vec2{120, 140}));
    const std::string& tag = f.Grid(D::Frock).Tags[3];
    EXPECT_EQ(ui.TagOnUnlockGridCoins->GetComponent<engine::Image>()->sprite.name, tag == "Hot" ? "ui/tag_hot"
                                                                                   : tag == "Primium"
                                                                                       ? "ui/tag_primium"
                                                                                       : "ui/tag_common");
}

// `picTrue` and `picNo` are stored before the scene loads, `shown` is the sprite expected, and
// `logged` tells whether an error naming "PicNo" must appear.
struct PhotoCase {
    int picTrue, picNo;
    const char* shown;
    bool logged;
};

// The number counts only when PicTrue is 1: with 0 or 2 the first picture shows and no error is
// logged. With 1, numbers up to 16 show their picture, while 0 and 17 fall back to the first and
// log an error.
TEST(ContestScreen, TheProfilePictureFallsBackToTheFirst) {
    for (PhotoCase c : {PhotoCase{0, 3, "profile/pic_1", false}, PhotoCase{1, 3, "profile/pic_3", false},
                        PhotoCase{1, 6, "profile/pic_6", false}, PhotoCase{1, 0, "profile/pic_1", true},
                        PhotoCase{1, 7, "profile/pic_7", false}, PhotoCase{1, 16, "profile/pic_16", false},
                        PhotoCase{1, 17, "profile/pic_1", true}, PhotoCase{2, 4, "profile/pic_1", false}}) {
        SCOPED_TRACE(::testing::Message() << c.picTrue << "/" << c.picNo);
        // Capture starts before the fixture because the picture is chosen during loading. It
        // starts anew for each case, so the error of {1, 0} does not count for {1, 7}.
        engine::Log::StartCapture();
        ContestFixture f(7, [&] {
            engine::Prefs::SetInt("PicTrue", c.picTrue);
            engine::Prefs::SetInt("PicNo", c.picNo);
        });
        EXPECT_EQ(f.screen().ProfilePic->GetComponent<engine::Image>()->sprite.name, c.shown);
        EXPECT_EQ(engine::Log::Contains("\"PicNo\"", engine::LogLevel::Error), c.logged);
    }
}

TEST(ContestScreen, TheCountersAndNameComeFromTheStore) {
    ContestFixture f(7, [] {
        engine::Prefs::SetInt("TotalCoins", 7);
        engine::Prefs::SetString("MyId", "Player_1");
        engine::Prefs::SetInt("KeyCounts", 3);
    });
    // The coin counter is padded to two digits, so 7 reads "07" while 1250 below stays as it is.
    EXPECT_EQ(f.screen().CoinsAre->text, "07");
    EXPECT_EQ(f.screen().MyId->text, "Player_1");
    // Loading the scene sets the stored key count back to zero.
    EXPECT_EQ(engine::Prefs::GetInt("KeyCounts"), 0);
    engine::Prefs::SetInt("TotalCoins", 1250);
    // A changed store does not reach the label by itself; this call rereads it.
    f.screen().ShowHeartDetectionAnim();
    EXPECT_EQ(f.screen().CoinsAre->text, "1250");
}

// `sceneSeq` is the slot number of the category that opens first, and `shown` lists the main
// dresses whose buttons are visible.
struct EventCase {
    int event;
    int sceneSeq;
    std::vector<D> shown;
};

TEST(ContestScreen, EachContestEventShowsItsMainDresses) {
    // The slot does not follow from the event number: event 2 opens slot 19 and event 3 opens slot
    // 2. Event 3 is also the one with two main dresses.
    const EventCase cases[] = {
        {0, 0, {D::LongDress}}, {1, 1, {D::Frock}}, {2, 19, {D::ShortFrock}}, {3, 2, {D::Suit, D::Skirt}}};
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.event);
        ContestFixture f(7, [&] { GameConstants::UpDateEventNo = c.event; });
        EXPECT_EQ(GameConstants::SceneSeq, c.sceneSeq);
        EXPECT_EQ(GameConstants::SelectedState, c.sceneSeq);
        for (D slot : {D::LongDress, D::Frock, D::ShortFrock, D::Suit, D::Skirt})
            EXPECT_EQ(f.Grid(slot).MainGridGlowBtn->activeSelf(), std::count(c.shown.begin(), c.shown.end(), slot) == 1)
                << f.NameOf(slot);
        // Shoes are not a main dress, so their button shows in every event.
        EXPECT_EQ(f.Grid(D::Shoes).MainGridGlowBtn->activeSelf(), true);
        EXPECT_TRUE(f.Grid(static_cast<D>(c.sceneSeq)).SubScroller->activeSelf());
    }
}

TEST(ContestScreen, TheDressUpContentHasAPlaceOfItsOwnForTheSuitEvent) {
    // The other events' layout is sampled by event 0, whose content rests at y = 0; the suit
    // event's rests at 40. The move must have ended within 0.6 s, as the comparison is exact.
    for (auto [event, y] : {std::pair{0, 0.0f}, std::pair{3, 40.0f}}) {
        ContestFixture f(7, [&] { GameConstants::UpDateEventNo = event; });
        f.screen().DressUpScroller->GetComponent<DressUpContentMovementScript>()->MoveContent();
        f.Step(0.6);
        EXPECT_EQ(f.screen().DressGridContent->localPosition().y, y) << event;
    }
}

}  // namespace
}  // namespace game::testing
