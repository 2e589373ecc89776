#pragma once
#include <vector>

#include "app/window/Placeholder.h"
#include "engine/Math.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

// The particle systems playing this frame, as the window draws them: a ring of sparks that
// spreads from the system's place and fades through its duration, in its start colour.
struct Burst {
    engine::Vec2 screen;  // game screen pixels
    Rgba8 colour;
    float progress = 0;   // 0..1 through the play
};

class ParticleBursts {
public:
    static constexpr int kSparks = 12;

    // Reads the tree only; the lists are reused frame to frame.
    void Collect(const engine::Engine& engine);
    const std::vector<Burst>& bursts() const { return bursts_; }

    // Where spark i of a burst lies and how big it is, in game screen pixels.
    static engine::Vec2 SparkAt(const Burst& b, int i);
    static float SparkSize(const Burst& b);

private:
    std::vector<const engine::GameObject*> walk_;
    std::vector<Burst> bursts_;
};

}  // namespace app
