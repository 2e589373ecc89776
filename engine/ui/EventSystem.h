#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Screen.h"

namespace engine {

class Engine;
class GameObject;
class Behaviour;
class Canvas;
class Collider2D;
class GridLayoutGroup;
class Selectable;

// Input is queued from outside (the scripted driver, the window, tests) and delivered once
// per step, in phase 3, in the order it was queued:
//   auto& ev = engine.events();
//   Vec2 at = ev.ScreenPositionOf(*button);
//   ev.QueuePointerDown(at); ev.QueuePointerUp(at);   // a tap
//   engine.Step();                                     // delivered here
// A press goes to the topmost raycast target under the pointer (canvas sorting order, then
// hierarchy order); the click goes to the nearest enabled, interactable Selectable (Button,
// Toggle, ...) on that object or its parents, which becomes the selected object before its
// click runs. A press on nothing clears the selection. A press no UI target takes goes to
// the 2D collider under the pointer (through the main camera): OnMouseDown, OnMouseDrag per
// move, OnMouseUp, on every live behaviour of the collider's object. After the step's input,
// while such a press is held, OnMouseOver reaches the topmost collider under the pointer.
class EventSystem {
public:
    explicit EventSystem(Engine& engine);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The current engine's event system.
    static EventSystem& current();

    void DeliverQueuedInput();

    // Screen pixels, origin lower-left.
    void QueuePointerDown(Vec2 screen);
    void QueuePointerMove(Vec2 screen);
    void QueuePointerUp(Vec2 screen);
    void QueueBackKey();  // a press and release of the back key
    void QueueTextInput(std::string typed);  // typed into the selected InputField
    bool hasQueuedInput() const { return !queue_.empty(); }

    // An object's screen centre: UI through its canvas, world objects through the main camera.
    Vec2 ScreenPositionOf(const GameObject& object) const;

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* object);

    // The raycast target a press at this point would reach, by the rule above; null when
    // none. dropped is set when the target lies under a non-interactable canvas group.
    struct Hit {
        GameObject* target = nullptr;
        bool dropped = false;
    };
    Hit HitTest(Vec2 screen);

    ScreenSize screen() const { return screen_; }
    void SetScreenSize(int width, int height);
    InputState& input() { return input_; }
    const InputState& input() const { return input_; }

    // The step tells when the grids look at their layouts (their LateUpdate) and when code
    // ran that may change one unseen by the tree version (Start calls), so that input is
    // delivered over grids laid out without looking at every grid again on every tap.
    void LateUpdatesBegin();
    void LateUpdatesEnd();
    void LayoutMayHaveChanged() { gridsCurrentAt_ = kNotCurrent; }
    void NoteLayoutApplied() { ++layoutsApplied_; }

    // Kept by the components themselves while they are live.
    void Register(Canvas& c);
    void Unregister(Canvas& c);
    void Register(GridLayoutGroup& g);
    void Unregister(GridLayoutGroup& g);

private:
    enum class Kind { Down, Move, Up, Back, Text };
    struct Queued {
        Kind kind;
        Vec2 at;
        std::string text;
    };
    void Deliver(Queued& q);
    void PointerDown(Vec2 at);
    void PointerMove(Vec2 at);
    void PointerUp(Vec2 at);
    void Click(Vec2 at);
    void PointerOver();
    void TypeText(const std::string& text);
    Vec2 PointerWorld(Vec2 screen) const;
    void Select(GameObject* object);
    void RefreshLayout();
    void RefreshHitList();
    template <class T>
    static void AddTo(std::vector<T*>& list, T& item);
    template <class T>
    static void RemoveFrom(std::vector<T*>& list, T& item, size_t& holes);
    bool CanvasSortingChanged();
    PointerEventData EventData(GameObject* current) const;
    template <class H, class F>
    void Send(GameObject* from, const char* what, F&& call);

    Engine& engine_;
    ScreenSize screen_;
    InputState input_;
    std::vector<Queued> queue_, delivering_;
    // Live canvases and grids in the order they came; a leaving one leaves a null, squeezed
    // out once a quarter of the list is nulls.
    std::vector<Canvas*> canvases_;
    std::vector<GridLayoutGroup*> grids_;
    size_t canvasHoles_ = 0, gridHoles_ = 0;
    // The tree version every grid was last seen laid out at, when nothing but the tree could
    // have changed one since.
    static constexpr uint64_t kNotCurrent = ~uint64_t(0);
    uint64_t gridsCurrentAt_ = kNotCurrent, lateUpdatesFrom_ = kNotCurrent;
    uint64_t layoutsApplied_ = 0, layoutsBeforeLateUpdates_ = 0;
    // The graphics a press may reach, kept while the tree and the canvases' sorting hold.
    DrawList hitList_;
    uint64_t hitListVersion_ = ~uint64_t(0);
    std::vector<std::pair<int, bool>> hitListSorting_, sortingScratch_;
    Ref<GameObject> selected_;

    // The press in progress.
    struct Press {
        bool held = false;
        bool ui = false;        // a UI target took it
        bool dragging = false;
        bool clickEligible = false;
        Vec2 position, pressPosition, delta;
        Ref<GameObject> target;      // the raycast target pressed
        Ref<GameObject> pressObject; // what took the press (selectable, down handler or target)
        Ref<Selectable> selectable;
        Ref<Behaviour> clickHandler;
        Ref<Behaviour> dragHandler;
        Ref<GameObject> collider;    // the collider's object, for collider presses
    } press_;
};

}  // namespace engine
