/*
 * Converts between screen pixels and world units around the camera object's position, and finds
 * the main camera by walking the scene's roots. Screen size is read from the event system on every
 * call.
 */
#include "engine/ui/Camera.h"

#include "engine/Engine.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {
// Depth-first, parent before children: an inactive object hides its whole subtree, while a tagged
// one without a live, enabled camera still has its children searched.
Camera* FindTagged(const GameObject& o) {
    if (!o.activeSelf() || !o.IsAlive()) return nullptr;
    if (o.tag == "MainCamera")
        for (auto& c : o.components())
            if (auto* cam = dynamic_cast<Camera*>(c.get()); cam && cam->IsAlive() && cam->enabled()) return cam;
    for (auto* child : o.children())
        if (auto* cam = FindTagged(*child)) return cam;
    return nullptr;
}
}  // namespace

int Camera::pixelWidth() const { return engine().events().screen().width; }
int Camera::pixelHeight() const { return engine().events().screen().height; }
float Camera::aspect() const { return float(pixelWidth()) / float(pixelHeight()); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const float w = float(pixelWidth()), h = float(pixelHeight());
    // The view is twice orthographicSize tall: size 5 over 1000 pixels gives 0.01 units per pixel,
    // on both axes.
    const float unitsPerPixel = 2 * orthographicSize / h;
    const Vec3 at = gameObject()->position();
    return {at.x + (screen.x - w * 0.5f) * unitsPerPixel, at.y + (screen.y - h * 0.5f) * unitsPerPixel, at.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const float w = float(pixelWidth()), h = float(pixelHeight());
    // A size of zero or less gives scale 0, putting x and y at the screen centre.
    const float pixelsPerUnit = orthographicSize > 0 ? h / (2 * orthographicSize) : 0;
    const Vec3 at = gameObject()->position();
    return {w * 0.5f + (world.x - at.x) * pixelsPerUnit, h * 0.5f + (world.y - at.y) * pixelsPerUnit, world.z - at.z};
}

Camera* Camera::main() { return MainOf(Engine::Current()); }

Camera* Camera::MainOf(const Engine& engine) {
    for (auto* root : engine.roots())
        if (auto* cam = FindTagged(*root)) return cam;
    return nullptr;
}

}  // namespace engine
