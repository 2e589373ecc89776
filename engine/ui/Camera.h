#pragma once
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

class Engine;

// An orthographic camera at its object's world position. orthographicSize is half the
// view's height in world units; the width follows the screen's aspect. Screen points are
// pixels with the origin at the lower left; a screen point's z is the depth in front of
// the camera (added to the camera's z), and a world point's screen z is its depth.
//   engine::Camera* cam = engine::Camera::main();
//   engine::Vec3 w = cam->ScreenToWorldPoint({x, y, 10});
class Camera : public Behaviour {
public:
    float orthographicSize = 5;
    Color backgroundColor{0, 0, 0, 1};
    int depth = 0;

    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    // The enabled camera on the first active object tagged "MainCamera", or null.
    static Camera* main();
    static Camera* MainOf(const Engine& engine);
};

}  // namespace engine
