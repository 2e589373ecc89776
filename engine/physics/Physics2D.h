#pragma once
// 2D overlaps, triggers, contacts and queries for one engine.
//
//   auto& physics = engine::Engine::Current().physics();
//   if (engine::Collider2D* c = physics.OverlapPoint(worldPoint)) ...      // topmost only
//   physics.OverlapPointAll(worldPoint, hits);                             // topmost first
//   if (auto hit = physics.Raycast(origin, {1, 0}, 10)) hit.collider ...   // nearest hit
//
// "Topmost" is the collider created last. Queries read the transforms as they stand now
// and see every live collider, triggers included, filtered by the object's layer bit.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/Math.h"
#include "engine/physics/Shape2D.h"

namespace engine {

class Engine;
class Collider2D;

constexpr int kAllLayers = -1;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point{};
    Vec2 normal{};
    float distance = 0;  // 0 when the ray starts inside the collider
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    explicit Physics2D(Engine& engine);
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // Phase 8, after the animators: finds overlap changes and raises enter/exit once each.
    void Step();

    Collider2D* OverlapPoint(Vec2 world, int layerMask = kAllLayers) const;
    std::vector<Collider2D*> OverlapPointAll(Vec2 world, int layerMask = kAllLayers) const;
    void OverlapPointAll(Vec2 world, std::vector<Collider2D*>& out, int layerMask = kAllLayers) const;
    // Direction need not be unit length; a zero direction hits nothing.
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity(),
                         int layerMask = kAllLayers) const;

    bool IsTouching(const Collider2D& a, const Collider2D& b) const;
    size_t overlapCount() const { return current_.size(); }
    const std::vector<Collider2D*>& colliders() const { return colliders_; }  // creation order

    // Called by colliders as they become live and stop being live.
    uint64_t NextOrder() { return ++lastOrder_; }
    void Add(Collider2D& c);
    void Remove(Collider2D& c);

private:
    struct Pair {
        uint64_t a, b;  // creation orders, a < b
        Collider2D* ca;
        Collider2D* cb;
        bool trigger;
        bool announced;  // its enter has been raised, so leaving raises an exit
        bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
    };
    struct Change {
        Pair pair;
        bool enter;
    };
    void RefreshShapes();
    void FindOverlaps();
    void Diff();
    void Raise(const Pair& p, bool enter);
    Pair* FindCurrent(const Pair& p);

    Engine& engine_;
    uint64_t lastOrder_ = 0;
    std::vector<Collider2D*> colliders_;  // live, by creation order
    struct SweepEntry {
        Bounds2D bounds;
        Collider2D* collider;
    };
    std::vector<SweepEntry> sweep_;  // by bounds' min x, kept from step to step
    std::vector<Pair> current_, next_;
    std::vector<Change> changes_;
};

}  // namespace engine
