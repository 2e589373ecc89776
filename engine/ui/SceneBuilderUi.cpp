/*
 * Builds ready-made UI controls and world objects, each with one call. UiObject creates an object
 * with its position and size, AddImage puts a picture on it, and the builder methods add the
 * control component and wire its parts. Composite controls get their background from Panel and
 * hang child objects under it. Fields are filled in before the setter that computes from them, so
 * the order of lines inside a method matters. The object returned is the root of the control,
 * which OnClick and OnDrag can later bind to a behaviour's method by name.
 */
#include "engine/Engine.h"
#include "engine/SceneBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

// A missing parent is logged but the object is still created, so callers can add components to the
// result without a null check. The log line has to come before the move, which gives the name
// away.
GameObject* UiObject(Engine& e, GameObject* parent, std::string name, Vec2 position, Vec2 size) {
    if (!parent) Log::Error("UI object '{}' has no parent: it will not be under a canvas", name);
    GameObject* go = e.CreateObject(std::move(name), parent);
    go->transform.localPosition = {position.x, position.y, 0};
    go->transform.sizeDelta = size;
    return go;
}

// A named sprite without a native size takes the size of the object that shows it: on a 200 x 80
// button it becomes {200, 80}. A size already given wins, and an empty sprite is left alone. Works
// on a copy, so the argument keeps its own size.
Sprite Resolve(const SpriteArg& s, Vec2 size) {
    Sprite sprite = s.sprite;
    if (!sprite.empty() && sprite.nativeSize == Vec2{0, 0}) sprite.nativeSize = size;
    return sprite;
}

// Reads sizeDelta for the fallback size, so go must be sized before this call, as UiObject does.
// Pass raycastTarget false for decoration laid over a control.
engine::Image& AddImage(GameObject* go, const SpriteArg& sprite, bool raycastTarget = true) {
    auto& image = go->AddComponent<engine::Image>();
    image.sprite = Resolve(sprite, go->transform.sizeDelta);
    image.raycastTarget = raycastTarget;
    return image;
}

}  // namespace

GameObject* SceneBuilder::Canvas(std::string name, int sortingOrder, Vec2 referenceResolution) {
    GameObject* go = engine.CreateObject(std::move(name));
    auto& c = go->AddComponent<engine::Canvas>();
    c.sortingOrder = sortingOrder;
    c.referenceResolution = referenceResolution;
    return go;
}

// Same canvas with the last two arguments in the other order.
GameObject* SceneBuilder::Canvas(std::string name, Vec2 referenceResolution, int sortingOrder) {
    return Canvas(std::move(name), sortingOrder, referenceResolution);
}

GameObject* SceneBuilder::Panel(GameObject* parent, std::string name, Vec2 position, Vec2 size, SpriteArg sprite) {
    GameObject* go = UiObject(engine, parent, std::move(name), position, size);
    AddImage(go, sprite);
    return go;
}

GameObject* SceneBuilder::Image(GameObject* parent, std::string name, Vec2 position, Vec2 size, SpriteArg sprite) {
    return Panel(parent, std::move(name), position, size, std::move(sprite));
}

GameObject* SceneBuilder::Button(GameObject* parent, std::string name, Vec2 position, Vec2 size, SpriteArg sprite) {
    GameObject* go = Panel(parent, std::move(name), position, size, std::move(sprite));
    // The panel's image is a raycast target by default, which gives the button an area to press.
    go->AddComponent<engine::Button>();
    return go;
}

// Adds no image, and Text leaves raycastTarget false, so a label laid over a control does not
// catch its presses.
GameObject* SceneBuilder::Text(GameObject* parent, std::string name, Vec2 position, Vec2 size, std::string text,
                               int fontSize) {
    GameObject* go = UiObject(engine, parent, std::move(name), position, size);
    auto& t = go->AddComponent<engine::Text>();
    t.text = std::move(text);
    t.fontSize = fontSize;
    return go;
}

GameObject* SceneBuilder::Slider(GameObject* parent, std::string name, Vec2 position, Vec2 size, float minValue,
                                 float maxValue, float value, bool wholeNumbers) {
    GameObject* go = Panel(parent, std::move(name), position, size);
    // The fill covers the whole slider, centred on it; the fill amount, not the object's size,
    // shows the value.
    GameObject* fillObject = UiObject(engine, go, "Fill", {0, 0}, size);
    auto& fill = AddImage(fillObject, {}, false);
    auto& s = go->AddComponent<engine::Slider>();
    s.minValue = minValue;
    s.maxValue = maxValue;
    s.wholeNumbers = wholeNumbers;
    s.fill = &fill;
    // Must follow the range, wholeNumbers and fill: it constrains the value with them and draws
    // the result. Called first, a value of 7 for a 0 to 10 slider would be cut to 1 by the default
    // maximum.
    s.SetValueWithoutNotify(value);
    return go;
}

GameObject* SceneBuilder::Toggle(GameObject* parent, std::string name, Vec2 position, Vec2 size, bool isOn,
                                 ToggleGroup* group) {
    GameObject* go = Panel(parent, std::move(name), position, size);
    GameObject* check = UiObject(engine, go, "Checkmark", {0, 0}, size);
    AddImage(check, {}, false);
    auto& t = go->AddComponent<engine::Toggle>();
    t.graphic = check;
    // Needs graphic set first. Even when isOn is false and nothing changes, this call hides the
    // check mark.
    t.SetIsOnWithoutNotify(isOn);
    // Joined after the state is set, so a toggle that starts on switches off the others already in
    // the group; of several built on, the last one stays on.
    if (group) t.SetGroup(group);
    return go;
}

GameObject* SceneBuilder::InputField(GameObject* parent, std::string name, Vec2 position, Vec2 size,
                                     std::string placeholder, int characterLimit) {
    GameObject* go = Panel(parent, std::move(name), position, size);
    auto& field = go->AddComponent<engine::InputField>();
    field.characterLimit = characterLimit;
    // Text here is the builder method, which hides the component of the same name, hence
    // engine::Text for the type. Both labels fill the field's rect.
    field.textComponent = Text(go, "Text", {0, 0}, size, {})->GetComponent<engine::Text>();
    field.placeholder = Text(go, "Placeholder", {0, 0}, size, std::move(placeholder))->GetComponent<engine::Text>();
    return go;
}

GameObject* SceneBuilder::ScrollView(GameObject* parent, std::string name, Vec2 position, Vec2 size, Vec2 contentSize,
                                     bool vertical) {
    GameObject* go = Panel(parent, std::move(name), position, size);
    GameObject* content = UiObject(engine, go, "Content", {0, 0}, contentSize);
    auto& scroll = go->AddComponent<ScrollRect>();
    scroll.content = content;
    scroll.vertical = vertical;
    // Exactly one axis scrolls; the other keeps the content where it is.
    scroll.horizontal = !vertical;
    // Starts at the top (or left) edge. The content and axis flags must be set by now, since only
    // enabled axes move. A 1000 high content in a 400 high view overflows by 600 and goes to y =
    // -300, which puts both top edges at 200.
    scroll.SetNormalizedPosition({0, 1});
    return go;
}

GameObject* SceneBuilder::Grid(GameObject* parent, std::string name, Vec2 position, Vec2 size, Vec2 cellSize,
                               Vec2 spacing, int columns) {
    GameObject* go = UiObject(engine, parent, std::move(name), position, size);
    auto& grid = go->AddComponent<GridLayoutGroup>();
    grid.cellSize = cellSize;
    grid.spacing = spacing;
    // Zero or fewer columns leaves the grid's default constraint in place.
    if (columns > 0) {
        grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid.constraintCount = columns;
    }
    return go;
}

GameObject* SceneBuilder::HiddenButton(GameObject* parent, std::string name, Rect screenRect) {
    // The rect is in screen pixels; the object lives in its parent's units.
    const Vec2 centre = screenRect.center();
    Vec3 local{centre.x, centre.y, 0};
    Vec2 size = screenRect.size();
    // Position and size are both converted, or the area would drift from the given rect: under a
    // parent scaled by 2, a 100 x 50 pixel rect becomes 50 x 25 local units. An axis with zero
    // scale keeps its pixel size to avoid dividing by zero. Without a parent the pixels are used
    // as they are.
    if (parent) {
        local = parent->InverseTransformPoint(local);
        const Vec3 s = parent->lossyScale();
        size = {s.x != 0 ? size.x / s.x : size.x, s.y != 0 ? size.y / s.y : size.y};
    }
    GameObject* go = UiObject(engine, parent, std::move(name), local.xy(), size);
    // Invisible, yet still a raycast target, so the area can be pressed.
    AddImage(go, {}).color = Color::Clear();
    go->AddComponent<engine::Button>();
    return go;
}

// A null object or one without a Button is logged and nothing is bound, so the button must be
// built first.
void SceneBuilder::OnClick(GameObject* button, Behaviour& target, std::string_view method, MethodArg arg) {
    auto* b = button ? button->GetComponent<engine::Button>() : nullptr;
    if (!b) {
        Log::Error("OnClick: '{}' has no button to bind '{}' to", button ? button->name : "(null)", method);
        return;
    }
    b->OnClick(target, method, std::move(arg));
}

// Needs no component beforehand: the first binding adds an EventTrigger and later ones on the same
// object share it.
void SceneBuilder::OnDrag(GameObject* object, Behaviour& target, std::string_view method, MethodArg arg) {
    if (!object) return Log::Error("OnDrag: no object to bind '{}' to", method);
    auto* trigger = object->GetComponent<EventTrigger>();
    if (!trigger) trigger = &object->AddComponent<EventTrigger>();
    trigger->Bind("Drag", target, method, std::move(arg));
}

GameObject* SceneBuilder::Camera(std::string name, float orthographicSize, Vec3 position, bool main) {
    GameObject* go = engine.CreateObject(std::move(name));
    go->transform.localPosition = position;
    if (main) go->tag = "MainCamera";
    go->AddComponent<engine::Camera>().orthographicSize = orthographicSize;
    return go;
}

GameObject* SceneBuilder::SpriteObject(GameObject* parent, std::string name, Vec3 position, SpriteArg sprite,
                                       int sortingOrder) {
    GameObject* go = engine.CreateObject(std::move(name), parent);
    go->transform.localPosition = position;
    auto& r = go->AddComponent<SpriteRenderer>();
    // The sprite is taken as given, without the size fallback used for UI images, so one with no
    // native size has a world size of zero.
    r.sprite = sprite.sprite;
    r.sortingOrder = sortingOrder;
    return go;
}

}  // namespace engine
