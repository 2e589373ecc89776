/*
 * Turns the current screen size into a root canvas's position, scale and size, and finds the
 * sorting order a nested canvas draws with. Both depend on whether another canvas stands above the
 * object; a nested one is never fitted.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {
const Canvas* ParentCanvas(const Canvas& c) {
    GameObject* p = c.gameObject()->parent();
    return p ? p->GetComponentInParent<Canvas>() : nullptr;
}
}  // namespace

float Canvas::scaleFactor() const {
    ScreenSize s = engine().events().screen();
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // Blend width and height matching in log space, so 0.5 treats shrinking and growing alike.
    float w = std::log2(float(s.width) / referenceResolution.x);
    float h = std::log2(float(s.height) / referenceResolution.y);
    float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // With a 1080 x 1920 reference, a 2160 x 1920 screen and m = 0.5, w is 1, h is 0, the blend is
    // 0.5 and the scale about 1.41.
    return std::exp2(Lerp(w, h, m));
}

bool Canvas::isRootCanvas() const { return ParentCanvas(*this) == nullptr; }

int Canvas::effectiveSortingOrder() const {
    const Canvas* parent = ParentCanvas(*this);
    return (!parent || overrideSorting) ? sortingOrder : parent->effectiveSortingOrder();
}

void Canvas::FitToScreen() {
    if (!isRootCanvas()) return;
    ScreenSize s = engine().events().screen();
    float k = scaleFactor();
    GameObject* go = gameObject();
    go->SetPosition({float(s.width) * 0.5f, float(s.height) * 0.5f, go->position().z});
    go->transform.localScale = {k, k, 1};
    go->transform.localRotationZ = 0;
    // Dividing by k undoes the scale: a 1080-pixel-wide screen at k = 2 is 540 reference pixels
    // wide.
    go->transform.sizeDelta = {float(s.width) / k, float(s.height) / k};
}

void Canvas::Awake() { FitToScreen(); }

void Canvas::OnEnable() {
    engine().events().Register(*this);
    FitToScreen();
}

void Canvas::OnDisable() { engine().events().Unregister(*this); }

}  // namespace engine
