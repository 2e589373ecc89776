/*
 * Finds which live colliders overlap, reports begins and ends, and answers point and ray queries.
 * Step rebuilds the shapes, sweeps their bounds along x into sorted pairs, merges those with the
 * previous step's pairs and only then calls handlers, since these can re-enter Add and Remove.
 * Point and ray queries walk colliders_ backwards and rebuild shapes as they go, so they see the
 * transforms as they stand now, while IsTouching reads the stored pairs.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"

namespace engine {
namespace {

bool InMask(const Collider2D& c, int layerMask) {
    int layer = c.gameObject()->layer;
    // A layer outside 0..31 has no bit to shift to, so it passes every mask; layer 5 is tested
    // against 32.
    return layer < 0 || layer > 31 || (layerMask & (1 << layer)) != 0;
}

bool ByOrder(const Collider2D* a, const Collider2D* b) { return a->creationOrder() < b->creationOrder(); }

// Each live behaviour of the object hears about the other collider; an object that is
// going away (deactivated or being destroyed) hears nothing.
void Notify(Engine& engine, Collider2D& self, Collider2D& other, bool trigger, bool enter) {
    GameObject* go = self.gameObject();
    if (!go->activeInHierarchy() || go->destroyRequested()) return;
    const char* what = trigger ? (enter ? "OnTriggerEnter2D" : "OnTriggerExit2D")
                               : (enter ? "OnCollisionEnter2D" : "OnCollisionExit2D");
    // The size is read again on each turn because a handler may add components.
    for (size_t i = 0; i < go->components().size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(go->components()[i].get());
        if (!b || !b->IsAlive() || !b->isActiveAndEnabled()) continue;
        engine.Guarded(what, b, {}, [&] {
            if (trigger) enter ? b->OnTriggerEnter2D(other) : b->OnTriggerExit2D(other);
            else enter ? b->OnCollisionEnter2D(other) : b->OnCollisionExit2D(other);
        });
    }
}

}  // namespace

Physics2D::Physics2D(Engine& engine) : engine_(engine) {
    colliders_.reserve(256);
    sweep_.reserve(256);
    current_.reserve(256);
    next_.reserve(256);
    changes_.reserve(64);
}

Physics2D::~Physics2D() {
    // A collider that outlives the physics world then skips Remove when it is disabled.
    for (auto* c : colliders_) c->registeredWith_ = nullptr;
}

void Physics2D::Add(Collider2D& c) {
    // Keeps creation order however late a collider is enabled; the queries depend on it for what
    // lies on top.
    colliders_.insert(std::upper_bound(colliders_.begin(), colliders_.end(), &c, ByOrder), &c);
    // The empty bounds are filled by RefreshShapes before the next sweep sorts them.
    sweep_.push_back({{}, &c});
    if (c.WorldShape().kind == Shape2D::Kind::None)
        Log::Error("{} has no area (a polygon needs three points): it touches nothing", DescribeOwner(c));
}

void Physics2D::Remove(Collider2D& c) {
    std::erase(colliders_, &c);
    std::erase_if(sweep_, [&c](const SweepEntry& e) { return e.collider == &c; });
    // Its overlaps end now; a handler below may remove further colliders, so take them out first.
    std::vector<Pair> ended;
    for (const Pair& p : current_)
        if ((p.ca == &c || p.cb == &c) && p.announced) ended.push_back(p);
    if (ended.empty()) return;
    std::erase_if(current_, [&c](const Pair& p) { return p.ca == &c || p.cb == &c; });
    for (const Pair& p : ended) Raise(p, false);
}

void Physics2D::Step() {
    RefreshShapes();
    FindOverlaps();
    Diff();
    // Handlers may add or remove colliders during this loop; neither touches changes_. One added
    // here is first tested in the next step.
    for (size_t i = 0; i < changes_.size(); ++i) {
        const Change ch = changes_[i];
        if (ch.enter) {
            Pair* p = FindCurrent(ch.pair);
            if (!p) continue;  // a handler ended it meanwhile, before anyone heard it begin
            // Set before the handlers run, so that a collider switched off by one of them still
            // gets its exit from Remove.
            p->announced = true;
        }
        Raise(ch.pair, ch.enter);
    }
    changes_.clear();
}

void Physics2D::RefreshShapes() {
    for (Collider2D* c : colliders_) c->BuildShape(c->shape_);
    for (SweepEntry& e : sweep_)
        e.bounds = e.collider->shape_.kind == Shape2D::Kind::None ? Bounds2D{{1, 1}, {0, 0}} : e.collider->shape_.bounds;
}

// Sweep and prune on x: the order barely changes between steps, so insertion sort is cheap.
void Physics2D::FindOverlaps() {
    for (size_t i = 1; i < sweep_.size(); ++i) {
        const SweepEntry e = sweep_[i];
        size_t j = i;
        for (; j > 0 && sweep_[j - 1].bounds.min.x > e.bounds.min.x; --j) sweep_[j] = sweep_[j - 1];
        sweep_[j] = e;
    }
    next_.clear();
    const size_t n = sweep_.size();
    for (size_t i = 0; i < n; ++i) {
        const Bounds2D ba = sweep_[i].bounds;
        // Entries are sorted by min.x, so the first one starting past this one's right edge ends
        // the search. For an entry spanning 0 to 2, those starting at 1 and 2 are tested and one
        // at 3 stops the loop.
        for (size_t j = i + 1; j < n && sweep_[j].bounds.min.x <= ba.max.x; ++j) {
            const Bounds2D& bb = sweep_[j].bounds;
            if (bb.min.y > ba.max.y || ba.min.y > bb.max.y) continue;
            Collider2D* a = sweep_[i].collider;
            Collider2D* b = sweep_[j].collider;
            // Colliders on the same object never pair up. The exact shape test comes last, after
            // the cheap bounds checks.
            if (a->gameObject() == b->gameObject() || !ShapesOverlap(a->shape_, b->shape_)) continue;
            // The lower order goes first, whichever the sweep met first, so a pair looks the same
            // in every step and can be matched and looked up.
            if (b->order_ < a->order_) next_.push_back({b->order_, a->order_, b, a, false, false});
            else next_.push_back({a->order_, b->order_, a, b, false, false});
        }
    }
    std::sort(next_.begin(), next_.end());
}

// Merges last step's overlaps with this step's: what is only old ends, what is only new begins.
void Physics2D::Diff() {
    size_t i = 0, j = 0;
    // Both lists must be sorted. Old pairs 1-2 and 1-4 against new pairs 1-4 and 2-3 end 1-2,
    // carry 1-4 on and begin 2-3.
    while (i < current_.size() || j < next_.size()) {
        if (j == next_.size() || (i < current_.size() && current_[i] < next_[j])) {
            changes_.push_back({current_[i++], false});
        } else if (i == current_.size() || next_[j] < current_[i]) {
            Pair& p = next_[j++];
            p.trigger = p.ca->isTrigger || p.cb->isTrigger;
            changes_.push_back({p, true});
        } else {
            next_[j].trigger = current_[i].trigger;  // an overlap keeps the kind it began with
            next_[j++].announced = current_[i++].announced;
        }
    }
    // From here IsTouching already answers for this step, before the handlers have heard of the
    // changes.
    current_.swap(next_);
    next_.clear();
}

Physics2D::Pair* Physics2D::FindCurrent(const Pair& p) {
    auto it = std::lower_bound(current_.begin(), current_.end(), p);
    return it != current_.end() && it->a == p.a && it->b == p.b ? &*it : nullptr;
}

void Physics2D::Raise(const Pair& p, bool enter) {
    // The collider created first is told first.
    Notify(engine_, *p.ca, *p.cb, p.trigger, enter);
    Notify(engine_, *p.cb, *p.ca, p.trigger, enter);
}

bool Physics2D::IsTouching(const Collider2D& a, const Collider2D& b) const {
    // Built lower order first, as FindOverlaps stores pairs, so the arguments may come in either
    // order.
    Pair key{std::min(a.order_, b.order_), std::max(a.order_, b.order_), nullptr, nullptr, false, false};
    return std::binary_search(current_.begin(), current_.end(), key);
}

Collider2D* Physics2D::OverlapPoint(Vec2 world, int layerMask) const {
    for (auto it = colliders_.rbegin(); it != colliders_.rend(); ++it)
        if (InMask(**it, layerMask) && (*it)->OverlapPoint(world)) return *it;
    return nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 world, int layerMask) const {
    std::vector<Collider2D*> out;
    OverlapPointAll(world, out, layerMask);
    return out;
}

void Physics2D::OverlapPointAll(Vec2 world, std::vector<Collider2D*>& out, int layerMask) const {
    // Clearing lets a caller reuse one vector across queries; results come topmost first.
    out.clear();
    for (auto it = colliders_.rbegin(); it != colliders_.rend(); ++it)
        if (InMask(**it, layerMask) && (*it)->OverlapPoint(world)) out.push_back(*it);
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) const {
    RaycastHit2D best;
    const float len = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // A zero direction has no heading, and the negated test turns away a NaN distance as well as a
    // negative one.
    if (len < 1e-12f || !(distance >= 0)) return best;
    // With unit length, t is a world distance: direction (0, 5) with distance 3 reaches 3 units,
    // not 15.
    const Vec2 d = direction * (1.0f / len);
    float limit = distance;
    // Topmost first, and only a strictly nearer hit replaces: ties go to the topmost.
    for (auto it = colliders_.rbegin(); it != colliders_.rend(); ++it) {
        if (!InMask(**it, layerMask)) continue;
        float t = 0;
        Vec2 normal;
        if (!RayShape((*it)->WorldShape(), origin, d, limit, t, normal)) continue;
        if (best && t >= best.distance) continue;
        best = {*it, origin + d * t, normal, t};
        // Colliders still to come need only be tried up to this hit: after one at 4 on a ray of
        // 10, the limit is 4.
        limit = t;
    }
    return best;
}

}  // namespace engine
