/*
 * Finds the particle systems playing in the object tree, turns each into a burst, and gives the
 * place and size of its sparks. Collect rebuilds the list from scratch; SparkAt and SparkSize work
 * from a burst alone, so the same burst gives the same ring.
 */
#include "app/window/ParticleBursts.h"

#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"

namespace app {
namespace {

constexpr float kInnerRadius = 18, kSpread = 120;  // screen pixels
constexpr float kSparkStart = 22, kSparkEnd = 10;

bool UnderCanvas(const engine::GameObject& go) {
    for (const engine::GameObject* o = &go; o; o = o->parent())
        if (o->GetComponent<engine::Canvas>()) return true;
    return false;
}

}  // namespace

void ParticleBursts::Collect(const engine::Engine& engine) {
    bursts_.clear();
    walk_.clear();
    const engine::Camera* camera = engine::Camera::MainOf(engine);
    // The stack is read from its end, so pushing in reverse visits roots and children in their own
    // order.
    for (auto it = engine.roots().rbegin(); it != engine.roots().rend(); ++it) walk_.push_back(*it);
    while (!walk_.empty()) {
        const engine::GameObject* o = walk_.back();
        walk_.pop_back();
        // Skipping here drops the whole subtree, as the children are pushed only afterwards.
        if (!o->activeSelf() || !o->IsAlive()) continue;
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) walk_.push_back(*it);
        const auto* ps = o->GetComponent<engine::ParticleSystem>();
        if (!ps || !ps->isPlaying()) continue;
        // A UI object's world position is its screen point; others go through the camera.
        engine::Vec2 at = o->position().xy();
        // Without a camera a world-space system is left out, but its children are already on the
        // stack.
        if (!UnderCanvas(*o)) {
            if (!camera) continue;
            at = camera->WorldToScreenPoint(o->position()).xy();
        }
        const float progress = ps->progress();
        bursts_.push_back({at, ToRgba8(ps->startColor, engine::Color::White(), 1 - 0.5f * progress), progress});
    }
}

// Halfway through the play the ring's radius is 18 + 60 = 78, and SparkSize gives 22 - 6 = 16.
engine::Vec2 ParticleBursts::SparkAt(const Burst& b, int i) {
    const float angle = 2 * std::numbers::pi_v<float> * float(i) / float(kSparks);
    const float radius = kInnerRadius + kSpread * b.progress;
    return {b.screen.x + radius * std::cos(angle), b.screen.y + radius * std::sin(angle)};
}

float ParticleBursts::SparkSize(const Burst& b) { return kSparkStart + (kSparkEnd - kSparkStart) * b.progress; }

}  // namespace app
