#pragma once
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

// The root of a UI tree. A root canvas places itself at the screen centre scaled from the
// reference resolution to the screen, so a UI object's world position is its screen pixel
// position in both render modes (the world camera only says which camera draws it).
// Children are placed by anchored position (local x, y) about their parent's centre, in
// reference pixels. Draw order: sorting order, then hierarchy order (later siblings on top).
// A canvas nested in another uses its parent's order unless overrideSorting is set.
class Canvas : public Behaviour {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.5f;  // 0 matches width, 1 height, between blends

    // Reference pixels to screen pixels for the current screen.
    float scaleFactor() const;
    bool isRootCanvas() const;
    // The sorting order this canvas draws with (its own, or its parent canvas's).
    int effectiveSortingOrder() const;
    // Places a root canvas for the current screen size; the event system calls it each step.
    void FitToScreen();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class EventSystem;
    size_t registrySlot_ = 0;  // place in the event system's list
};

}  // namespace engine
