#pragma once
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/MethodTable.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Engine;
class Behaviour;
class ToggleGroup;

// A sprite given by name ("vs_close") or in full ({name, nativeSize}). A name alone takes
// the size of the object it is put on as its native size.
struct SpriteArg {
    Sprite sprite;
    SpriteArg() = default;
    SpriteArg(const char* name) : sprite{name ? name : "", {0, 0}} {}
    SpriteArg(std::string name) : sprite{std::move(name), {0, 0}} {}
    SpriteArg(Sprite s) : sprite(std::move(s)) {}
};

// What a scene's builder writes with: objects placed under parents. UI helpers live in
// engine/ui/SceneBuilderUi.cpp. UI positions and sizes are reference pixels (1080 x 1920)
// about the parent's centre; every helper returns the new object, whose components are
// reached with GetComponent<engine::Button>() and so on.
//   auto* canvas = s.Canvas("Canvas");
//   auto* panel = s.Panel(canvas, "VersesPanel", {0, 0}, {1080, 1920});
//   auto& verses = panel->AddComponent<VersesPanel>();
//   auto* close = s.Button(panel, "CloseBtn", {0, -700}, {400, 120}, "vs_close");
//   s.OnClick(close, verses, "CloseTheVerses");
class SceneBuilder {
public:
    explicit SceneBuilder(Engine& engine) : engine(engine) {}
    Engine& engine;

    GameObject* Object(std::string name, GameObject* parent = nullptr, Vec3 localPosition = {});

    // UI
    GameObject* Canvas(std::string name, int sortingOrder = 0, Vec2 referenceResolution = {1080, 1920});
    GameObject* Canvas(std::string name, Vec2 referenceResolution, int sortingOrder = 0);
    // An image that takes presses (so what lies under it does not).
    GameObject* Panel(GameObject* parent, std::string name, Vec2 position, Vec2 size, SpriteArg sprite = {});
    GameObject* Image(GameObject* parent, std::string name, Vec2 position, Vec2 size, SpriteArg sprite = {});
    // An image with a Button.
    GameObject* Button(GameObject* parent, std::string name, Vec2 position, Vec2 size, SpriteArg sprite = {});
    GameObject* Text(GameObject* parent, std::string name, Vec2 position, Vec2 size, std::string text, int fontSize = 40);
    // A background image with a child "Fill" image whose fill shows the value.
    GameObject* Slider(GameObject* parent, std::string name, Vec2 position, Vec2 size, float minValue = 0,
                       float maxValue = 1, float value = 0, bool wholeNumbers = false);
    // A background image with a child "Checkmark" shown while on.
    GameObject* Toggle(GameObject* parent, std::string name, Vec2 position, Vec2 size, bool isOn = false,
                       ToggleGroup* group = nullptr);
    // A background image with children "Text" and "Placeholder".
    GameObject* InputField(GameObject* parent, std::string name, Vec2 position, Vec2 size,
                           std::string placeholder = {}, int characterLimit = 0);
    // A scroll view with a child "Content" (the scrolled object; put a Grid in it).
    GameObject* ScrollView(GameObject* parent, std::string name, Vec2 position, Vec2 size, Vec2 contentSize,
                           bool vertical = true);
    // A grid layout; columns > 0 fixes the column count, 0 fits as many as the width takes.
    GameObject* Grid(GameObject* parent, std::string name, Vec2 position, Vec2 size, Vec2 cellSize,
                     Vec2 spacing = {}, int columns = 0);
    // A transparent button over a rectangle of the screen (screen pixels): a hidden switch.
    GameObject* HiddenButton(GameObject* parent, std::string name, Rect screenRect);
    // Binds a button's click by name.
    void OnClick(GameObject* button, Behaviour& target, std::string_view method, MethodArg arg = {});
    // Binds every UI drag event on the object (its EventTrigger, added when it has none).
    void OnDrag(GameObject* object, Behaviour& target, std::string_view method, MethodArg arg = {});

    // World
    // An orthographic camera; the main one is tagged "MainCamera".
    GameObject* Camera(std::string name = "Main Camera", float orthographicSize = 5, Vec3 position = {0, 0, -10},
                       bool main = true);
    GameObject* SpriteObject(GameObject* parent, std::string name, Vec3 position, SpriteArg sprite,
                             int sortingOrder = 0);
};

}  // namespace engine
