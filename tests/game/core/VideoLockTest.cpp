/*
 * Checks the locks that a rewarded video opens, both in the contest scene and on a small bench
 * scene. A press requests the video, and its outcome arrives when the video finishes: a granted
 * one stores the key, opens the parent item and removes the lock, while a withheld one changes
 * nothing. On later visits the lock reads its key and opens by itself. The key is the lock's name
 * followed by the contest event, so an unlock belongs to one event. The ad answer is chosen before
 * the press in these tests.
 */
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "engine/SceneBuilder.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/DestroyableRewardedAdCaller_TQ.h"
#include "game/minigames/cake/cakeDecorationScript.h"
#include "game/minigames/invitation/invitationCartScript.h"

namespace game::testing {
namespace {

using D = myDress;
using Type = RewardedVideoType;

// Long dress 12 sits behind a video lock in the contest.
const std::string kContestLock = "longdress_12";

class ContestVideoLock : public ::testing::Test {
protected:
    MatchFixture f;
    // The category has to be opened first, because the lock takes its event name only when its
    // grid opens. The tap then uses the full name, for example
    // "longdress_12CulturalElegance_Event", or the bare one when no event is set.
    void Press() {
        f.OpenCategory(D::LongDress);
        f.Step(0.1);
        f.Tap(kContestLock + GameConstants::ModeName);
    }
};

// The lock's preview opens the video-unlock panel, which a player leaves by its cross or by
// the video its watch button asks for.
class VideoPreview : public ContestVideoLock {
protected:
    // Dress 2 is put on first so that there is a committed choice to return to when the preview of
    // dress 12 is cancelled.
    void Preview() {
        f.TapItem(D::LongDress, 2);  // the committed dress
        f.Step(0.1);
        f.Tap(kContestLock + "_Preview");
    }
    engine::GameObject* Panel() { return f.screen().DressUpitemOnClickVedioUnlock.Get(); }
};

TEST_F(VideoPreview, ThePreviewOpensThePanelAndItsCrossRestoresTheCommittedDress) {
    Preview();
    ASSERT_TRUE(Panel()->activeSelf());
    EXPECT_EQ(f.LayerPicture(D::LongDress), "bride/longdress_12");
    EXPECT_TRUE(GameConstants::isLockedClicked);
    EXPECT_FALSE(f.Shown(f.screen().submitBtn));
    EXPECT_EQ(f.Text(f.screen().TotalPointsOnUnlockGridVideoDressUp), std::to_string(f.Points(D::LongDress, 12)));
    f.Tap("VideoUnlockCrossBtn");
    EXPECT_FALSE(Panel()->activeSelf());
    EXPECT_FALSE(GameConstants::isLockedClicked);
    EXPECT_EQ(f.LayerPicture(D::LongDress), "bride/longdress_02");
    EXPECT_TRUE(f.Shown(f.screen().submitBtn));
    // The category plays on: a later item scores.
    f.Tap(f.ItemName(D::LongDress, 3));
    // Item 3 takes the slot of dress 2, so the score is item 3's points alone, with nothing left
    // over from dress 2 or the preview.
    EXPECT_TRUE(f.Committed(D::LongDress));
    EXPECT_EQ(f.Score(), f.Points(D::LongDress, 3));
}

// A granted video ends the preview as the cross does, closing the panel and clearing
// isLockedClicked, but it keeps dress 12 and scores it where the cross brings back dress 2.
TEST_F(VideoPreview, TheWatchButtonAsksForThatLocksVideoAndAGrantedOneCommitsTheItem) {
    f.AnswerRewarded("grant");
    Preview();
    f.Tap("WatchVideoBtn");
    EXPECT_EQ(f.Requests("ShowRewarded", "SubGrid_ItemUnlock"), 1);
    f.FinishVideo();
    EXPECT_EQ(engine::Prefs::GetInt(kContestLock), 1);
    EXPECT_FALSE(Panel()->activeSelf());
    EXPECT_FALSE(GameConstants::isLockedClicked);
    EXPECT_TRUE(f.Committed(D::LongDress));
    EXPECT_EQ(f.Score(), f.Points(D::LongDress, 12));
    EXPECT_TRUE(f.Shown(f.screen().submitBtn));
}

// Without a reward the panel stays open, so the cross must still work afterwards and bring back
// the committed dress.
TEST_F(VideoPreview, AVideoClosedEarlyLeavesThePanelUpForTheCross) {
    f.AnswerRewarded("withhold");
    Preview();
    f.Tap("WatchVideoBtn");
    f.FinishVideo();
    EXPECT_TRUE(Panel()->activeSelf());
    f.Tap("VideoUnlockCrossBtn");
    EXPECT_EQ(f.LayerPicture(D::LongDress), "bride/longdress_02");
}

// The answer is set to grant, so only the missing network can stop the unlock. Delivering the
// callbacks before the checks would bring out a late reaction.
TEST_F(ContestVideoLock, OfflineThePressDoesNothing) {
    f.AnswerRewarded("grant");
    f.device.internetReachability = platform::NetworkReachability::NotReachable;
    Press();
    f.DeliverServiceCallbacks();
    EXPECT_EQ(f.Requests("ShowRewarded", "SubGrid_ItemUnlock"), 0);
    EXPECT_TRUE(f.device.toasts.empty());
    EXPECT_TRUE(f.engine.Find(kContestLock));
}

TEST_F(ContestVideoLock, AWatchedVideoStoresTheKeyOpensAndCommitsTheItem) {
    f.AnswerRewarded("grant");
    Press();
    EXPECT_EQ(f.Requests("ShowRewarded", "SubGrid_ItemUnlock"), 1);
    EXPECT_FALSE(f.Committed(D::LongDress));  // nothing until the reward arrives
    f.FinishVideo();
    EXPECT_EQ(engine::Prefs::GetInt(kContestLock), 1);
    EXPECT_TRUE(f.Committed(D::LongDress));
    EXPECT_EQ(f.Score(), f.Points(D::LongDress, 12));
    EXPECT_TRUE(GameConstants::isToGiveNumber);
    EXPECT_TRUE(f.ItemButton(D::LongDress, 12).enabled());
    // The item is usable as soon as the reward arrives, but the lock object is gone only after a
    // further step.
    f.Step(0.05);
    EXPECT_FALSE(f.engine.Find(kContestLock));
}

// The key still reads 0 and the lock remains, so the player can try again.
TEST_F(ContestVideoLock, AVideoClosedEarlyChangesNothing) {
    f.AnswerRewarded("withhold");
    Press();
    f.FinishVideo();
    EXPECT_EQ(engine::Prefs::GetInt(kContestLock), 0);
    EXPECT_FALSE(f.Committed(D::LongDress));
    EXPECT_TRUE(f.engine.Find(kContestLock));
}

// The first revisit names the lock under one event; the second replaces the scene while the video
// is still pending. The reward must go to the key of the lock that asked, not to one built from
// the current ModeName, and must not dress the bride in the new scene.
TEST_F(ContestVideoLock, ARewardAfterTheSceneIsGoneStillStoresTheKey) {
    f.AnswerRewarded("grant");
    GameConstants::ModeName = "CulturalElegance_Event";
    f.Revisit();  // the lock is named when its grid first opens, under this event
    Press();
    ASSERT_EQ(f.Requests("ShowRewarded", "SubGrid_ItemUnlock"), 1);
    GameConstants::ModeName = "MajesticEntries_Event";  // the next intro changes it
    f.Revisit();
    f.FinishVideo();
    EXPECT_EQ(engine::Prefs::GetInt(kContestLock + "CulturalElegance_Event"), 1);
    EXPECT_FALSE(engine::Prefs::HasKey(kContestLock + "MajesticEntries_Event"));
    EXPECT_FALSE(f.Committed(D::LongDress));
}

TEST_F(ContestVideoLock, AnUnlockHoldsForLaterVisitsUnderItsContestEventOnly) {
    f.AnswerRewarded("grant");
    GameConstants::ModeName = "HeavenlyWedding_Event";
    f.Revisit();
    Press();
    f.FinishVideo();
    ASSERT_EQ(engine::Prefs::GetInt(kContestLock + "HeavenlyWedding_Event"), 1);
    struct Visit {
        const char* mode;
        bool open;
    };
    // The first event is visited again after another one, which shows that the closed visit did
    // not erase its unlock. An open item has no lock object left, so finding none must agree with
    // the open column.
    for (Visit v : {Visit{"HeavenlyWedding_Event", true}, Visit{"DestinationElegance_Event", false},
                    Visit{"HeavenlyWedding_Event", true}}) {
        SCOPED_TRACE(v.mode);
        GameConstants::ModeName = v.mode;
        f.Revisit();
        f.OpenCategory(D::LongDress);
        f.Step(0.1);
        EXPECT_EQ(f.engine.Find(kContestLock + v.mode) == nullptr, v.open);
        EXPECT_EQ(f.ItemButton(D::LongDress, 12).enabled(), v.open);
        EXPECT_FALSE(f.Committed(D::LongDress));  // opened, not worn
    }
}

// A bench of its own: an item button with a video lock, and a collider-only parent with one.
struct Bench {
    // Static because the scene builder and the click listener capture nothing. Set it before
    // creating a Bench, as the constructor already loads the scene with it.
    static inline Type type = Type::TempUnlock;
    static inline int clicks = 0;

    Bench() {
        engine::Log::SetEcho(false);
        // ModeName may be left over from an earlier test and would change the lock names, so it is
        // reset before the first load.
        GameConstants::Reinitialise();
        clicks = 0;
        engine.scenes().Register("Bench", 9, [](engine::SceneBuilder& s) {
            engine::GameObject* canvas = s.Canvas("Canvas");
            engine::GameObject* item = s.Button(canvas, "Item", {0, 0}, {200, 200});
            item->GetComponent<engine::Button>()->onClick.AddListener([] { ++clicks; });
            engine::GameObject* lock = s.Button(item, "ItemLock", {0, 0}, {200, 200});
            lock->AddComponent<DestroyableRewardedAdCaller_TQ>().rewardedVideoType = type;
            engine::GameObject* box = s.Object("Box", canvas);
            // The collider starts disabled, so finding it enabled later proves that the lock
            // opened it.
            box->AddComponent<engine::BoxCollider2D>(engine::Vec2{1, 1}).SetEnabled(false);
            s.Object("BoxLock", box)->AddComponent<DestroyableRewardedAdCaller_TQ>().rewardedVideoType = type;
            // The preview test sets the steps of these two scripts through their static instances,
            // so both need an object in the scene.
            s.Object("Cake")->AddComponent<cakeDecorationScript>();
            s.Object("Card")->AddComponent<invitationCartScript>();
        });
        Visit();
    }
    // Rebuilds the scene and runs one step, in which the locks check their keys. The engine stays
    // the same, so preferences carry over from visit to visit.
    void Visit() {
        engine.scenes().LoadNow("Bench");
        engine.Step();
    }
    // Gives null once the lock is gone, which the tests use as the sign that it opened. With an
    // event chosen, the name passed must include it.
    DestroyableRewardedAdCaller_TQ* Lock(const char* name = "ItemLock") {
        engine::GameObject* go = engine.Find(name);
        return go ? go->GetComponent<DestroyableRewardedAdCaller_TQ>() : nullptr;
    }
    bool ItemOpen() { return engine.Find("Item")->GetComponent<engine::Button>()->enabled(); }
    bool BoxOpen() { return engine.Find("Box")->GetComponent<engine::BoxCollider2D>()->enabled(); }

    engine::Engine engine;
    platform::Device device;
};

struct KeyCase {
    Type type;
    int stored;
    int storedAfter;
    bool givesNumber;
};

// A temporary unlock leaves its key alone, a permanent one writes 1 even over a stored 4, and a
// counted one adds one, so 1 becomes 2 and 2 becomes 3. Of the three, only the permanent type
// raises isToGiveNumber.
TEST(VideoLockKeyCheck, AnEarlierUnlockOpensByItsType) {
    const KeyCase cases[] = {
        {Type::TempUnlock, 1, 1, false},
        {Type::PremanentUnlock, 1, 1, true},
        {Type::PremanentUnlock, 4, 1, true},
        {Type::VideoCountUnlock, 1, 2, false},
        {Type::VideoCountUnlock, 2, 3, false},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(int(c.type) * 10 + c.stored);
        Bench::type = c.type;
        Bench b;
        EXPECT_FALSE(b.ItemOpen());  // closed while its key is 0
        // Written after the first visit, so the lock has been seen closed; the key takes effect
        // only when the next visit checks it.
        engine::Prefs::SetInt("ItemLock", c.stored);
        GameConstants::isToGiveNumber = false;
        b.Visit();
        EXPECT_EQ(engine::Prefs::GetInt("ItemLock"), c.storedAfter);
        EXPECT_TRUE(b.ItemOpen());
        EXPECT_FALSE(b.Lock());
        EXPECT_EQ(GameConstants::isToGiveNumber, c.givesNumber);
        EXPECT_EQ(Bench::clicks, 0);  // opened, not pressed
    }
}

TEST(VideoLockKeyCheck, TheKeyIsTheNameWithTheContestEvent) {
    Bench b;
    EXPECT_EQ(b.Lock()->UnlockKey(), "ItemLock");
    GameConstants::ModeName = "HeavenlyWedding_Event";
    b.Visit();
    // The object's name already ends with the event here, and the key must not carry it twice.
    EXPECT_EQ(b.Lock("ItemLockHeavenlyWedding_Event")->UnlockKey(), "ItemLockHeavenlyWedding_Event");
}

// Calls the reward step directly, without an ad. The parent has no button, so the lock must open
// it through its collider, and the item counts as freshly unlocked.
TEST(VideoLockReward, AColliderOnlyParentOpensAndTheLockGoes) {
    Bench b;
    b.Lock("BoxLock")->VideoWatches();
    b.engine.Step();
    EXPECT_EQ(engine::Prefs::GetInt("BoxLock"), 1);
    EXPECT_TRUE(b.BoxOpen());
    EXPECT_FALSE(b.Lock("BoxLock"));
    EXPECT_TRUE(GameConstants::isToGiveNumber);
    // The same parent on a later visit opens by the key check.
    b.Visit();
    EXPECT_TRUE(b.BoxOpen());
    EXPECT_FALSE(b.Lock("BoxLock"));
}

TEST(VideoLockReward, ARewardForALockDestroyedMeanwhileStillStoresItsKey) {
    // Declared before the bench, so the services are reset before its engine exists and outlive
    // it, locals being destroyed in reverse order.
    MatchServices services;
    Bench b;
    platform::services::AdAnswers::Rewarded("grant");
    AdNetworksUp::BringUp(b.engine);
    b.Lock()->CallRewardedVideo();
    // The video has been requested but not finished. The step completes the removal, so the reward
    // finds no lock, and only the key may change: the item is not pressed.
    b.engine.Destroy(b.Lock()->gameObject());
    b.engine.Step();
    AdNetworksUp::FinishFullScreen(b.engine);
    EXPECT_EQ(engine::Prefs::GetInt("ItemLock"), 1);
    EXPECT_EQ(Bench::clicks, 0);
}

struct PreviewCase {
    const char* name;
    bool eventSelected;
    const char* eventName;
    int cakeStep, cardStep;
    bool shows;
};

// A preview shows itself as one click on the item under the lock. It is withheld at cake step 1,
// at card step 0 and for an event that is not listed, but isLockedClicked is raised in each of
// these cases too.
TEST(VideoLockPreview, ShowsTheItemWhereTheSceneAllowsIt) {
    const PreviewCase cases[] = {
        {"the contest", false, "", 0, 0, true},
        {"the bouquet", true, "Bouquet", 1, 1, true},
        {"the cake's cream step", true, "Cake", 1, 0, false},
        {"another cake step", true, "Cake", 2, 1, true},
        {"the card's colour step", true, "Invitadion", 0, 1, false},
        {"another card step", true, "Invitadion", 1, 3, true},
        {"an event of no preview", true, "Elsewhere", 0, 0, false},
    };
    for (const PreviewCase& c : cases) {
        SCOPED_TRACE(c.name);
        Bench b;
        GameConstants::IsEventSelected = c.eventSelected;
        GameConstants::EventName = c.eventName;
        // Set after the bench has loaded, because the scripts' instances come from its scene.
        cakeDecorationScript::ins->CountGrid = c.cakeStep;
        invitationCartScript::Instance->GirdCount = c.cardStep;
        b.Lock()->LockSystem();
        EXPECT_TRUE(GameConstants::isLockedClicked);
        EXPECT_EQ(Bench::clicks, c.shows ? 1 : 0);
    }
}

}  // namespace
}  // namespace game::testing
