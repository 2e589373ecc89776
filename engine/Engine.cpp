/*
 * Runs the frame and owns the game objects. Step takes every phase in a fixed order, and callbacks
 * may create or destroy things at almost any point in it. The behaviour lists therefore get null
 * holes instead of being shortened, and dead objects stay in memory until Compact runs outside a
 * step and outside a removal batch. RefreshLive decides who wakes, sleeps and gets a Start, while
 * an open batch holds new behaviours back until EndBatch. Destroy only queues; ProcessDestroys
 * later hands the queue to DestroyTreeNow and DestroyComponentNow.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneManager.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/SpriteMask.h"

namespace engine {
namespace {
Engine* gCurrent = nullptr;  // the engine's one global

// Removes one entry, looking from the back: what was added last goes in constant time.
void EraseOne(std::vector<GameObject*>& list, GameObject* go) {
    auto it = std::find(list.rbegin(), list.rend(), go);
    // A reverse iterator's base is one place further on: for b in [a, b, c], it.base() points at c
    // and next(it).base() at b.
    if (it != list.rend()) list.erase(std::next(it).base());
}

bool Dead(const GameObject* go) { return !go->IsAlive(); }
}  // namespace

// While one of these is open, Unlink only notes which lists hold dead objects. When the outermost
// closes, each such list is swept once, so removing many siblings costs one pass instead of a
// search for each.
class Engine::RemovalBatch {
public:
    explicit RemovalBatch(Engine& e) : e_(e) { ++e_.removalDepth_; }
    ~RemovalBatch() { e_.EndRemovals(); }
    RemovalBatch(const RemovalBatch&) = delete;
    RemovalBatch& operator=(const RemovalBatch&) = delete;

private:
    Engine& e_;
};

Engine::Engine(EngineOptions options)
    : fixedDt(options.fixedDt),
      random_(options.seed),
      wallClock_(std::make_unique<SystemWallClock>()),
      stopwatch_(std::make_unique<StepStopwatch>(clocks_)),
      stopwatchView_(stopwatch_.get()),
      routines_(clocks_, stopwatchView_),
      invokes_(clocks_) {
    // Kept so that the destructor can hand the global back to the engine that was current before.
    previous_ = gCurrent;
    gCurrent = this;
    scenes_ = std::make_unique<SceneManager>(*this);
    events_ = std::make_unique<EventSystem>(*this);
    tweens_ = std::make_unique<TweenSystem>(*this);
    animators_ = std::make_unique<AnimatorSystem>(*this);
    physics_ = std::make_unique<Physics2D>(*this);
    masks_ = std::make_unique<SpriteMasks>();
    prefs_ = CreateMemoryPreferenceStore();
    resources_ = std::make_unique<Resources>(*this);
    behaviours_.reserve(1024);
    updateList_.reserve(1024);
    lateUpdateList_.reserve(1024);
    pendingStart_.reserve(256);
    startScratch_.reserve(256);
    scratchTree_.reserve(256);
}

Engine::~Engine() {
    // Callbacks run by DestroyAll may ask for the current engine, so it must be this one for the
    // teardown. Afterwards the global goes back to previous_ if this engine held it, or else to
    // whichever engine did.
    Engine* saved = gCurrent;
    gCurrent = this;
    // Comes before the systems are released, as OnDisable and OnDestroy may still use them.
    DestroyAll();
    routines_.Clear();
    invokes_.Clear();
    tweens_.reset();
    animators_.reset();
    physics_.reset();
    events_.reset();
    prefs_.reset();
    gCurrent = saved == this ? previous_ : saved;
}

Engine& Engine::Current() {
    // Aborts when there is no engine; TryCurrent gives null instead.
    if (!gCurrent) {
        Log::Error("No engine is running");
        std::abort();
    }
    return *gCurrent;
}
Engine* Engine::TryCurrent() { return gCurrent; }
void Engine::MakeCurrent() { gCurrent = this; }

void Engine::SetPreferenceStore(std::unique_ptr<PreferenceStore> store) { prefs_ = std::move(store); }

void Engine::SetStopwatch(std::unique_ptr<Stopwatch> s) {
    stopwatch_ = std::move(s);
    // The old stopwatch is gone after the move, so the view must follow at once.
    stopwatchView_ = stopwatch_.get();
}

// One frame, phase by phase.
void Engine::Step(double dt) {
    gCurrent = this;
    // While this is set Compact does nothing, so an object destroyed by a callback stays in memory
    // until the phases are over.
    inStep_ = true;
    // 1. Clocks
    clocks_.frameCount++;
    clocks_.unscaledDeltaTime = dt;
    clocks_.unscaledTime += dt;
    // A dt of 0.02 at scale 0.5 moves game time by 0.01; at scale 0 game time stands still while
    // unscaled time goes on.
    clocks_.deltaTime = dt * clocks_.timeScale;
    clocks_.time += clocks_.deltaTime;
    // 2. Pending Start calls, so a lock set up in Start is ready before the first tap
    RunStarts();
    // 3. Input queued since the last step
    events_->DeliverQueuedInput();
    // 4. Update
    RunUpdates(updateList_, false);
    // 5. Routines whose wait has elapsed, and owner-less main-thread tasks
    for (auto& poll : pollers_) {
        // Caught one by one, so a poller that throws stops neither the others nor the step.
        try {
            poll();
        } catch (const std::exception& e) {
            Log::Error("Exception in a step poller: {}", e.what());
        }
    }
    routines_.ResumeDue();
    // 6. Delayed calls by name
    invokes_.FireDue();
    // 7. Tweens
    tweens_->Advance();
    // 8. Animators, then 2D triggers and contacts
    animators_->Advance();
    physics_->Step();
    // 9. LateUpdate
    events_->LateUpdatesBegin();
    RunUpdates(lateUpdateList_, true);
    events_->LateUpdatesEnd();
    // 10. Deferred destroys, then a requested scene load
    ProcessDestroys();
    // Still inside the step, so objects that a scene load destroys are freed by the Compact below.
    scenes_->ApplyPending();
    inStep_ = false;
    Compact();
    // 11. The preference store commits what changed in this step
    prefs_->CommitStep();
}

void Engine::RunFor(double seconds) {
    // Rounded, not cut: 1.2 s at a fixedDt of 1/60 is 72 frames even if the division lands just
    // below 72.
    int frames = int(std::llround(seconds / fixedDt));
    RunFrames(frames);
}

void Engine::RunFrames(int frames) {
    for (int i = 0; i < frames && !quitRequested_; ++i) Step(fixedDt);
}

void Engine::RunStarts() {
    if (!pendingStart_.empty()) events_->LayoutMayHaveChanged();  // a Start may resize a grid
    while (!pendingStart_.empty()) {
        // The swap leaves pendingStart_ free to take what these Start calls create; the outer loop
        // then starts those too, in the same step.
        startScratch_.swap(pendingStart_);
        for (auto& ref : startScratch_) {
            Behaviour* b = ref.Get();
            if (!b) continue;
            b->startQueued_ = false;
            // A behaviour that went to sleep before its Start is dropped here. As startQueued_ is
            // already cleared, waking again puts it back in the queue.
            if (!b->live_ || b->started_) continue;
            b->started_ = true;
            Guarded("Start", b, {}, [b] { b->Start(); });
        }
        startScratch_.clear();
    }
}

// Calls go by index because a callback may grow the list. The base Update and LateUpdate clear
// their flag, which shows after the first call that nothing is overridden, and the slot is then
// emptied. The slot is compared with b before that, since a callback that destroyed its own object
// has already emptied and counted it.
void Engine::RunUpdates(std::vector<Behaviour*>& list, bool late) {
    // Behaviours added meanwhile wait for the next step (their Start comes first).
    const size_t n = list.size();
    constexpr size_t kAhead = 16;  // the list is dense, the behaviours are not: fetch ahead
    for (size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) __builtin_prefetch(list[i + kAhead]);
        Behaviour* b = list[i];
        if (!b || !b->live_ || !b->started_) continue;
        if (late) {
            Guarded("LateUpdate", b, {}, [b] { b->LateUpdate(); });
            if (b->hasLateUpdate_) continue;
        } else {
            Guarded("Update", b, {}, [b] { b->Update(); });
            if (b->hasUpdate_) continue;
        }
        // The default ran: this behaviour has nothing to do here, now or later.
        if (list[i] == b) list[i] = nullptr, ++holes_[late ? kLateList : kUpdateList];
    }
}

void Engine::LogException(const char* what, const Behaviour* who, std::string_view detail, const char* text) {
    std::string origin = who ? DescribeOwner(*who) : std::string("the engine");
    if (detail.empty()) Log::Error("Exception in {} of {}: {}", what, origin, text);
    else Log::Error("Exception in {} '{}' of {}: {}", what, detail, origin, text);
}

// ---- objects ----

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject* go = owned.get();
    go->sceneHandle_ = parent ? parent->sceneHandle_ : activeSceneHandle_;
    TreeChanged();
    // Must match the object's slot in objects_, as FreeDeadObjects finds it by this number.
    go->objectIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    go->parent_ = parent;
    if (parent) parent->children_.push_back(go);
    else AddRoot(go);
    return go;
}

void Engine::AddRoot(GameObject* go, int index) {
    TreeChanged();
    // A negative index, or one past the end, appends.
    if (index < 0 || index >= int(roots_.size())) roots_.push_back(go);
    else roots_.insert(roots_.begin() + index, go);
}

void Engine::RemoveRoot(GameObject* go) { EraseOne(roots_, go); }

void Engine::Unlink(GameObject* go) {
    GameObject* parent = go->parent_;
    // Outside a removal batch the entry goes at once. Inside one the list is only marked, and
    // childrenToSweep_ keeps a parent from being noted twice.
    if (removalDepth_ == 0) {
        EraseOne(parent ? parent->children_ : roots_, go);
    } else if (!parent) {
        rootsToSweep_ = true;
    } else if (!parent->childrenToSweep_) {
        parent->childrenToSweep_ = true;
        parentsToSweep_.push_back(parent);
    }
}

void Engine::EndRemovals() {
    if (--removalDepth_ > 0) return;
    if (rootsToSweep_) std::erase_if(roots_, Dead);
    rootsToSweep_ = false;
    for (GameObject* p : parentsToSweep_) {  // a dead parent is freed with its children
        p->childrenToSweep_ = false;
        if (p->IsAlive()) std::erase_if(p->children_, Dead);
    }
    parentsToSweep_.clear();
}

void Engine::Register(Behaviour& b) {
    // Every behaviour enters all three lists, overrides or not; the first call of a default takes
    // it out of the update lists. The stored places let Unregister reach its slots directly.
    b.listIndex_ = behaviours_.size();
    behaviours_.push_back(&b);
    b.updateIndex_ = updateList_.size();
    updateList_.push_back(&b);
    b.lateUpdateIndex_ = lateUpdateList_.size();
    lateUpdateList_.push_back(&b);
    ++liveBehaviourCount_;
    if (batchDepth_ > 0) {
        b.batchPending_ = true;
        batchBehaviours_.push_back(&b);
    } else {
        RefreshLive(b);
    }
}

void Engine::EndBatch() {
    // Only the outermost batch wakes anything, so nested ones add to the same list.
    if (--batchDepth_ > 0) return;
    // Wake in creation order; a behaviour destroyed meanwhile is skipped. The list is taken
    // first: an Awake that instantiates opens a batch of its own, which wakes only its objects.
    std::vector<Behaviour*> waking;
    waking.swap(batchBehaviours_);
    std::vector<Behaviour*>* outer = waking_;
    // Lets Unregister empty the slot of a behaviour destroyed by another's Awake. Nested batches
    // put the outer list back when they finish.
    waking_ = &waking;
    // All flags are cleared before the first wake, because RefreshLive ignores a pending behaviour
    // and an Awake may activate an object further down the list.
    for (Behaviour* b : waking)
        if (b) b->batchPending_ = false;
    for (size_t i = 0; i < waking.size(); ++i) {
        Behaviour* b = waking[i];
        if (b && b->IsAlive()) RefreshLive(*b);
    }
    waking_ = outer;
    if (batchBehaviours_.empty()) {  // keep the capacity for the next batch
        waking.clear();
        batchBehaviours_.swap(waking);
    }
}

void Engine::RefreshLive(Behaviour& b) {
    if (b.batchPending_ || !b.IsAlive()) return;
    GameObject* go = b.gameObject();
    bool objectActive = go->activeInHierarchy();
    if (objectActive && !b.awoken_) {
        // Set before the call, so a refresh triggered from inside Awake cannot run it twice. Awake
        // may also destroy or deactivate its own object, hence the checks after it.
        b.awoken_ = true;
        Guarded("Awake", &b, {}, [&b] { b.Awake(); });
        if (!b.IsAlive()) return;
        objectActive = go->activeInHierarchy();
    }
    // An inactive object ends its routines; clearing only the enabled flag leaves them running.
    if (!objectActive) b.StopAllCoroutines();
    bool live = objectActive && b.enabled_ && b.awoken_;
    if (live == b.live_) return;
    // Changed before the callbacks, so a nested refresh sees the new state and returns above.
    b.live_ = live;
    TreeChanged();
    if (live) {
        // Disabling and enabling again before the next RunStarts must not queue a second Start.
        if (!b.started_ && !b.startQueued_) {
            b.startQueued_ = true;
            pendingStart_.emplace_back(&b);
        }
        Guarded("OnEnable", &b, {}, [&b] { b.OnEnable(); });
    } else {
        Guarded("OnDisable", &b, {}, [&b] { b.OnDisable(); });
    }
}

void Engine::RefreshTree(GameObject& root) {
    // Turns false once a callback destroys root, which ends both loops.
    Ref<GameObject> guard(&root);
    // Index loops: callbacks may add components or children as we go.
    for (size_t i = 0; i < root.components_.size() && guard; ++i)
        if (auto* b = dynamic_cast<Behaviour*>(root.components_[i].get())) RefreshLive(*b);
    for (size_t i = 0; i < root.children_.size() && guard; ++i) RefreshTree(*root.children_[i]);
}

GameObject* Engine::Instantiate(const Template& t, GameObject* parent) {
    if (!t) {
        Log::Error("Instantiate: the template '{}' is missing", t.path);
        return nullptr;
    }
    GameObject* go = nullptr;
    {
        // Closes before the return, so the new objects are awake by then unless an outer batch is
        // open.
        Batch batch(*this);
        try {
            go = t.build(*this, parent);
        } catch (const std::exception& e) {
            Log::Error("Instantiate: building '{}' failed: {}", t.path, e.what());
        }
    }
    return go;
}

GameObject* Engine::Instantiate(const Template& t, Vec3 worldPosition, GameObject* parent) {
    GameObject* go = nullptr;
    {
        // Holds the wake-up back past the inner Instantiate, so Awake already sees the final
        // position and parent.
        Batch batch(*this);
        go = Instantiate(t, nullptr);
        if (go) {
            go->SetPosition(worldPosition);
            go->SetParent(parent, true);
        }
    }
    return go;
}

void Engine::Destroy(GameObject* object, double delay) {
    if (!object || !object->IsAlive()) return;
    if (delay > 0) {
        // Due in game time, so the wait stretches or stops with the time scale.
        timedDestroys_.push_back({Ref<GameObject>(object), {}, clocks_.time + delay});
        return;
    }
    // A second request for the same object in one step is dropped here.
    if (object->destroyRequested_) return;
    object->destroyRequested_ = true;
    destroyObjects_.emplace_back(object);
}

void Engine::Destroy(Component* component, double delay) {
    if (!component || !component->IsAlive()) return;
    if (delay > 0) timedDestroys_.push_back({{}, Ref<Component>(component), clocks_.time + delay});
    else destroyComponents_.emplace_back(component);
}

void Engine::DestroyImmediate(GameObject* object) {
    // The callbacks run before this returns, but the memory is kept until the next Compact.
    if (object && object->IsAlive()) DestroyTreeNow(object);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object->Root();
    if (root != object) Log::Warning("DontDestroyOnLoad only works for root objects: keeping '{}'", root->name);
    // The flag goes on the root because DestroySceneObjects looks at roots only.
    root->dontDestroyOnLoad_ = true;
}

void Engine::ProcessDestroys() {
    if (!timedDestroys_.empty()) {
        // The epsilon lets something due at 1.0 go when the summed steps reach only 0.99999999.
        const double now = clocks_.time + kTimeEpsilon;
        for (auto& t : timedDestroys_) {
            if (t.due > now) continue;
            if (auto* o = t.object.Get()) Destroy(o);
            if (auto* c = t.component.Get()) destroyComponents_.emplace_back(c);
            // Marks the entry as handled for the erase below; the list is not shortened while it
            // is being walked.
            t.due = -1;
        }
        std::erase_if(timedDestroys_, [](const TimedDestroy& t) { return t.due < 0; });
    }
    // The size is read again each round, so components queued by an OnDestroy go in the same pass.
    // The object loop below works the same way.
    for (size_t i = 0; i < destroyComponents_.size(); ++i)
        if (auto* c = destroyComponents_[i].Get()) DestroyComponentNow(c);
    destroyComponents_.clear();
    {
        RemovalBatch batch(*this);
        for (size_t i = 0; i < destroyObjects_.size(); ++i)
            if (auto* o = destroyObjects_[i].Get()) DestroyTreeNow(o);
    }
    destroyObjects_.clear();
}

// Children come before their parent: a root with A (holding B) and C gives B, A, C, root.
void Engine::CollectPostOrder(GameObject* go, std::vector<GameObject*>& out) {
    for (auto* c : go->children_)
        if (c->IsAlive()) CollectPostOrder(c, out);  // a dead one awaits its sweep
    out.push_back(go);
}

void Engine::DestroyTreeNow(GameObject* go) {
    std::vector<GameObject*> tree;
    // The shared buffer is taken away for the duration, so a callback that destroys another tree
    // works on a vector of its own.
    tree.swap(scratchTree_);
    tree.clear();
    CollectPostOrder(go, tree);
    TreeChanged();
    // Children first: each object's behaviours hear OnDisable (if live), then OnDestroy.
    for (auto* o : tree) {
        // Makes a Destroy on this object from one of the callbacks a no-op.
        o->destroyRequested_ = true;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(o->components_[i].get());
            if (!b || !b->IsAlive()) continue;
            if (b->live_) {
                b->live_ = false;
                Guarded("OnDisable", b, {}, [b] { b->OnDisable(); });
            }
            if (b->awoken_) Guarded("OnDestroy", b, {}, [b] { b->OnDestroy(); });
            // Runs after OnDestroy, so a routine started there is stopped as well.
            b->StopAllCoroutines();
        }
    }
    // Marked only after every callback has run, so an OnDestroy can still reach the rest of the
    // tree through references.
    for (auto* o : tree) {
        for (auto& c : o->components_) c->MarkDead();
        o->MarkDead();
        // An object with three components adds 4.
        deaths_ += o->components_.size() + 1;
        deadObjects_.push_back(o);  // freed at the end of the step
    }
    // Unlink the top, then free the whole tree.
    Unlink(go);
    for (auto* o : tree)
        for (auto& c : o->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) Unregister(*b);
    tree.clear();
    scratchTree_.swap(tree);
}

// Unlike an object, a component is freed at once by the erase at the end, so it must leave every
// engine list before that.
void Engine::DestroyComponentNow(Component* c) {
    TreeChanged();
    GameObject* go = c->gameObject();
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (b->live_) {
            b->live_ = false;
            Guarded("OnDisable", b, {}, [b] { b->OnDisable(); });
        }
        if (b->awoken_) Guarded("OnDestroy", b, {}, [b] { b->OnDestroy(); });
        b->StopAllCoroutines();
        Unregister(*b);
    }
    c->MarkDead();
    ++deaths_;
    std::erase_if(go->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
}

void Engine::Unregister(Behaviour& b) {
    invokes_.Forget(b);
    auto drop = [this, &b](std::vector<Behaviour*>& list, size_t index, int which) {
        // The slot must still hold b: once an unused Update has been dropped and the list
        // squeezed, the stored index may belong to another behaviour.
        if (index < list.size() && list[index] == &b) list[index] = nullptr, ++holes_[which];
    };
    // Tested before the drop, which empties the very slot this reads.
    if (b.listIndex_ < behaviours_.size() && behaviours_[b.listIndex_] == &b) --liveBehaviourCount_;
    drop(behaviours_, b.listIndex_, kAllList);
    drop(updateList_, b.updateIndex_, kUpdateList);
    drop(lateUpdateList_, b.lateUpdateIndex_, kLateList);
    if (b.batchPending_) std::replace(batchBehaviours_.begin(), batchBehaviours_.end(), &b, static_cast<Behaviour*>(nullptr));
    if (waking_) std::replace(waking_->begin(), waking_->end(), &b, static_cast<Behaviour*>(nullptr));
}

void Engine::Compact() {
    if (inStep_ || removalDepth_ > 0) return;  // a callback may still be running on what would be freed
    // A list is squeezed once a quarter of it is holes: each removal pays a constant share of
    // a squeeze, and a step never walks more nulls than a third of the live entries.
    auto squeeze = [this](std::vector<Behaviour*>& list, size_t Behaviour::*index, int which) {
        // With 100 entries, 24 holes give 96 and the list is left alone; 25 give 100 and it is
        // squeezed.
        if (holes_[which] == 0 || holes_[which] * 4 < list.size()) return;
        std::erase(list, static_cast<Behaviour*>(nullptr));
        // The erase keeps creation order but moves entries forward, so every stored place is
        // written anew.
        for (size_t i = 0; i < list.size(); ++i) list[i]->*index = i;
        holes_[which] = 0;
    };
    squeeze(behaviours_, &Behaviour::listIndex_, kAllList);
    squeeze(updateList_, &Behaviour::updateIndex_, kUpdateList);
    squeeze(lateUpdateList_, &Behaviour::lateUpdateIndex_, kLateList);
    FreeDeadObjects();
}

// Each dead object swaps places with the last of the store, which then shrinks by one.
void Engine::FreeDeadObjects() {
    // With five objects and the dead one in slot 1, slot 4 moves to 1 and takes index 1. The moved
    // object may be dead too; its updated index lets a later round find it.
    for (GameObject* dead : deadObjects_) {
        const size_t i = dead->objectIndex_;
        if (i != objects_.size() - 1) {
            objects_[i].swap(objects_.back());
            objects_[i]->objectIndex_ = i;
        }
        objects_.pop_back();
    }
    deadObjects_.clear();
}

void Engine::DestroySceneObjects() {
    // Collected first, as callbacks may change roots_ during the destruction.
    std::vector<GameObject*> doomed;
    for (auto* r : roots_)
        if (!r->dontDestroyOnLoad_) doomed.push_back(r);
    {
        RemovalBatch batch(*this);
        // An earlier root's callback may already have destroyed this one; the open batch keeps its
        // memory valid for the test.
        for (auto* r : doomed)
            if (r->IsAlive()) DestroyTreeNow(r);
    }
    Compact();
}

// Takes kept roots too, and any that an OnDestroy adds. Working from the back makes each unlink
// quick.
void Engine::DestroyAll() {
    while (!roots_.empty()) DestroyTreeNow(roots_.back());
    Compact();
}

GameObject* Engine::Find(std::string_view nameOrPath) const {
    if (nameOrPath.starts_with('/')) nameOrPath.remove_prefix(1);  // a path from a root either way
    size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        // For "A/B/C" each active root named A is asked for "B/C", so a second A is tried when the
        // first has no match.
        std::string_view first = nameOrPath.substr(0, slash);
        for (auto* r : roots_)
            if (r->name == first && r->activeInHierarchy())
                if (auto* f = r->Find(nameOrPath.substr(slash + 1)); f && f->activeInHierarchy()) return f;
        return nullptr;
    }
    // Depth first over active objects, roots in order.
    std::vector<const GameObject*> stack;
    // Pushed in reverse, so the first root is popped first; children are pushed the same way.
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        // Looking at activeSelf is enough, because the children of an inactive object are never
        // pushed.
        if (!o->activeSelf() || !o->IsAlive()) continue;
        if (o->name == nameOrPath) return const_cast<GameObject*>(o);
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
    }
    return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    // Walks the whole active tree even though only the first match is used.
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    std::vector<const GameObject*> stack;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        if (!o->activeSelf() || !o->IsAlive()) continue;
        if (o->tag == tag) out.push_back(const_cast<GameObject*>(o));
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
    }
    return out;
}

// ---- application callbacks ----

namespace {
template <class F>
void ForEachLive(std::vector<Behaviour*>& list, F&& f) {
    // The count is fixed first, so behaviours added by a callback are not visited, and indexing
    // survives a list that grows.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i)
        if (Behaviour* b = list[i]; b && b->isActiveAndEnabled()) f(b);
}
}  // namespace

void Engine::ApplicationQuit() {
    ForEachLive(behaviours_, [this](Behaviour* b) { Guarded("OnApplicationQuit", b, {}, [b] { b->OnApplicationQuit(); }); });
    // Commits what the quit callbacks wrote without waiting for another step.
    prefs_->CommitStep();
}

void Engine::ApplicationPause(bool paused) {
    ForEachLive(behaviours_, [&](Behaviour* b) {
        Guarded("OnApplicationPause", b, {}, [b, paused] { b->OnApplicationPause(paused); });
    });
}

void Engine::ApplicationFocus(bool focused) {
    ForEachLive(behaviours_, [&](Behaviour* b) {
        Guarded("OnApplicationFocus", b, {}, [b, focused] { b->OnApplicationFocus(focused); });
    });
}

}  // namespace engine
