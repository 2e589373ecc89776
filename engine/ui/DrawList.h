#pragma once
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Engine;
class GameObject;
class Image;
class Text;
class SpriteRenderer;

// Everything visible, in the order it is drawn: world sprites (through the main camera)
// first, by sorting order then hierarchy order; then UI graphics by canvas sorting order,
// then hierarchy order (later siblings on top). The window front end draws it; the event
// system hit-tests it from the top down.
struct UiDrawItem {
    GameObject* object = nullptr;
    const Image* image = nullptr;  // one of image / text is set
    const Text* text = nullptr;
    int sortingOrder = 0;
    int sequence = 0;       // hierarchy order
    float alpha = 1;        // product of the canvas groups above
    bool raycastTarget = false;  // the graphic asks for hits and nothing hides it from them
    bool interactable = true;    // no canvas group above forbids interaction
    const GameObject* clip = nullptr;  // the scroll view it is seen through, if any
    int groups = -1;  // hit candidates only: the canvas groups above it (DrawList::groups)
};

struct SpriteDrawItem {
    GameObject* object = nullptr;
    const SpriteRenderer* renderer = nullptr;
    int sortingOrder = 0;
    int sequence = 0;
};

class CanvasGroup;

// A canvas group and the next one above it (-1: none).
struct GroupLink {
    const CanvasGroup* group;
    int above;
};

struct DrawList {
    std::vector<SpriteDrawItem> sprites;
    std::vector<UiDrawItem> ui;
    std::vector<GroupLink> groups;
    // What each component class is to the walk, found once per class rather than cast
    // for every component on every walk.
    std::vector<std::pair<const std::type_info*, unsigned>> kinds;
    void Clear() {
        sprites.clear();
        ui.clear();
        groups.clear();
    }
};

// Fills the list (reusing its storage).
// A graphic inside a scroll view is only seen, and pressed, within the view's rect.
void CollectDrawList(const Engine& engine, DrawList& out);

// The UI graphics of the draw list in its order, from what the tree holds alone: zero scales,
// canvas groups and raycast flags are left for the hit test to read when it asks, so the list
// stays good while the tree version and the canvases' sorting stay the same.
void CollectHitCandidates(const Engine& engine, DrawList& out);

// The screen point in the graphic's rect (its size about its centre, rotated and scaled
// with its object).
bool RectContainsScreenPoint(const GameObject& object, Vec2 screen);

}  // namespace engine
