#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/MethodTable.h"
#include "engine/RequiredRef.h"
#include "engine/Routine.h"

namespace engine {

class Collider2D;

// A component with a lifecycle. It is live while enabled and its object is active in the
// hierarchy; the engine calls the lifecycle operations as that changes.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const { return live_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The defaults tell the engine they are empty, so it stops calling them: a behaviour pays
    // per step only for what it overrides. (So an override never calls these base versions.)
    virtual void Update() { hasUpdate_ = false; }
    virtual void LateUpdate() { hasLateUpdate_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    // 2D physics, once per overlap change.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(Collider2D& /*other*/) {}
    virtual void OnCollisionExit2D(Collider2D& /*other*/) {}
    // A press on this object's collider (distinct from UI pointer events).
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    // Once a step while a press no UI target took is held, on the topmost collider under
    // the pointer (after that step's input).
    virtual void OnMouseOver() {}

    // The scene-set references this behaviour needs, by field name (the scene wiring check
    // reports any a scene leaves unset). Most need none.
    virtual RequiredRefList RequiredRefs() const { return {}; }

    // Operations reachable by name (delayed calls, animation events, scene bindings).
    virtual const MethodTable& Methods() const { return MethodTable::Empty(); }
    // Calls an operation by name at once; an unknown name is a logged error.
    bool SendMessage(std::string_view name, const MethodArg& arg = {});

    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine c);
    void StopAllCoroutines();

    void Invoke(std::string_view name, double delay);
    void InvokeRepeating(std::string_view name, double delay, double period);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;


private:
    friend class Engine;
    friend class RoutineScheduler;
    friend class InvokeScheduler;
    const MethodTable::Entry* Lookup(std::string_view name, const char* what) const;

    bool enabled_ = true;
    bool live_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool batchPending_ = false;  // built in a batch that has not ended: wakes when it does
    bool hasUpdate_ = true;
    bool hasLateUpdate_ = true;
    int routineCount_ = 0;
    Routine::Handle routineHead_{};  // the latest started of its routines
    // Places in the engine's lists (creation order), kept so removal needs no search.
    size_t listIndex_ = 0;
    size_t updateIndex_ = 0;
    size_t lateUpdateIndex_ = 0;
    uint32_t invokeHead_ = ~uint32_t(0);  // the first of its pending delayed calls, if any
};

std::string DescribeOwner(const Behaviour& b);

}  // namespace engine
