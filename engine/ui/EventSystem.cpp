/*
 * Queues pointer, key and text input and turns it into handler calls when DeliverQueuedInput runs.
 * PointerDown decides who owns the press, a UI target or a collider, and stores that in press_;
 * later moves and the release follow the stored owner instead of searching for a new one. HitTest
 * reads a cached list of graphics that is rebuilt when the tree version or canvas sorting changes.
 * Handlers may destroy, disable or add things, so objects are held through Ref and looked at again
 * between calls. Canvases and grids register themselves here, and their layout is refreshed before
 * a batch of input is delivered.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/ComponentClass.h"
#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

bool IsLive(const Component* c) {
    // The type check must come first, as the static cast below is only valid for a Behaviour.
    if (!IsA<Behaviour>(*c)) return false;
    auto* b = static_cast<const Behaviour*>(c);
    return b->IsAlive() && b->isActiveAndEnabled();
}

// The nearest live behaviour implementing H on the object or its parents.
template <class H>
Behaviour* FindHandler(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent())
        for (auto& c : o->components())
            if (IsA<H>(*c) && IsLive(c.get())) return static_cast<Behaviour*>(c.get());
    return nullptr;
}

// The click goes to the nearest selectable that is enabled and interactable.
Selectable* NearestSelectable(GameObject* from) {
    // A selectable that is not interactable is passed over, not treated as a stop: pressing a
    // disabled button inside an enabled toggle finds the toggle.
    for (GameObject* o = from; o; o = o->parent())
        for (auto& c : o->components())
            if (IsA<Selectable>(*c) && IsLive(c.get()) && static_cast<Selectable*>(c.get())->IsInteractable())
                return static_cast<Selectable*>(c.get());
    return nullptr;
}

// What a press needs of what lies above a graphic, read at the press: a zero x or y scale
// hides it; canvas groups may let presses through or take and drop them.
struct Gates {
    bool visible = true, blocks = true, interactable = true;
};
Gates GatesAbove(const DrawList& list, const UiDrawItem& item) {
    Gates g;
    for (const GameObject* o = item.object; o; o = o->parent()) {
        const Vec3 s = o->transform.localScale;
        if (s.x == 0 || s.y == 0) g.visible = false;
    }
    for (int i = item.groups; i >= 0; i = list.groups[size_t(i)].above) {
        const CanvasGroup& group = *list.groups[size_t(i)].group;
        // The hit list links groups whether enabled or not, so a disabled one is skipped here, at
        // the time of the press.
        if (!group.enabled()) continue;
        // The flags are combined with "and", so one group that lets presses through outweighs any
        // number of blocking groups above or below it.
        g.blocks = g.blocks && group.blocksRaycasts;
        g.interactable = g.interactable && group.interactable;
    }
    return g;
}

GameObject* ColliderObjectAt(const Physics2D& physics, Vec2 world) {
    Collider2D* c = physics.OverlapPoint(world);
    return c ? c->gameObject() : nullptr;
}

template <class F>
void ForEachLiveBehaviour(Engine& engine, GameObject* go, const char* what, F&& f) {
    // Ends the loop if a handler destroys the object. Liveness is tested just before each call, so
    // a behaviour disabled by an earlier handler is not called.
    Ref<GameObject> guard(go);
    // Index loop: a handler may add components.
    for (size_t i = 0; guard && i < go->components().size(); ++i) {
        Component* c = go->components()[i].get();
        if (!IsLive(c)) continue;
        auto* b = static_cast<Behaviour*>(c);
        engine.Guarded(what, b, {}, [&] { f(*b); });
    }
}

}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
    queue_.reserve(32);
    delivering_.reserve(32);
}

EventSystem::~EventSystem() = default;

EventSystem& EventSystem::current() { return Engine::Current().events(); }

void EventSystem::QueuePointerDown(Vec2 screen) { queue_.push_back({Kind::Down, screen, {}}); }
void EventSystem::QueuePointerMove(Vec2 screen) { queue_.push_back({Kind::Move, screen, {}}); }
void EventSystem::QueuePointerUp(Vec2 screen) { queue_.push_back({Kind::Up, screen, {}}); }
void EventSystem::QueueBackKey() { queue_.push_back({Kind::Back, {}, {}}); }
void EventSystem::QueueTextInput(std::string typed) { queue_.push_back({Kind::Text, {}, std::move(typed)}); }

void EventSystem::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Screen size {} x {} refused: keeping {} x {}", width, height, screen_.width, screen_.height);
        return;
    }
    screen_ = {width, height};
    // Forgets that the grids were settled, so the next RefreshLayout looks at them even at an
    // unchanged tree version.
    LayoutMayHaveChanged();
    for (size_t i = 0; i < canvases_.size(); ++i)
        if (canvases_[i]) canvases_[i]->FitToScreen();
}

template <class T>
void EventSystem::AddTo(std::vector<T*>& list, T& item) {
    // Registering twice does nothing. The slot alone proves nothing, since it starts at 0 for
    // every new item; the pointer stored there must match as well.
    if (item.registrySlot_ < list.size() && list[item.registrySlot_] == &item) return;
    item.registrySlot_ = list.size();
    list.push_back(&item);
}

template <class T>
void EventSystem::RemoveFrom(std::vector<T*>& list, T& item, size_t& holes) {
    if (item.registrySlot_ >= list.size() || list[item.registrySlot_] != &item) return;
    // Leaving a null keeps the other slots valid without moving anything, which is why the loops
    // over these lists test for null.
    list[item.registrySlot_] = nullptr;
    // With 8 entries the first removal leaves a hole (4 < 8) and the second squeezes the list (8
    // is not below 8).
    if (++holes * 4 < list.size()) return;
    std::erase(list, static_cast<T*>(nullptr));
    // Erasing shifts the later entries, so the slots must be renumbered or later removals would
    // miss their items.
    for (size_t i = 0; i < list.size(); ++i) list[i]->registrySlot_ = i;
    holes = 0;
}

void EventSystem::Register(Canvas& c) { AddTo(canvases_, c); }
void EventSystem::Unregister(Canvas& c) { RemoveFrom(canvases_, c, canvasHoles_); }
void EventSystem::Register(GridLayoutGroup& g) { AddTo(grids_, g); }
void EventSystem::Unregister(GridLayoutGroup& g) { RemoveFrom(grids_, g, gridHoles_); }

void EventSystem::LateUpdatesBegin() {
    lateUpdatesFrom_ = engine_.treeVersion();
    // Both marks are compared in LateUpdatesEnd, so the two calls must bracket the grids'
    // LateUpdate.
    layoutsBeforeLateUpdates_ = layoutsApplied_;
}

// Every grid looked at its layout in its LateUpdate. When neither the tree changed nor a grid
// was laid out meanwhile (a grid laid out may resize another already looked at), all stand
// laid out for this tree version.
void EventSystem::LateUpdatesEnd() {
    const bool settled = engine_.treeVersion() == lateUpdatesFrom_ && layoutsApplied_ == layoutsBeforeLateUpdates_;
    gridsCurrentAt_ = settled ? lateUpdatesFrom_ : kNotCurrent;
}

void EventSystem::RefreshLayout() {
    for (size_t i = 0; i < canvases_.size(); ++i)
        if (canvases_[i]) canvases_[i]->FitToScreen();
    // Read after the canvases are fitted, so a version change made by fitting them is not missed.
    const uint64_t treeVersion = engine_.treeVersion();
    if (treeVersion == gridsCurrentAt_) return;
    for (size_t i = 0; i < grids_.size(); ++i)
        if (grids_[i]) grids_[i]->RefreshIfChanged(treeVersion);
}

bool EventSystem::CanvasSortingChanged() {
    sortingScratch_.clear();
    for (const Canvas* c : canvases_)
        if (c) sortingScratch_.emplace_back(c->sortingOrder, c->overrideSorting);
    if (sortingScratch_ == hitListSorting_) return false;
    // Stores the new snapshot, so a second call without a change in between returns false.
    // Swapping keeps both buffers' storage for reuse.
    hitListSorting_.swap(sortingScratch_);
    return true;
}

void EventSystem::RefreshHitList() {
    // Called before the version test because it also updates the snapshot. If a changed version
    // skipped it, the next call would find the old snapshot and rebuild the list again.
    const bool sortingChanged = CanvasSortingChanged();
    if (!sortingChanged && hitListVersion_ == engine_.treeVersion()) return;
    CollectHitCandidates(engine_, hitList_);
    hitListVersion_ = engine_.treeVersion();
}

void EventSystem::DeliverQueuedInput() {
    // These flags last for one delivery and are cleared even when nothing is queued. A tap queued
    // whole in one step leaves both pressBegan and pressEnded true, with held false.
    input_.pressBegan = input_.pressEnded = false;
    input_.backDown = input_.backUp = false;
    if (!queue_.empty()) {
        // Input queued by a handler during delivery waits for the next step.
        delivering_.swap(queue_);
        // Done once for the batch, before the first hit test, so that presses are tested against
        // fitted canvases and refreshed grids.
        RefreshLayout();
        for (auto& q : delivering_) Deliver(q);
        delivering_.clear();
    }
    PointerOver();
}

void EventSystem::PointerOver() {
    if (!press_.held || press_.ui) return;
    // Looks up the collider at the latest position, which may belong to another object than the
    // one pressed.
    if (GameObject* go = ColliderObjectAt(engine_.physics(), PointerWorld(input_.position)))
        ForEachLiveBehaviour(engine_, go, "OnMouseOver", [](Behaviour& b) { b.OnMouseOver(); });
}

void EventSystem::Deliver(Queued& q) {
    switch (q.kind) {
        case Kind::Down: PointerDown(q.at); break;
        case Kind::Move: PointerMove(q.at); break;
        case Kind::Up: PointerUp(q.at); break;
        case Kind::Back: input_.backDown = input_.backUp = true; break;
        case Kind::Text: TypeText(q.text); break;
    }
}

EventSystem::Hit EventSystem::HitTest(Vec2 screen) {
    RefreshHitList();
    // The list is in drawing order, so walking it backwards meets the topmost graphic first.
    for (auto it = hitList_.ui.rbegin(); it != hitList_.ui.rend(); ++it) {
        // Read from the graphic itself, as the flag may have changed since the list was built.
        const bool raycast = it->image ? it->image->raycastTarget : it->text->raycastTarget;
        if (!raycast || !RectContainsScreenPoint(*it->object, screen)) continue;
        if (it->clip && !RectContainsScreenPoint(*it->clip, screen)) continue;
        const Gates gates = GatesAbove(hitList_, *it);
        // A graphic that fails here lets the search go on below it, whereas a non-interactable one
        // ends the search and is returned as dropped.
        if (!gates.visible || !gates.blocks) continue;
        return {it->object, !gates.interactable};
    }
    return {};
}

// Reads press_ as it stands, so callers update position, delta and dragging before sending.
// References to destroyed objects come out as null.
PointerEventData EventSystem::EventData(GameObject* current) const {
    PointerEventData e;
    e.position = press_.position;
    e.delta = press_.delta;
    e.pressPosition = press_.pressPosition;
    e.pointerPress = press_.pressObject.Get();
    e.pointerCurrentRaycast = current;
    e.pointerDrag = press_.dragHandler ? press_.dragHandler->gameObject() : nullptr;
    e.dragging = press_.dragging;
    return e;
}

template <class H, class F>
void EventSystem::Send(GameObject* from, const char* what, F&& call) {
    if (!from) return;
    if (Behaviour* b = FindHandler<H>(from)) {
        const PointerEventData e = EventData(from);
        // The handler interface is not a base of Behaviour, so reaching it takes a dynamic_cast
        // across the object.
        engine_.Guarded(what, b, {}, [&] { call(*dynamic_cast<H*>(b), e); });
    }
}

Vec2 EventSystem::ScreenPositionOf(const GameObject& object) const {
    const Vec3 p = object.position();
    if (object.GetComponentInParent<Canvas>()) return p.xy();  // UI world positions are screen pixels
    if (Camera* cam = Camera::MainOf(engine_)) return cam->WorldToScreenPoint(p).xy();
    Log::Error("No camera tagged \"MainCamera\" to place '{}' on the screen", object.name);
    return p.xy();
}

void EventSystem::SetSelectedGameObject(GameObject* object) { Select(object); }

void EventSystem::Select(GameObject* object) {
    GameObject* old = selected_.Get();
    if (old == object) return;
    // Set before the notifications, so OnDeselect handlers already see the new selection.
    selected_ = object;
    auto notify = [this](GameObject* go, bool selected) {
        if (!go) return;
        ForEachLiveBehaviour(engine_, go, selected ? "OnSelect" : "OnDeselect", [selected](Behaviour& b) {
            if (!IsA<Selectable>(b)) return;
            auto* s = static_cast<Selectable*>(&b);
            selected ? s->OnSelect() : s->OnDeselect();
        });
    };
    notify(old, false);
    // An OnDeselect handler may have selected something else or destroyed the object; it is then
    // not told that it was selected.
    if (selected_.Get() == object) notify(object, true);
}

void EventSystem::PointerDown(Vec2 at) {
    if (press_.held) {
        // A second press without a release ends the first where it is, without a click.
        press_.clickEligible = false;
        // Must run before press_ is reset below, because the release goes to the owner stored
        // there.
        PointerUp(press_.position);
    }
    input_.pressBegan = input_.held = true;
    input_.position = at;
    press_ = Press{};
    press_.held = true;
    press_.position = press_.pressPosition = at;

    const Hit hit = HitTest(at);
    if (!hit.target) {
        Select(nullptr);
        if (GameObject* go = ColliderObjectAt(engine_.physics(), PointerWorld(at))) {
            // Kept so that OnMouseDrag and OnMouseUp reach this object even after the pointer has
            // left it.
            press_.collider = go;
            ForEachLiveBehaviour(engine_, go, "OnMouseDown", [](Behaviour& b) { b.OnMouseDown(); });
        }
        return;
    }
    // Set before the dropped case returns. The press then has no target, so its moves and release
    // do nothing and do not fall through to a collider.
    press_.ui = true;
    if (hit.dropped) {  // under a non-interactable canvas group: taken and dropped
        Select(nullptr);
        return;
    }
    GameObject* target = hit.target;
    // All receivers are found before Select and OnPointerDown run, since those call handlers that
    // may change the tree.
    Selectable* selectable = NearestSelectable(target);
    Behaviour* down = FindHandler<IPointerDownHandler>(target);
    Behaviour* click = FindHandler<IPointerClickHandler>(target);
    press_.target = target;
    press_.selectable = selectable;
    press_.clickHandler = click;
    press_.dragHandler = FindHandler<IDragHandler>(target);
    press_.clickEligible = true;
    // The first of these that exists wins: a label inside a button without a down handler reports
    // the button, and a plain image with no handlers reports itself.
    press_.pressObject = down         ? down->gameObject()
                         : selectable ? selectable->gameObject()
                         : click      ? click->gameObject()
                                      : target;
    Select(selectable ? selectable->gameObject() : nullptr);
    Send<IPointerDownHandler>(target, "OnPointerDown",
                              [](IPointerDownHandler& h, const PointerEventData& e) { h.OnPointerDown(e); });
}

void EventSystem::PointerMove(Vec2 at) {
    input_.position = at;
    if (!press_.held) return;  // hovering does nothing
    // Taken before the position is overwritten: from (100, 200) to (110, 195) the delta is (10,
    // -5).
    press_.delta = at - press_.position;
    press_.position = at;
    if (!press_.ui) {
        if (GameObject* go = press_.collider.Get())
            ForEachLiveBehaviour(engine_, go, "OnMouseDrag", [](Behaviour& b) { b.OnMouseDrag(); });
        return;
    }
    GameObject* target = press_.target.Get();
    if (!target) return;
    if (!press_.dragging) {
        // There is no distance threshold: the first move after the press starts the drag.
        press_.dragging = true;
        // Dragging something other than what would be clicked (a list under its buttons)
        // cancels the click.
        Behaviour* drag = press_.dragHandler.Get();
        GameObject* clickObject = press_.selectable ? press_.selectable->gameObject()
                                  : press_.clickHandler ? press_.clickHandler->gameObject()
                                                        : nullptr;
        // Pressing a button inside a scrolling list finds the list as drag handler, so one move
        // cancels the click. If the button's own object handles the drag, the click survives.
        if (drag && drag->gameObject() != clickObject) press_.clickEligible = false;
        Send<IBeginDragHandler>(target, "OnBeginDrag",
                                [](IBeginDragHandler& h, const PointerEventData& e) { h.OnBeginDrag(e); });
    }
    // Uses the handler found at the press, and checks it again because OnBeginDrag or an earlier
    // move may have disabled or destroyed it.
    if (Behaviour* drag = press_.dragHandler.Get(); drag && IsLive(drag)) {
        const PointerEventData e = EventData(target);
        engine_.Guarded("OnDrag", drag, {}, [&] { dynamic_cast<IDragHandler*>(drag)->OnDrag(e); });
    }
}

void EventSystem::PointerUp(Vec2 at) {
    input_.position = at;
    if (!press_.held) return;  // a release without a press
    input_.pressEnded = true;
    input_.held = false;
    // Only held is cleared; the rest of press_ stays for the release, click and end-drag events
    // below.
    press_.held = false;
    press_.delta = at - press_.position;
    press_.position = at;
    if (!press_.ui) {
        if (GameObject* go = press_.collider.Get())
            ForEachLiveBehaviour(engine_, go, "OnMouseUp", [](Behaviour& b) { b.OnMouseUp(); });
        return;
    }
    GameObject* target = press_.target.Get();
    if (!target) return;
    // The order is OnPointerUp, then the click, then OnEndDrag, with dragging still true in the
    // event data of all three if a drag took place.
    Send<IPointerUpHandler>(target, "OnPointerUp", [](IPointerUpHandler& h, const PointerEventData& e) { h.OnPointerUp(e); });
    if (press_.clickEligible) Click(at);
    // The target is read again because the release or click handlers may have destroyed it.
    if (press_.dragging && press_.target)
        Send<IEndDragHandler>(press_.target.Get(), "OnEndDrag",
                              [](IEndDragHandler& h, const PointerEventData& e) { h.OnEndDrag(e); });
    press_.dragging = false;
}

// A release over what was pressed clicks it.
void EventSystem::Click(Vec2 at) {
    // Tested afresh, as the pointer may have moved and OnPointerUp may have changed what lies
    // under it.
    const Hit release = HitTest(at);
    if (!release.target || release.dropped) return;
    Selectable* pressed = press_.selectable.Get();
    // Compares selectables, not graphics: pressing a button's label and releasing on its icon is
    // still a click.
    if (pressed && NearestSelectable(release.target) == pressed) {
        Select(pressed->gameObject());
        const PointerEventData e = EventData(release.target);
        engine_.Guarded("click", pressed, {}, [&] { pressed->OnClicked(e); });
    }
    // Independent of the selectable above, so one release can run both OnClicked and
    // OnPointerClick. The handler is read here because OnClicked may have destroyed it.
    Behaviour* handler = press_.clickHandler.Get();
    if (handler && FindHandler<IPointerClickHandler>(release.target) == handler) {
        const PointerEventData e = EventData(release.target);
        engine_.Guarded("OnPointerClick", handler, {}, [&] { dynamic_cast<IPointerClickHandler*>(handler)->OnPointerClick(e); });
    }
}

void EventSystem::TypeText(const std::string& text) {
    GameObject* go = selected_.Get();
    InputField* field = go ? go->GetComponent<InputField>() : nullptr;
    // Text is discarded unless the selected object itself carries a focused field; parents are not
    // searched.
    if (field && field->isFocused()) engine_.Guarded("text input", field, {}, [&] { field->Append(text); });
}

Vec2 EventSystem::PointerWorld(Vec2 screen) const {
    Camera* cam = Camera::MainOf(engine_);
    // Without a main camera, screen pixels serve directly as world coordinates for the collider
    // lookup.
    return cam ? cam->ScreenToWorldPoint({screen.x, screen.y, 0}).xy() : screen;
}

}  // namespace engine
