// Each reward flight member run to its end on a bare canvas, with the figures it keeps.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneBuilder.h"
#include "engine/anim/AudioSource.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "game/core/WorldUnits.h"
#include "game/frontend/ChestCoins.h"
#include "game/frontend/CoinPool.h"
#include "game/frontend/DiamondFlight.h"
#include "game/frontend/KeyGathering.h"
#include "game/frontend/RewardCoins.h"
#include "game/frontend/RewardEffects.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vec3;

// Gives each test an engine and an empty canvas, and steps time by hand. Many tests check just
// before and just after a moment, so they depend on the engine's fixed frame length.
class Members : public ::testing::Test {
protected:
    Members() {
        engine::Log::SetEcho(false);
        canvas = s.Canvas("Canvas");
    }
    double Now() { return e.clocks().time; }
    void Step(double seconds) { e.RunFor(seconds); }
    void Frames(int n) { e.RunFrames(n); }
    // Builds a template whose function makes a 40 by 40 image on demand. The function keeps the
    // name and tag as bare pointers, so they must outlive the template, as string literals do.
    engine::Template Icon(const char* name, bool collider = false, const char* tag = "Untagged") {
        return {name, [name, collider, tag](engine::Engine& en, GameObject* parent) {
                    engine::SceneBuilder b(en);
                    GameObject* go = b.Image(parent, name, {0, 0}, {40, 40});
                    go->tag = tag;
                    if (collider) go->AddComponent<engine::BoxCollider2D>(engine::Vec2{40, 40});
                    return go;
                }};
    }
    int Named(GameObject* under, const char* name) {
        int n = 0;
        for (auto* c : under->children()) n += c->name == name && !c->destroyRequested();
        return n;
    }

    // Declared before the builder and the canvas, since members are made in this order and both
    // need the engine. The fixed seed makes random choices repeat from run to run.
    engine::Engine e{engine::EngineOptions{.seed = 3}};
    engine::SceneBuilder s{e};
    GameObject* canvas;
};

TEST_F(Members, ACoinMovesAtMostATenthOfAUnitAFrameAndSnapsOn) {
    GameObject* target = s.Object("Target", canvas, {600, 0, 0});
    GameObject* coin = s.Image(canvas, "Coin", {0, 0}, {40, 40});
    auto& mover = coin->AddComponent<MoveCoins>();
    mover.target = target;
    // Runs past the mover's start delay; the assertion below confirms that it has set off before
    // any step is measured.
    Step(0.52);
    ASSERT_TRUE(mover.startMove);
    // A tenth of a world unit is 19.2 pixels, so the 600 pixels to the target take 32 frames at
    // most (600 / 19.2 = 31.25), and the 41 frames run below are enough.
    const float step = WorldUnits::ToPixels(0.1f);
    EXPECT_FLOAT_EQ(step, 19.2f);
    float before = engine::Distance(coin->position(), target->position());
    Frames(1);
    EXPECT_NEAR(before - engine::Distance(coin->position(), target->position()), step, 0.01f);
    Frames(40);
    // Exact equality holds only because the last, shorter step lands on the target itself instead
    // of overshooting it.
    EXPECT_EQ(coin->position(), target->position()) << "snapped on within a step";
    Step(1);
    EXPECT_EQ(e.Find("Coin"), nullptr) << "gone 1 s after it set off";
}

TEST_F(Members, GatheredKeysArriveAboutOnePointNineSecondsAfterTheyAreMade) {
    GameObject* row = s.Object("Row", canvas, {0, 400, 0});
    GameObject* hint = s.Object("Hint", canvas);
    // Kept off while its fields are filled in; switching it on below starts the gathering with all
    // of them set.
    hint->SetActive(false);
    auto& gather = hint->AddComponent<CoinsGeneratorKeys>();
    gather.parent = canvas;
    gather.totalNumOfCoins = 3;
    // The function holds a Ref to the row and gives it to each key as its target while the key is
    // being built.
    gather.coin = {"GatherKey", [row = engine::Ref<GameObject>(row)](engine::Engine& en, GameObject* parent) {
                       engine::SceneBuilder b(en);
                       GameObject* key = b.Image(parent, "GatherKey", {0, 0}, {40, 40});
                       key->AddComponent<MoveCoinskeys>().target = row;
                       return key;
                   }};
    hint->SetActive(true);
    // A Ref turns empty once its object is destroyed, which is how the test later sees that the
    // key has arrived.
    engine::Ref<GameObject> first;
    while (!first) {
        Frames(1);
        first = e.Find("GatherKey");
    }
    // Time is counted from the first frame in which a key can be found, not from the switch-on, so
    // any delay before it is left out.
    const double made = Now();
    EXPECT_FALSE(first->GetComponent<engine::Image>()->enabled()) << "hidden until it gathers";
    // At 1.3 s the key is past its hidden 1.2 s and still within the 0.4 s it is shown, so the
    // image must be on.
    Step(1.3);
    EXPECT_TRUE(first->GetComponent<engine::Image>()->enabled());
    while (first && Now() - made < 3) Frames(1);
    EXPECT_NEAR(Now() - made, 1.9, 0.1) << "1.2 s hidden, 0.4 s shown, 0.3 s on its way";
}

TEST_F(Members, TheDiamondFliesItsPathThenBurstsAndSwitchesOffOnTheFirstPlaysTimes) {
    GameObject* host = s.Object("DiamondsPath", canvas);
    auto& path = host->AddComponent<engine::TweenPath>();
    path.pathName = "Diamond_Path";
    path.nodes = {{100, 100, 0}, {300, 500, 0}, {500, 900, 0}};
    auto& follow = host->AddComponent<PathFollow>();
    follow.Path = &path;
    follow.obj = s.Object("Diamond", host);
    follow.brusts = s.Object("Burst", host);
    follow.PlayDiamondsAnim();
    EXPECT_FALSE(follow.brusts->activeSelf());
    // Just past the end of the path, so the diamond must be within a pixel of the last node.
    Step(0.62);
    EXPECT_LT(engine::Distance(follow.obj->position(), {500, 900, 0}), 1.0f) << "the last node at 0.6 s";
    Step(0.5);
    // Playing again hides the burst at once but does not cancel the timers of the first play,
    // which go on counting from 0.
    follow.PlayDiamondsAnim();  // a second play at 1.12 s
    EXPECT_FALSE(follow.brusts->activeSelf());
    Step(0.2);  // 1.32 s: the first play's burst stays on
    // Timers restarted by the second play would end the burst only at 1.12 + 2.7 = 3.82 s, so
    // finding it off at 2.72 s shows that the first play's timer did it.
    Step(1.4);  // 2.72 s
    EXPECT_FALSE(follow.brusts->activeSelf()) << "the first play's burst ends at 2.7 s";
    EXPECT_TRUE(host->activeSelf());
    Step(0.1);
    EXPECT_FALSE(host->activeSelf()) << "off at 2.8 s";
}

TEST_F(Members, FireworksGoOffAtTheirTimesAndStartAgainAfterFiveSeconds) {
    GameObject* host = s.Object("Fireworks", canvas);
    // Off until the four effects and the sound are attached, so that the show does not begin with
    // an empty list.
    host->SetActive(false);
    auto& show = host->AddComponent<FireWorks>();
    std::vector<engine::ParticleSystem*> fx;
    for (int i = 0; i < 4; ++i) fx.push_back(&s.Object("Fx", host)->AddComponent<engine::ParticleSystem>());
    for (auto* p : fx) show.FireWorksCount.push_back(p);
    show.FireWorksSound = &host->AddComponent<engine::AudioSource>(engine::AudioClip{"Boom", 3});
    host->SetActive(true);
    // The show begins on the first frame after the switch-on, so the times are measured from one
    // frame later.
    const double t0 = Now() + e.fixedDt;
    // Long enough for the second round to begin at 5.0 s, but too short for its second firework.
    Step(5.1);
    const double expected[] = {0, 1.0, 1.2, 2.8};
    for (int i = 0; i < 4; ++i) {
        ASSERT_GE(fx[size_t(i)]->requests.size(), 1u);
        // The tolerance is a little over one frame, the finest step at which a start can be seen.
        EXPECT_NEAR(fx[size_t(i)]->requests[0].time - t0, expected[i], 0.02) << "firework " << i;
    }
    // Exactly two, one per round; a third would mean that rounds overlap.
    ASSERT_EQ(fx[0]->requests.size(), 2u);
    EXPECT_NEAR(fx[0]->requests[1].time - t0, 5.0, 0.02) << "again after the sound stops";
    bool stopped = false;
    // Looks through all requests made to the sound, because the stop comes between the plays and
    // need not be the last one.
    for (auto& r : show.FireWorksSound->requests) stopped |= r.kind == engine::PlayRequest::Kind::Stop;
    EXPECT_TRUE(stopped);
}

TEST_F(Members, TooFewFireworksLogAndPlayNothing) {
    engine::Log::StartCapture();
    GameObject* host = s.Object("Fireworks", canvas);
    auto& show = host->AddComponent<FireWorks>();
    // Only one effect is added before the first frame runs. Even that one must stay silent, as the
    // show plays either all four or none.
    show.FireWorksCount.push_back(&s.Object("Fx", host)->AddComponent<engine::ParticleSystem>());
    Step(2);
    EXPECT_TRUE(show.FireWorksCount[0]->requests.empty());
    EXPECT_TRUE(engine::Log::Contains("needs four fireworks", engine::LogLevel::Error));
}

TEST_F(Members, ABannerClosesItselfAfterOneAndAHalfSeconds) {
    GameObject* banner = s.Object("Banner", canvas);
    banner->SetActive(false);
    banner->AddComponent<PanelReward>();
    // The banner's time runs from being switched on, so 1.48 s and 1.52 s lie on either side of
    // its 1.5 s.
    banner->SetActive(true);
    Step(1.48);
    EXPECT_TRUE(banner->activeSelf());
    Step(0.04);
    EXPECT_FALSE(banner->activeSelf());
}

TEST_F(Members, SpritesTurnEveryTenthOfASecondAndWrap) {
    GameObject* diamond = s.Image(canvas, "Diamond", {0, 0}, {40, 40});
    auto& frames = diamond->AddComponent<coinsSpriteChange>();
    frames.DiamondImages = {{"a", {1, 1}}, {"b", {1, 1}}, {"c", {1, 1}}};
    auto shown = [&] { return diamond->GetComponent<engine::Image>()->sprite.name; };
    // One frame lets the cycle begin, so the first name read is the first sprite of the list.
    Frames(1);
    std::string seen;
    for (int i = 0; i < 7; ++i) {
        // The name is read before each 0.1 s step, so the seven readings are positions 0 to 6.
        // With three sprites, positions 3 and 6 are "a" again.
        seen += shown();
        Step(0.1);
    }
    EXPECT_EQ(seen, "abcabca");
}

TEST_F(Members, AnEmptySpriteListIsLoggedAndLeftAlone) {
    engine::Log::StartCapture();
    GameObject* diamond = s.Image(canvas, "Diamond", {0, 0}, {40, 40});
    diamond->AddComponent<coinsSpriteChange>();
    // Time enough for several changes of sprite, so an index into the empty list would have been
    // used by now.
    Step(0.3);
    EXPECT_TRUE(engine::Log::Contains("no sprites to cycle", engine::LogLevel::Error));
}

TEST_F(Members, ChestCoinsGoUnderTheTargetThenOneByOne) {
    GameObject* card = s.Object("Card", canvas, {-200, 0, 0});
    GameObject* bar = s.Object("Bar", canvas, {0, 600, 0});
    auto& chest = s.Object("Chest", canvas)->AddComponent<CoinsChestBox>();
    chest.TargetPosition = bar;
    chest.coinsAnimationPrefeb = {"ChestCoins", [](engine::Engine& en, GameObject* parent) {
                                      engine::SceneBuilder b(en);
                                      GameObject* box = b.Object("ChestCoins", parent);
                                      // The coins start switched off, and the chest switches them
                                      // on one at a time; that change is what the loop below
                                      // watches for.
                                      for (int i = 0; i < 4; ++i) b.Image(box, "C", {0, 0}, {20, 20})->SetActive(false);
                                      return box;
                                  }};
    chest.playAnimationOfCoins(card);
    engine::Ref<GameObject> copy = card->Find("ChestCoins");
    ASSERT_TRUE(copy);
    // 0.49 s and 0.52 s lie on either side of the moment when the box moves from the card to the
    // bar.
    Step(0.49);
    EXPECT_EQ(copy->parent(), card);
    Step(0.03);
    EXPECT_EQ(copy->parent(), bar);
    // "off" is when a coin sets off, that is, when it is first seen on, and "hidden" is when it is
    // switched off again. The value -1 means not seen yet.
    std::vector<double> off(4, -1), hidden(4, -1);
    // At most 240 frames, 4 s, so the loop ends even if the box is never destroyed.
    for (int f = 0; f < 4 * 60 && copy; ++f) {
        Frames(1);
        // The frame just run may have destroyed the box, so this is tested again before its
        // children are read.
        if (!copy) break;
        for (int i = 0; i < 4; ++i) {
            bool on = copy->GetChild(i)->activeSelf();
            if (on && off[size_t(i)] < 0) off[size_t(i)] = Now();
            // Counts only after the coin has been seen on, because all coins are inactive to begin
            // with and would otherwise be recorded as hidden at once.
            if (!on && off[size_t(i)] >= 0 && hidden[size_t(i)] < 0) hidden[size_t(i)] = Now();
        }
    }
    for (int i = 0; i < 4; ++i) {
        ASSERT_GE(hidden[size_t(i)], 0) << i;
        // A coin flies for 0.6 to 0.8 s, and the next one leaves 0.05 to 0.2 s after it. The 0.02
        // s of slack covers reading the state only once a frame.
        EXPECT_GE(hidden[size_t(i)] - off[size_t(i)], 0.6 - 0.02);
        EXPECT_LE(hidden[size_t(i)] - off[size_t(i)], 0.8 + 0.02);
        if (i > 0) {
            EXPECT_GE(off[size_t(i)] - off[size_t(i - 1)], 0.05 - 0.02);
            EXPECT_LE(off[size_t(i)] - off[size_t(i - 1)], 0.2 + 0.02);
        }
    }
    EXPECT_FALSE(copy) << "destroyed a second after the last coin's gap";
}

TEST_F(Members, APoolFliesOnlyItsIdleCoinsAndCountsTheLandings) {
    GameObject* counter = s.Object("Counter", canvas, {0, 600, 0});
    auto& pool = s.Object("Pool", canvas)->AddComponent<CoinsManager>();
    pool.animatedCoinPrefab = Icon("Pooled");
    pool.maxCoins = 5;
    pool.minAnimDuration = 0.3f;
    pool.maxAnimDuration = 0.5f;
    pool.targetPosition = counter;
    // A pool is filled when it wakes: here, after its fields are set.
    pool.Awake();
    EXPECT_EQ(pool.idleCoins(), 5);
    pool.Animate({0, 0, 0}, 3);
    // Two coins are idle after the first three leave, so the request for four sends just those
    // two. Five land in all, not seven.
    pool.AddCoins({0, 0, 0}, 4);
    EXPECT_EQ(pool.idleCoins(), 0);
    // Longer than the longest flight of 0.5 s, so every coin has landed, been counted and gone
    // back to the pool.
    Step(0.6);
    EXPECT_EQ(pool.Coins(), 5);
    EXPECT_EQ(pool.idleCoins(), 5);
}

TEST_F(Members, ThePlayerCollectsOnlyCoinsTaggedCoin) {
    GameObject* counter = s.Image(canvas, "Counter", {0, 600}, {200, 100});
    counter->AddComponent<engine::BoxCollider2D>(engine::Vec2{200, 100}, true);
    auto& pool = s.Object("Pool", canvas)->AddComponent<CoinsManager>();
    pool.animatedCoinPrefab = Icon("Pooled");
    pool.maxCoins = 20;
    // Equal bounds fix the flight at 0.2 s, which the last count below relies on.
    pool.minAnimDuration = pool.maxAnimDuration = 0.2f;
    pool.targetPosition = counter;
    pool.Awake();
    counter->AddComponent<Player>();
    // Lies right on the counter with a collider like the coin's but another tag, so only the tag
    // can make the difference.
    GameObject* other = s.Image(canvas, "Other", {0, 600}, {40, 40});
    other->AddComponent<engine::BoxCollider2D>(engine::Vec2{40, 40});
    Frames(2);
    EXPECT_TRUE(e.Find("Other")) << "not a coin: left alone";
    EXPECT_EQ(pool.idleCoins(), 20);
    GameObject* coin = s.Image(canvas, "Coin", {0, 600}, {40, 40});
    coin->tag = "coin";
    coin->AddComponent<engine::BoxCollider2D>(engine::Vec2{40, 40});
    Frames(2);
    EXPECT_FALSE(e.Find("Coin"));
    // Two frames take about 0.03 s, well under the 0.2 s flight, so none of the seven has come
    // back yet: 20 - 7 = 13.
    EXPECT_EQ(pool.idleCoins(), 13) << "seven pooled coins fly";
}

TEST_F(Members, DoneFlagsFollowTheGeneratorsNameOnceItsTemplateIsGone) {
    // These flags are static and shared by all tests, so they are cleared before use, and again at
    // the end for the tests that follow.
    CoinsGenerator::isCoins = CoinsGenerator::isCoins1 = CoinsGenerator::isDiamonds = CoinsGenerator::isDiamonds1 = false;
    for (const char* name : {"Other", "DiamondGenerator", "CoinsGenerator"}) {
        GameObject* host = s.Object(name, canvas);
        auto& gen = host->AddComponent<CoinsGenerator>();
        // This template is an object in the scene with a mover of its own, so it flies off and is
        // destroyed like any coin. Its disappearance is what lets the generator report that it is
        // done.
        GameObject* coin = s.Image(host, "Coin", {0, 0}, {40, 40});
        coin->AddComponent<MoveCoins>();
        gen.coin = coin;
        gen.coinCopy = Icon("Copy");
        gen.totalNumOfCoins = 2;
    }
    // The template sets off after about 0.5 s and is gone 1 s later, so 1.45 s is still before its
    // end and 1.55 s is past it.
    Step(1.45);
    EXPECT_FALSE(CoinsGenerator::isCoins || CoinsGenerator::isDiamonds) << "the templates still fly";
    Step(0.1);  // their movers are done with them 1.5 s after they start
    EXPECT_TRUE(CoinsGenerator::isCoins);
    // The two known names set all four flags between them.
    EXPECT_TRUE(CoinsGenerator::isDiamonds && CoinsGenerator::isCoins1 && CoinsGenerator::isDiamonds1);
    EXPECT_TRUE(e.Find("Other")) << "another name sets nothing and stays on";
    EXPECT_FALSE(e.Find("CoinsGenerator"));
    CoinsGenerator::isCoins = CoinsGenerator::isCoins1 = CoinsGenerator::isDiamonds = CoinsGenerator::isDiamonds1 = false;
}

}  // namespace
}  // namespace game::testing
