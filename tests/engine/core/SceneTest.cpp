/*
 * Checks how scenes are loaded, unloaded and replaced, and what survives a change. The set-up
 * registers two small scenes with a builder each, enters "Title" and runs one step, so each test
 * begins with a started root probe and an empty journal. A load requested by LoadScene takes
 * effect at the end of a step: the old scene is torn down first, then the new one is built and
 * woken. Refused or failing loads must leave the engine able to step on.
 */
#include "CoreFixture.h"
#include "engine/SceneBuilder.h"
#include "engine/SceneManager.h"

namespace coretest {
namespace {

using engine::GameObject;

class Scenes : public CoreTest {
protected:
    void SetUp() override {
        // The builder is kept and runs later, so it holds its own std::string; that also makes
        // name + "Root" a string concatenation.
        for (auto [name, index] : {std::pair{"Title", 0}, std::pair{"Shop", 1}})
            e.scenes().Register(name, index, [this, name = std::string(name)](engine::SceneBuilder& s) {
                GameObject* root = s.Object(name + "Root");
                s.Object("Shelf", root);
                root->AddComponent<Probe>(&journal);
            });
        e.scenes().LoadNow("Title");
        // This step uses up TitleRoot.Start and makes the frame count 1 before a test begins.
        e.Step();
        journal.Take();
    }
    std::string Active() { return e.scenes().activeSceneName(); }
};

TEST_F(Scenes, ALoadAskedDuringAStepTakesEffectAtItsEnd) {
    Probe* title = e.FindObjectOfType<Probe>();
    title->On("Update", [this](Probe&) { e.scenes().LoadScene("Shop"); });
    e.Step();
    // The old scene still completes its LateUpdate and is gone before ShopRoot awakes. The new
    // root's Start waits for the next step.
    EXPECT_EQ(journal.Take(), (Lines{"TitleRoot.Update", "TitleRoot.LateUpdate", "TitleRoot.OnDisable",
                                     "TitleRoot.OnDestroy", "ShopRoot.Awake", "ShopRoot.OnEnable"}));
    EXPECT_EQ(Active(), "Shop");
    EXPECT_EQ(e.scenes().activeBuildIndex(), 1);
    EXPECT_EQ(e.Find("TitleRoot"), nullptr);
    e.Step();
    EXPECT_EQ(journal.Take(), (Lines{"ShopRoot.Start", "ShopRoot.Update", "ShopRoot.LateUpdate"}));
}

TEST_F(Scenes, LoadByBuildIndex) {
    EXPECT_TRUE(e.scenes().LoadScene(1));
    // The load is accepted but still pending, so the old scene stays active until the step ends.
    EXPECT_EQ(Active(), "Title");
    e.Step();
    EXPECT_EQ(Active(), "Shop");
    EXPECT_EQ(e.scenes().NameOf(0), "Title");
}

TEST_F(Scenes, AnUnknownSceneIsRefusedAndTheGameStaysWhereItIs) {
    EXPECT_FALSE(e.scenes().LoadScene("Nowhere"));
    EXPECT_TRUE(Logged("Scene 'Nowhere' couldn't be loaded because it has not been added to the build settings"));
    EXPECT_FALSE(e.scenes().LoadScene(9));
    EXPECT_TRUE(Logged("Scene with build index 9 couldn't be loaded"));
    auto op = e.scenes().LoadSceneAsync("Nowhere");
    // Even a refused request returns an operation, and it is done already, so code that waits for
    // it doesn't hang.
    EXPECT_TRUE(op->isDone);
    e.scenes().LoadNow("Nowhere");
    e.RunFrames(2);
    EXPECT_EQ(Active(), "Title");
    EXPECT_NE(e.Find("TitleRoot/Shelf"), nullptr);
    EXPECT_FALSE(e.scenes().loadPending());
}

TEST_F(Scenes, AnAsyncLoadHoldsAtNineTenthsUntilActivationIsAllowed) {
    auto op = e.scenes().LoadSceneAsync("Shop");
    // Must be set before the steps below, or the scene would activate once the progress is
    // complete.
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        e.Step();
        progress.push_back(op->progress);
    }
    // Each step adds 0.3 up to 0.9, where the value stays for as long as activation is held back.
    EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(Active(), "Title");
    op->allowSceneActivation = true;
    e.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(op->progress, 1.0f);
    EXPECT_EQ(Active(), "Shop");
}

TEST_F(Scenes, UnloadingASceneThatIsNotLoadedIsHarmless) {
    e.scenes().UnloadScene("Shop");
    e.scenes().UnloadScene("Nowhere");
    e.Step();
    EXPECT_EQ(Active(), "Title");
    EXPECT_NE(e.Find("TitleRoot"), nullptr);
    ForgetLog();
    e.scenes().UnloadScene("Title");
    // No step is needed here: outside a step, the unload removes the objects within the call.
    EXPECT_EQ(e.Find("TitleRoot"), nullptr);
    EXPECT_EQ(engine::Log::TakeCaptured().size(), 0u);
}

engine::Routine Ticker(Probe& p) {
    // Endless on purpose: it stops with its owner, so the tick count shows whether the owner's
    // routines lived on.
    for (;;) {
        co_await engine::NextFrame{};
        ++p.ticks;
    }
}

TEST_F(Scenes, SurvivorsKeepTheirStateAcrossLoads) {
    GameObject* keeper = Make("Keeper");
    Probe& k = AddProbe(keeper);
    Make("Pocket", keeper);
    e.DontDestroyOnLoad(keeper->Find("Pocket"));  // the whole root survives
    EXPECT_TRUE(engine::Log::Contains("DontDestroyOnLoad only works for root objects", engine::LogLevel::Warning));
    k.StartCoroutine(Ticker(k));
    // At 1/60 per step, 0.1 s is about six steps. Eight are run in all, so the call falls due
    // after both scene changes.
    k.Invoke("Tock", 0.1);
    e.Step();
    const int ticksBefore = k.ticks;
    journal.Take();
    e.scenes().LoadScene("Shop");
    e.Step();
    e.scenes().LoadScene("Title");
    e.RunFrames(6);
    ASSERT_TRUE(keeper->IsAlive());
    EXPECT_NE(keeper->Find("Pocket"), nullptr);
    // One step for the first load and six after the second make 7, so no step was missed during
    // the changes.
    EXPECT_EQ(k.ticks, ticksBefore + 7);
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "Keeper.Tock"), 1);
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "Keeper.OnDisable"), 0);
    // Start was heard in the first step, before the Take. Another one here would mean that the
    // load had treated the keeper as new.
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "Keeper.Start"), 0);
    EXPECT_EQ(Active(), "Title");
}

TEST_F(Scenes, ABuilderThatThrowsIsLoggedAndTheStepGoesOn) {
    e.scenes().Register("Broken", 5, [](engine::SceneBuilder& s) {
        // Made before the throw and kept: what the builder had finished stays in the scene, which
        // becomes the active one all the same.
        s.Object("Half");
        throw std::runtime_error("no sprite sheet");
    });
    e.scenes().LoadScene("Broken");
    e.RunFrames(2);
    EXPECT_TRUE(Logged("Building scene 'Broken' failed: no sprite sheet"));
    EXPECT_EQ(Active(), "Broken");
    EXPECT_NE(e.Find("Half"), nullptr);
    // One step from the set-up and two from here, so the exception cut none of them short.
    EXPECT_EQ(e.clocks().frameCount, 3u);
}

TEST_F(Scenes, UnloadingFromInsideACallbackFreesNothingUnderIt) {
    Probe* title = e.FindObjectOfType<Probe>();
    title->On("Update", [this](Probe& self) {
        e.scenes().UnloadScene("Title");
        // The unload is requested from the very behaviour it removes, so its memory has to last
        // until the callback has returned. The objects are gone by the end of the step.
        self.ticks = 1;  // still this behaviour's own memory
    });
    e.Step();
    EXPECT_EQ(e.Find("TitleRoot"), nullptr);
    EXPECT_EQ(e.objectCount(), 0u);
}

TEST_F(Scenes, LoadedListenersHearTheNewName) {
    std::vector<std::string> heard;
    // Added after the set-up has loaded "Title", so "Shop" is the one name it hears.
    e.scenes().sceneLoaded.push_back([&](const std::string& name) { heard.push_back(name); });
    e.scenes().LoadScene("Shop");
    e.Step();
    EXPECT_EQ(heard, std::vector<std::string>{"Shop"});
}

}  // namespace
}  // namespace coretest
