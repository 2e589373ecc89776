/*
 * Checks when and in what order the engine calls a behaviour's messages, by letting probes write
 * lines such as "A.Awake" into a journal and comparing them with an exact list. The engine and the
 * journal are shared by a whole test, and taking the lines also empties the journal, so a Take
 * whose result is dropped just discards the noise of the set-up. Awake, OnEnable and OnDisable are
 * expected inside the call that causes them, or at the close of a batch for objects built in one.
 * Start and the updates come from Step, and a requested destroy lands at the end of a step.
 */
#include "CoreFixture.h"

namespace coretest {
namespace {

using engine::GameObject;

class Lifecycle : public CoreTest {};

// The calls are grouped by phase and not by object: both Starts come before the first Update, and
// both Updates before the first LateUpdate. The second step has no Start lines, since Start is
// spent in the first.
TEST_F(Lifecycle, StepRunsStartThenUpdatesThenLateUpdatesInCreationOrder) {
    MakeProbe("A");
    MakeProbe("B");
    EXPECT_EQ(journal.Take(), (Lines{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
    e.Step();
    EXPECT_EQ(journal.Take(), (Lines{"A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
    e.Step();
    EXPECT_EQ(journal.Take(), (Lines{"A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

TEST_F(Lifecycle, AwakeOnceAndEnableDisableInsideTheCausingCall) {
    GameObject* parent = Make("P");
    GameObject* go = Make("X", parent);
    // The object must be off before the probe is added, or Awake and OnEnable would come from
    // AddProbe and the first row would hear nothing.
    go->SetActive(false);
    Probe& p = AddProbe(go);
    struct Change {
        const char* what;
        std::function<void()> act;
        Lines heard;
    };
    // The rows run in order on the same objects, each from the state the last one left, so they
    // can't be reordered or removed alone. For example, "activate" hears OnEnable because the row
    // before it enabled the behaviour while its object was off, and Awake is missing there because
    // the first row used it up.
    const Change changes[] = {
        {"activate the object", [&] { go->SetActive(true); }, {"X.Awake", "X.OnEnable"}},
        {"disable", [&] { p.SetEnabled(false); }, {"X.OnDisable"}},
        {"disable again", [&] { p.SetEnabled(false); }, {}},
        {"deactivate while disabled", [&] { go->SetActive(false); }, {}},
        {"enable on an inactive object", [&] { p.SetEnabled(true); }, {}},
        {"activate", [&] { go->SetActive(true); }, {"X.OnEnable"}},
        {"deactivate the parent", [&] { parent->SetActive(false); }, {"X.OnDisable"}},
        {"activate the parent", [&] { parent->SetActive(true); }, {"X.OnEnable"}},
        {"off and on in one call",
         [&] {
             // The state is the same before and after, yet both messages are due: changes are
             // reported one by one, not as a net result at the end.
             go->SetActive(false);
             go->SetActive(true);
         },
         {"X.OnDisable", "X.OnEnable"}},
        {"reparent under an inactive object",
         [&] {
             // The shelf carries no probe and so adds no lines. X is not switched off itself;
             // getting an inactive parent is enough to end its being live.
             GameObject* shelf = Make("Shelf");
             shelf->SetActive(false);
             go->SetParent(shelf);
         },
         {"X.OnDisable"}},
    };
    for (const auto& c : changes) {
        c.act();
        EXPECT_EQ(journal.Take(), c.heard) << c.what;
    }
}

TEST_F(Lifecycle, DisabledBehaviourAwakesWithoutEnable) {
    GameObject* go = Make("X");
    {
        // The batch holds Awake back until the scope closes, which leaves time to disable the
        // probe first. Without it AddProbe would enable the probe at once, and OnEnable and
        // OnDisable would be heard too.
        engine::Engine::Batch batch(e);
        AddProbe(go).SetEnabled(false);
    }
    EXPECT_EQ(journal.Take(), (Lines{"X.Awake"}));
    // Being awake is not enough for Start or the updates; while disabled the probe gets none of
    // them.
    e.Step();
    EXPECT_EQ(journal.Take(), Lines{});
}

TEST_F(Lifecycle, ActivationInsideActivationWakesTheInnerObjectOnce) {
    GameObject* outer = Make("Outer");
    GameObject* inner = Make("Inner", outer);
    inner->SetActive(false);
    AddProbe(inner);
    outer->SetActive(false);
    Probe& o = AddProbe(outer);
    o.On("OnEnable", [&](Probe&) {
        // This nested call wakes Inner while the activation of Outer is still under way. When that
        // activation goes on to its children it finds Inner awake and enabled already, and must
        // not send either message a second time.
        inner->SetActive(true);
        journal.Add("Outer.OnEnable returns");
    });
    outer->SetActive(true);
    EXPECT_EQ(journal.Take(),
              (Lines{"Outer.Awake", "Outer.OnEnable", "Inner.Awake", "Inner.OnEnable", "Outer.OnEnable returns"}));
}

TEST_F(Lifecycle, DeactivationInsideActivationLeavesEverythingOff) {
    GameObject* outer = Make("Outer");
    outer->SetActive(false);
    Probe& o = AddProbe(outer);
    Probe& i = MakeProbe("Inner", outer);
    // Inner's OnEnable is the last message of the activation, so both probes are enabled when it
    // turns the parent off again. Each OnEnable is therefore paired with an OnDisable, and the
    // activation must not leave either probe live when it returns.
    i.On("OnEnable", [&](Probe&) { outer->SetActive(false); });
    outer->SetActive(true);
    EXPECT_EQ(journal.Take(), (Lines{"Outer.Awake", "Outer.OnEnable", "Inner.Awake", "Inner.OnEnable",
                                     "Outer.OnDisable", "Inner.OnDisable"}));
    EXPECT_FALSE(o.isActiveAndEnabled());
    EXPECT_FALSE(i.isActiveAndEnabled());
}

TEST_F(Lifecycle, BehaviourAddedDuringAStepStartsAndUpdatesFromTheNextStep) {
    Probe& a = MakeProbe("A");
    e.Step();
    journal.Take();
    a.On("Update", [&](Probe&) {
        // The handler runs in each Update, so the Find keeps it from making a second child in the
        // next step.
        if (!a.gameObject()->Find("Child")) MakeProbe("Child", a.gameObject());
    });
    e.Step();
    // The child wakes inside A's Update but is left out of the rest of this step, even of the
    // LateUpdate that is still to come. Its Start opens the next step, ahead of A's Update.
    EXPECT_EQ(journal.Take(), (Lines{"A.Update", "Child.Awake", "Child.OnEnable", "A.LateUpdate"}));
    e.Step();
    EXPECT_EQ(journal.Take(), (Lines{"Child.Start", "A.Update", "Child.Update", "A.LateUpdate", "Child.LateUpdate"}));
}

TEST_F(Lifecycle, StartWaitsUntilTheBehaviourIsLiveAndRunsOnce) {
    Probe& p = MakeProbe("X");
    p.SetEnabled(false);
    e.Step();
    journal.Take();
    // Start is still owed, because the probe was disabled before its first step. Going live, off
    // and live again must neither lose that Start nor queue it twice, so two steps show one
    // X.Start.
    p.SetEnabled(true);
    p.SetEnabled(false);
    p.SetEnabled(true);
    journal.Take();
    e.Step();
    e.Step();
    EXPECT_EQ(journal.Take(), (Lines{"X.Start", "X.Update", "X.LateUpdate", "X.Update", "X.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyDuringUpdateTakesEffectAtTheEndOfTheStep) {
    Probe& a = MakeProbe("A");
    Probe& b = MakeProbe("B");
    e.Step();
    journal.Take();
    // The handler stays on A after B is gone, and the plain reference b would then dangle. The Ref
    // turns empty when its target is destroyed, so later Updates skip the Destroy.
    engine::Ref<Probe> doomed(b);
    a.On("Update", [&](Probe&) {
        if (Probe* d = doomed.Get()) e.Destroy(d->gameObject());
    });
    e.Step();
    // B is doomed before its own Update runs, yet still gets both of its updates; OnDisable and
    // OnDestroy follow once all LateUpdates are done.
    EXPECT_EQ(journal.Take(), (Lines{"A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate", "B.OnDisable",
                                     "B.OnDestroy"}));
    EXPECT_FALSE(doomed);
    e.Step();
    EXPECT_EQ(journal.Take(), (Lines{"A.Update", "A.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyGoesChildrenFirstAfterItsDelay) {
    GameObject* root = Make("Root");
    AddProbe(root);
    GameObject* child = Make("Child", root);
    AddProbe(child);
    GameObject* sleeper = Make("Sleeper", child);
    sleeper->SetActive(false);
    AddProbe(sleeper);  // never awoken: hears nothing
    e.Step();
    journal.Take();
    e.Destroy(root, 0.05);  // three steps at 1/60
    // Two steps make about 0.033 s, short of the delay. The third reaches 0.05 s, and the destroy
    // lands after that step's updates.
    e.RunFrames(2);
    EXPECT_TRUE(root->IsAlive());
    journal.Take();
    e.Step();
    EXPECT_EQ(journal.Take(), (Lines{"Root.Update", "Child.Update", "Root.LateUpdate", "Child.LateUpdate",
                                     "Child.OnDisable", "Child.OnDestroy", "Root.OnDisable", "Root.OnDestroy"}));
    // The sleeper is gone as well, though it wrote no line.
    EXPECT_EQ(e.objectCount(), 0u);
}

// The engine stops calling an Update or LateUpdate that a class leaves empty; one it
// overrides must keep coming, also after a pause in being live.
TEST_F(Lifecycle, OverriddenUpdatesKeepComingWhenTheOtherIsLeftEmpty) {
    struct UpdateOnly : engine::Behaviour {
        int n = 0;
        void Update() override { ++n; }
    };
    struct LateOnly : engine::Behaviour {
        int n = 0;
        void LateUpdate() override { ++n; }
    };
    GameObject* go = Make("X");
    auto& u = go->AddComponent<UpdateOnly>();
    auto& l = go->AddComponent<LateOnly>();
    // A behaviour that overrides neither update sits beside the other two, so dropping it
    // altogether must not disturb their calls.
    go->AddComponent<engine::Behaviour>();
    e.RunFrames(3);
    go->SetActive(false);
    e.RunFrames(2);
    go->SetActive(true);
    e.RunFrames(3);
    // Three live steps before the pause and three after it make 6; the two steps while inactive
    // add nothing.
    EXPECT_EQ(u.n, 6);
    EXPECT_EQ(l.n, 6);
}

TEST_F(Lifecycle, ComponentsAddedAndDestroyedAtRunTime) {
    GameObject* go = Make("X");
    // This second component shows that destroying the probe leaves its object and its neighbours
    // alone.
    go->AddComponent<engine::Behaviour>();
    e.Step();
    Probe& p = AddProbe(go);
    EXPECT_EQ(journal.Take(), (Lines{"X.Awake", "X.OnEnable"}));
    EXPECT_EQ(go->GetComponent<Probe>(), &p);
    e.Step();
    // Asked between steps, the destroy still waits for the end of the next one. That is why the
    // journal holds two full rounds of updates before OnDisable.
    e.Destroy(&p);
    EXPECT_EQ(go->GetComponent<Probe>(), &p);  // until the end of the step
    e.Step();
    EXPECT_EQ(journal.Take(), (Lines{"X.Start", "X.Update", "X.LateUpdate", "X.Update", "X.LateUpdate",
                                     "X.OnDisable", "X.OnDestroy"}));
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_NE(go->GetComponent<engine::Behaviour>(), nullptr);
    EXPECT_TRUE(go->IsAlive());
}

TEST_F(Lifecycle, ApplicationCallbacksReachOnlyLiveBehaviours) {
    MakeProbe("Live");
    MakeProbe("Disabled").SetEnabled(false);
    Make("Inactive")->SetActive(false);
    // The newest root is the object switched off just above, so this probe has not even awoken.
    AddProbe(e.roots().back());
    journal.Take();
    e.ApplicationPause(true);
    e.ApplicationPause(false);
    e.ApplicationFocus(false);
    e.ApplicationFocus(true);
    e.ApplicationQuit();
    EXPECT_EQ(journal.Take(), (Lines{"Live.OnApplicationPause(true)", "Live.OnApplicationPause(false)",
                                     "Live.OnApplicationFocus(false)", "Live.OnApplicationFocus(true)",
                                     "Live.OnApplicationQuit"}));
}

TEST_F(Lifecycle, InstantiateInsideAwakeWakesOnlyTheNewObjects) {
    engine::Template card{"Cards/Card", [this](engine::Engine& en, GameObject* parent) {
                              GameObject* go = en.CreateObject("Card", parent);
                              AddProbe(go);
                              return go;
                          }};
    {
        // Both probes must be waiting when First awakes. If the nested Instantiate woke everything
        // that waits, Second.Awake would show up before "First.Awake returns".
        engine::Engine::Batch batch(e);
        Probe& first = MakeProbe("First");
        first.On("Awake", [&](Probe&) {
            // The card is awake and enabled when this call returns, even though First itself has
            // not reached OnEnable.
            e.Instantiate(card, first.gameObject());
            journal.Add("First.Awake returns");
        });
        MakeProbe("Second");
    }
    EXPECT_EQ(journal.Take(), (Lines{"First.Awake", "Card.Awake", "Card.OnEnable", "First.Awake returns",
                                     "First.OnEnable", "Second.Awake", "Second.OnEnable"}));
}

TEST_F(Lifecycle, ObjectsBuiltInABatchHaveTheirFieldsBeforeAwake) {
    int seenInAwake = -1;
    {
        engine::Engine::Batch batch(e);
        Probe& p = MakeProbe("X");
        p.On("Awake", [&](Probe& self) { seenInAwake = self.ticks; });
        // Set after the probe was added and still seen by its Awake, which runs when the batch
        // closes. A result of -1 would mean that Awake did not run before the check.
        p.ticks = 7;
        EXPECT_EQ(journal.lines.size(), 0u);
    }
    EXPECT_EQ(seenInAwake, 7);
}

TEST_F(Lifecycle, ALiveObjectChangedDuringABatchHearsItAtOnce) {
    GameObject* old = Make("Old");
    AddProbe(old);
    journal.Take();
    {
        engine::Engine::Batch batch(e);
        MakeProbe("New");
        // A batch delays the waking of new objects, not the messages of those already awake, so
        // OnDisable is heard before the scope ends while New is still silent.
        old->SetActive(false);
        EXPECT_EQ(journal.Take(), (Lines{"Old.OnDisable"}));
    }
    EXPECT_EQ(journal.Take(), (Lines{"New.Awake", "New.OnEnable"}));
}

}  // namespace
}  // namespace coretest
