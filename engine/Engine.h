#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/InvokeScheduler.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RoutineScheduler.h"
#include "engine/Template.h"

namespace engine {

class SceneManager;
class EventSystem;
class TweenSystem;
class AnimatorSystem;
class Physics2D;
class SpriteMasks;
class PreferenceStore;
class Resources;

struct EngineOptions {
    uint64_t seed = 1;
    double fixedDt = 1.0 / 60.0;
};

// The world: every object, the frame step and the engine's services. One is current at a
// time; game code reaches it through Engine::Current().
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();
    void MakeCurrent();

    // The frame step, in the order the engine promises (see Step in Engine.cpp).
    void Step(double dt);
    void Step() { Step(fixedDt); }
    // Fixed steps covering this many real seconds.
    void RunFor(double seconds);
    void RunFrames(int frames);
    double fixedDt;

    Clocks& clocks() { return clocks_; }
    Random& random() { return random_; }
    RoutineScheduler& routines() { return routines_; }
    InvokeScheduler& invokes() { return invokes_; }
    SceneManager& scenes() { return *scenes_; }
    EventSystem& events() { return *events_; }
    TweenSystem& tweens() { return *tweens_; }
    AnimatorSystem& animators() { return *animators_; }
    Physics2D& physics() { return *physics_; }
    SpriteMasks& masks() { return *masks_; }
    PreferenceStore& prefs() { return *prefs_; }
    void SetPreferenceStore(std::unique_ptr<PreferenceStore> store);
    Resources& resources() { return *resources_; }
    WallClock& wallClock() { return *wallClock_; }
    void SetWallClock(std::unique_ptr<WallClock> clock) { wallClock_ = std::move(clock); }
    const Stopwatch& stopwatch() const { return *stopwatch_; }
    void SetStopwatch(std::unique_ptr<Stopwatch> s);
    // Runs at the start of the routine phase of every step (the web client's pump).
    void AddPoller(std::function<void()> poll) { pollers_.push_back(std::move(poll)); }

    // Objects
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    GameObject* Instantiate(const Template& t, GameObject* parent = nullptr);
    GameObject* Instantiate(const Template& t, Vec3 worldPosition, GameObject* parent);
    void Destroy(GameObject* object, double delay = 0);
    void Destroy(Component* component, double delay = 0);
    void DestroyImmediate(GameObject* object);
    void DontDestroyOnLoad(GameObject* object);

    GameObject* Find(std::string_view nameOrPath) const;  // active objects only
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto* r : roots_)
            if (auto* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto* r : roots_) r->GetComponentsInChildren<T>(out, includeInactive);
        return out;
    }
    const std::vector<GameObject*>& roots() const { return roots_; }
    // Grows with every change to what the tree holds: objects made, destroyed, moved among
    // parents or siblings, (de)activated; components added, destroyed, enabled or disabled.
    // What is derived from the tree alone may be kept while it stays the same.
    uint64_t treeVersion() const { return treeVersion_; }
    void TreeChanged() { ++treeVersion_; }
    // Grows with every object or component destroyed.
    uint64_t deaths() const { return deaths_; }
    size_t objectCount() const { return objects_.size(); }
    size_t behaviourCount() const { return liveBehaviourCount_; }

    // Objects built inside a batch wake up together when it ends, after their fields are set.
    class Batch {
    public:
        explicit Batch(Engine& e) : e_(e) { ++e_.batchDepth_; }
        ~Batch() { e_.EndBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Engine& e_;
    };

    // Application callbacks, to every live behaviour.
    void ApplicationQuit();
    void ApplicationPause(bool paused);
    void ApplicationFocus(bool focused);
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Runs a callback; an exception is logged with its origin and the step goes on.
    template <class F>
    void Guarded(const char* what, const Behaviour* who, std::string_view detail, F&& f) noexcept {
        try {
            f();
        } catch (const std::exception& e) {
            LogException(what, who, detail, e.what());
        } catch (...) {
            LogException(what, who, detail, "unknown exception");
        }
    }

    // Internal to the engine's own components.
    void RefreshLive(Behaviour& b);
    void RefreshTree(GameObject& root);
    int activeSceneHandle() const { return activeSceneHandle_; }
    void SetActiveSceneHandle(int h) { activeSceneHandle_ = h; }
    void DestroySceneObjects();  // every object not marked to survive
    void DestroyAll();

private:
    friend class GameObject;
    void Register(Behaviour& b);
    void Unregister(Behaviour& b);
    void AddRoot(GameObject* go, int index = -1);
    void RemoveRoot(GameObject* go);
    void Unlink(GameObject* go);
    // Destroys inside a removal batch leave their tops in the parents' lists, marked dead,
    // and each list is swept once when the batch ends: destroying many siblings costs what
    // they number, not its square, and the survivors keep their order.
    class RemovalBatch;
    void EndRemovals();
    void FreeDeadObjects();

    void EndBatch();
    void RunStarts();
    void RunUpdates(std::vector<Behaviour*>& list, bool late);
    void ProcessDestroys();
    void DestroyTreeNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void CollectPostOrder(GameObject* go, std::vector<GameObject*>& out);
    void Compact();
    static void LogException(const char* what, const Behaviour* who, std::string_view detail, const char* text);

    Clocks clocks_;
    Random random_;
    std::unique_ptr<WallClock> wallClock_;
    std::unique_ptr<Stopwatch> stopwatch_;
    const Stopwatch* stopwatchView_;
    RoutineScheduler routines_;
    InvokeScheduler invokes_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<TweenSystem> tweens_;
    std::unique_ptr<AnimatorSystem> animators_;
    std::unique_ptr<Physics2D> physics_;
    std::unique_ptr<SpriteMasks> masks_;
    std::unique_ptr<PreferenceStore> prefs_;
    std::unique_ptr<Resources> resources_;
    std::vector<std::function<void()>> pollers_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    // Creation order, nulls until compaction: every behaviour, and those still to be called
    // each step for Update / LateUpdate.
    std::vector<Behaviour*> behaviours_, updateList_, lateUpdateList_;
    size_t liveBehaviourCount_ = 0;
    enum { kAllList, kUpdateList, kLateList };
    size_t holes_[3] = {};  // nulls in each of the three lists, squeezed out once they are many
    bool inStep_ = false;  // memory of destroyed objects is freed only between steps
    std::vector<GameObject*> deadObjects_;  // destroyed, freed at the end of the step
    int removalDepth_ = 0;
    uint64_t treeVersion_ = 0;
    uint64_t deaths_ = 0;
    bool rootsToSweep_ = false;
    std::vector<GameObject*> parentsToSweep_;
    std::vector<Ref<Behaviour>> pendingStart_, startScratch_;
    std::vector<Behaviour*> batchBehaviours_;
    std::vector<Behaviour*>* waking_ = nullptr;  // the list EndBatch is waking, if any
    int batchDepth_ = 0;

    struct TimedDestroy {
        Ref<GameObject> object;
        Ref<Component> component;
        double due;
    };
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::vector<GameObject*> scratchTree_;

    int activeSceneHandle_ = 1;
    bool quitRequested_ = false;
    Engine* previous_ = nullptr;
};

// Clocks of the current engine, read the way game code asks for them.
struct Time {
    static float deltaTime() { return float(Engine::Current().clocks().deltaTime); }
    static float unscaledDeltaTime() { return float(Engine::Current().clocks().unscaledDeltaTime); }
    static float time() { return float(Engine::Current().clocks().time); }
    static float unscaledTime() { return float(Engine::Current().clocks().unscaledTime); }
    static float timeScale() { return Engine::Current().clocks().timeScale; }
    static void SetTimeScale(float s) { Engine::Current().clocks().timeScale = s < 0 ? 0 : s; }
    static uint64_t frameCount() { return Engine::Current().clocks().frameCount; }
};

}  // namespace engine
