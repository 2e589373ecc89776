// The contest scene's audience comments, item dragging, and the opponent's outfit bounds.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "ResultsFixture.h"
#include "engine/Engine.h"
#include "engine/SceneBuilder.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "game/core/ContestPanels.h"
#include "game/core/DragItems.h"
#include "game/core/DressUp.h"

namespace game::testing {
namespace {

// Opponent outfits drawn per test: enough that a range one wider at either end shows.
constexpr int kVisits = 10000;

// Counts direct children only; the comparison adds 1 for each matching name.
int Bubbles(engine::GameObject& area) {
    int n = 0;
    for (int i = 0; i < area.childCount(); ++i) n += area.GetChild(i)->name == "PlayerComment";
    return n;
}

TEST(AudienceComments, TheFirstComesAfterFourSecondsWhileTheClockShowsTimeThenEverySixteen) {
    // Start value of the clock and the seconds until the first comment. With time on the clock
    // that is 4 s; at 0:00 it comes after 0.1 s.
    struct Case {
        int minute, second;
        double first;
    } const cases[] = {{2, 0, 4}, {0, 5, 4}, {0, 0, 0.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.minute << ":" << c.second);
        ResultsFixture f(7);
        auto* scene = f.engine.FindObjectOfType<CommentsGeneratorOnStart>();
        ASSERT_TRUE(scene);
        GameManager& gm = f.gameManager();
        // Left running, the clock would count down during the 30 seconds and more of each case,
        // and 0:05 would turn into the 0:00 case.
        gm.StopAllCoroutines();  // the clock stands where the case puts it
        gm.minute = c.minute;
        gm.second = c.second;
        // A separate area next to the scene's own, so that bubbles from the scene's generator are
        // not counted.
        engine::GameObject* area = f.engine.CreateObject("Audience", scene->gameObject()->parent());
        auto& gen = area->AddComponent<CommentsGeneratorOnStart>();
        // The areas are handed over before the first step, which runs the new component's start.
        gen.PlayerCommentsArea = scene->PlayerCommentsArea;
        gen.OponentCommentsArea = scene->OponentCommentsArea;
        engine::Log::TakeCaptured();
        f.engine.Step();  // its start
        EXPECT_EQ(f.LogLinesWith("in Start Function"), 1);
        // Each later comment comes 16.1 s after the one before, sixteen seconds plus the 0.1 s
        // lead. A first at 4 s gives 4, 20.1 and 36.2.
        const double at[] = {c.first, c.first + 16.1, c.first + 32.2};
        // The single step above has already used one frame of a sixtieth of a second.
        double now = 1.0 / 60;
        for (int n = 0; n < 3; ++n) {
            // Stops 0.05 s short of the comment, then steps 0.1 s across it: for the first one, no
            // bubble at 3.95 s and one at 4.05 s.
            f.Step(at[n] - 0.05 - now);
            EXPECT_EQ(Bubbles(*area), 0) << "before comment " << n + 1 << " (each earlier one has risen and gone)";
            f.Step(0.1);
            now = at[n] + 0.05;
            EXPECT_EQ(Bubbles(*area), 1) << "after comment " << n + 1;
            EXPECT_TRUE(area->GetChild(0)->GetChild(0)) << "each bubble carries its emoji";
        }
    }
}

TEST(AudienceComments, ABubbleShowsItsEmojiAtTheLowerLineAndHidesItAtTheUpperOne) {
    ResultsFixture f(7);
    auto* comments = f.engine.FindObjectOfType<CommentsGeneratorOnStart>();
    ASSERT_TRUE(comments);
    comments->ShowComments();
    // A new bubble is added last, so the last child is the one just made.
    engine::GameObject* bubble = comments->gameObject()->GetChild(comments->gameObject()->childCount() - 1);
    ASSERT_EQ(bubble->name, "PlayerComment");
    engine::GameObject* emoji = bubble->GetChild(0);
    ASSERT_TRUE(emoji);
    // Two samples inside the visible stretch and one on either side. The bubble's height goes into
    // the failure message because the emoji follows the height, not a timer.
    struct Sample {
        double after;  // seconds since the bubble appeared
        bool shown;
    } const samples[] = {{0.5, false}, {2.0, true}, {3.3, true}, {5.0, false}};
    double now = 0;
    for (const Sample& at : samples) {
        // Steps only the difference, so that the times add up from the bubble's appearance.
        f.Step(at.after - now);
        now = at.after;
        EXPECT_EQ(emoji->activeSelf(), at.shown) << at.after << " s, bubble at y " << bubble->localPosition().y;
    }
}

TEST(LooseItemDrag, ADroppedItemSettlesSixUnitsRightOfItsStartUnlessItStaysWhereDropped) {
    for (bool staysWhereDropped : {false, true}) {
        SCOPED_TRACE(staysWhereDropped);
        engine::Log::SetEcho(false);
        // A bare engine with a camera and one item is enough. The camera turns pointer positions
        // into world positions, and the collider gives the pointer something to hit.
        engine::Engine e(engine::EngineOptions{.seed = 1});
        engine::SceneBuilder s{e};
        s.Camera();
        engine::GameObject* item = s.Object("Ring", nullptr, {2, -1, 0});
        item->AddComponent<engine::BoxCollider2D>(engine::Vec2{1, 1});
        auto& drag = item->AddComponent<DragItems>();
        drag.IsTriger = staysWhereDropped;
        e.Step();
        const engine::Vec3 start = item->position();
        auto& ev = e.events();
        const engine::Vec2 at = ev.ScreenPositionOf(*item), to = at + engine::Vec2{240, -160};
        const engine::Camera* cam = engine::Camera::main();
        // The expected move in world units. Subtracting two converted points cancels the camera's
        // own position.
        const engine::Vec3 moved = cam->ScreenToWorldPoint({to.x, to.y, 0}) - cam->ScreenToWorldPoint({at.x, at.y, 0});
        // Hidden beforehand, so that a visible cursor after the drop proves the release restored
        // it.
        engine::Input::SetCursorVisible(false);
        // Press, move and release are all handled within the one step below.
        ev.QueuePointerDown(at);
        ev.QueuePointerMove(to);
        ev.QueuePointerUp(to);
        e.Step();
        EXPECT_TRUE(engine::Input::cursorVisible());
        e.RunFor(1.1);
        // The item starts at x 2, y -1, so it settles at x 8, y -1. With IsTriger set it keeps the
        // full pointer move instead.
        const engine::Vec3 want = staysWhereDropped ? start + moved : engine::Vec3{start.x + 6, start.y, start.z};
        EXPECT_NEAR(item->position().x, want.x, 1e-3);
        EXPECT_NEAR(item->position().y, want.y, 1e-3);
    }
}

TEST(DressItemDrag, TheDraggedItemGoesUnderTheDressingRootAndTheGridStepsAside) {
    ResultsFixture f(7);
    engine::GameObject* grid = f.screen().DressItem->parent();
    auto* gridAnim = grid->GetComponent<engine::Animator>();
    ASSERT_TRUE(gridAnim && grid->activeInHierarchy());
    engine::GameObject* item = f.engine.CreateObject("DraggedVeil", f.screen().CanvasDressUpMainCanvse.Get());
    auto& drag = item->AddComponent<DragScript>();
    // Lets the new script start before its handlers are called by hand.
    f.engine.Step();
    EXPECT_FALSE(drag.isMouseDown);
    int downs = 0, ups = 0;
    drag.ActionDownEvent = [&] { ++downs; };
    drag.ActionUpEvent = [&] { ++ups; };

    drag.OnMouseDown();
    // The item was created under the main canvas; the press itself moves it to the dressing root.
    EXPECT_EQ(item->parent(), f.gameManager().DressUpObj.Get());
    EXPECT_TRUE(drag.isMouseDown);
    // The press sends the grid away and the release below brings it back, so the two states must
    // come in this order.
    EXPECT_EQ(gridAnim->currentState(), "MainGridBack");
    drag.OnMouseDrag();
    engine::Input::SetCursorVisible(false);
    drag.OnMouseUp();
    EXPECT_FALSE(drag.isMouseDown);
    EXPECT_EQ(gridAnim->currentState(), "MainGridAnim");
    EXPECT_TRUE(engine::Input::cursorVisible());
    // One callback per press and one per release; the drag in between fires neither.
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
}

TEST(OpponentOutfit, EverySlotOfTheSceneHasFourShapesToDrawFrom) {
    ResultsFixture f(7);
    OtherChareterData& r = f.results();
    // Both lists are indexed by slot below, so their sizes are settled first.
    ASSERT_EQ(r.OtherCharWareAblesScript.size(), size_t(kSlotCount));
    ASSERT_EQ(r.OtherCharWareAbles.size(), size_t(kSlotCount));
    for (int slot = 0; slot < kSlotCount; ++slot) {
        ASSERT_TRUE(r.OtherCharWareAblesScript[size_t(slot)]) << slot;
        // Four is the least a slot can be drawn from: with three it is skipped, as the test of too
        // few shapes shows.
        EXPECT_GE(r.OtherCharWareAblesScript[size_t(slot)]->TargetChObjectShapesAssign.size(), 4u) << slot;
        EXPECT_TRUE(r.OtherCharWareAbles[size_t(slot)]) << slot;
    }
}

TEST(OpponentOutfit, EachSlotsPointsAreDrawnWithinTheTierOfItsItem) {
    struct Tier {
        const char* tag;
        int min, max;  // half-open
        // Starting at the opposite extremes makes the first draw replace both. The three ranges
        // have gaps between them, so points from the wrong tier cannot pass.
        int lowest = INT_MAX, highest = INT_MIN;
    } tiers[] = {{"Common", 1000, 3000}, {"Hot", 4000, 7000}, {"Primium", 8000, 15000}};
    ResultsFixture f(7);
    OtherChareterData& r = f.results();
    f.screen().SubmittingPanel->SetActive(true);
    // Every item of a slot in one tier, the slots taking the tiers in turn.
    auto tierOf = [&](int slot) -> Tier& { return tiers[slot % 3]; };
    // Which item a slot draws is random; giving all its items one tag makes the tier known in
    // advance.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        std::vector<std::string>& tags = f.screen().AllGridBtns[size_t(slot)].Tags;
        std::fill(tags.begin(), tags.end(), tierOf(slot).tag);
    }
    Points& p = *f.gameManager().PointsGetClass();
    for (int visit = 0; visit < kVisits; ++visit) {
        r.SetCharImages();
        for (int slot = 0; slot < kSlotCount; ++slot) {
            Tier& t = tierOf(slot);
            const float points = p.OponentlastPoints[size_t(slot)];
            // The points are stored as float but must be whole numbers.
            ASSERT_EQ(points, float(int(points))) << slot;
            ASSERT_GE(points, t.min) << slot;
            ASSERT_LT(points, t.max) << slot;
            t.lowest = std::min(t.lowest, int(points));
            t.highest = std::max(t.highest, int(points));
        }
    }
    for (const Tier& t : tiers) {
        SCOPED_TRACE(t.tag);
        // The extremes must come within one hundredth of the range: for Common, 2000 wide, the
        // lowest must be below 1020 and the highest at least 2980.
        EXPECT_LT(t.lowest, t.min + (t.max - t.min) / 100);  // the whole range is drawn from
        EXPECT_GE(t.highest, t.max - (t.max - t.min) / 100);
    }
}

TEST(OpponentOutfit, ASlotWithTooFewShapesKeepsItsLookAndPointsAndSaysSo) {
    // No shapes, one, and three, the largest number that is still too few.
    for (size_t shapes : {0u, 1u, 3u}) {
        SCOPED_TRACE(shapes);
        ResultsFixture f(7);
        OtherChareterData& r = f.results();
        f.screen().SubmittingPanel->SetActive(true);
        const int slot = Slot(myDress::Bag);
        r.OtherCharWareAblesScript[size_t(slot)]->TargetChObjectShapesAssign.resize(shapes);
        auto picture = [&](int s) {
            return r.OtherCharWareAbles[size_t(s)]->GetComponent<engine::Image>()->sprite.name;
        };
        // The slot before is watched as well, to show that the skipped slot does not stop the
        // drawing of the others.
        const std::string before = picture(slot), neighbour = picture(slot - 1);
        Points& p = *f.gameManager().PointsGetClass();
        // 123 lies below every tier, so a draw could not produce it by chance.
        p.OponentlastPoints[size_t(slot)] = 123;
        engine::Log::TakeCaptured();
        r.SetCharImages();
        EXPECT_EQ(picture(slot), before);
        EXPECT_EQ(p.OponentlastPoints[size_t(slot)], 123);
        EXPECT_NE(picture(slot - 1), neighbour) << "the other slots are dressed";
        EXPECT_TRUE(
            engine::Log::Contains(fmt::format("Opponent slot {} has {} shapes", slot, shapes), engine::LogLevel::Error));
    }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Puts the points of all grids in one list in a fixed order, so two lists are equal only if
// nothing was drawn anew.
std::vector<int> DrawnPoints(ResultsFixture& f) {
    std::vector<int> all;
    for (const Grids& g : f.screen().AllGridBtns) all.insert(all.end(), g.GivenImagePoints.begin(), g.GivenImagePoints.end());
    return all;
}

TEST(EventDescription, TheInfoButtonSlowsTheMatchUntilLetsStyleAndItsLateSetUpRedrawsNothing) {
    ResultsFixture f(7);
    GameManager& gm = f.gameManager();
    // Wearing an item first puts the dressing under way, which the late set-up has to respect.
    f.TapItem(myDress(GameConstants::SceneSeq), 1);
    const std::vector<int> drawn = DrawnPoints(f);
    const float score = f.screen().PointsBarValue;
    f.Tap("EventInfoBtn");
    ASSERT_TRUE(f.screen().DescriptionPanel->activeSelf());
    f.Step(2.6);  // the opening chain: five steps of half a second
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.01f);
    // Read only after the opening chain, when time already runs at a hundredth of its speed.
    const int second = gm.second, minute = gm.minute;
    f.Step(10);  // a tenth of a game second
    EXPECT_EQ(gm.second, second);
    EXPECT_EQ(gm.minute, minute);
    f.Tap("LetsStyleBtn");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    f.Step(1.1);
    EXPECT_FALSE(f.screen().DescriptionPanel->activeSelf());
    // The first opening asked for a set-up 5 s later: with the dressing under way it is let pass.
    engine::Log::TakeCaptured();
    // With the 1.1 s above, 5.6 s have passed at full speed, enough for the 5 s wait to end.
    f.Step(4.5);
    EXPECT_GE(f.LogLinesWith("already under way"), 1);
    EXPECT_EQ(DrawnPoints(f), drawn);
    EXPECT_FLOAT_EQ(f.screen().PointsBarValue, score);
}

TEST(BrideEntrance, ItsStartHookAfterTheVersusCloseLeavesTheMatchAsSetUp) {
    // The intro has to play, because closing it is what leads to the set-up and the bride's
    // entrance.
    ResultsFixture f(7, {}, {}, /*playIntro=*/true);
    f.SkipVersusIntro();
    f.Step(0.1);  // set up, the bride shown: her entrance is under way
    const std::vector<int> drawn = DrawnPoints(f);
    engine::Log::TakeCaptured();
    f.Step(1);
    // The entrance's start hook asks for the set-up once, and that request is turned away.
    EXPECT_EQ(f.LogLinesWith("already under way"), 1);
    EXPECT_EQ(DrawnPoints(f), drawn);
}

TEST(BackPanel, TheBackKeyAsksAndStayCloses) {
    ResultsFixture f(7);
    f.engine.events().QueueBackKey();
    f.engine.Step();
    ASSERT_TRUE(f.screen().BackPanel->activeSelf());
    f.Tap("BackPanelStayBtn");
    EXPECT_FALSE(f.screen().BackPanel->activeSelf());
    // Staying closes the panel only; the contest scene remains.
    EXPECT_EQ(f.engine.scenes().activeSceneName(), std::string(kContestSceneName));
}

TEST(ScenePropDrag, TheBouquetSpringsBackAndTheVeilJoinsTheBride) {
    ResultsFixture f(7);
    auto& ev = f.engine.events();
    engine::GameObject* bouquet = f.engine.Find("DragBouquet");
    engine::GameObject* veil = f.engine.Find("DragVeil");
    ASSERT_TRUE(bouquet && veil);
    const engine::Vec3 start = bouquet->position();
    const engine::Vec2 at = ev.ScreenPositionOf(*bouquet);
    ev.QueuePointerDown(at);
    ev.QueuePointerMove(at + engine::Vec2{-200, 150});
    // Stepped before the release, so that the bouquet is seen following the pointer while still
    // held.
    f.engine.Step();
    EXPECT_GT(std::abs(bouquet->position().x - start.x), 50.0f) << "the bouquet follows the pointer";
    ev.QueuePointerUp(at + engine::Vec2{-200, 150});
    f.engine.Step();
    f.Step(1.1);
    // The same rest position as a loose item: six units right of the start, at the same height.
    EXPECT_NEAR(bouquet->position().x, start.x + 6, 1e-3);
    EXPECT_NEAR(bouquet->position().y, start.y, 1e-3);

    const engine::Vec2 veilAt = ev.ScreenPositionOf(*veil);
    // The whole drag goes into one step. The press gives the veil a new parent, and the release
    // must still reach its script, which the last check confirms.
    ev.QueuePointerDown(veilAt);
    ev.QueuePointerMove(veilAt + engine::Vec2{300, 0});
    ev.QueuePointerUp(veilAt + engine::Vec2{300, 0});
    f.engine.Step();
    EXPECT_EQ(veil->parent(), f.gameManager().DressUpObj.Get());
    EXPECT_FALSE(veil->GetComponent<DragScript>()->isMouseDown);
}

}  // namespace
}  // namespace game::testing
