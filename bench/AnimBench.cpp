// Animators and 2D physics per step, each per item, with the allocations of the steady
// state counted (they must stay 0).
#include <benchmark/benchmark.h>

#include <cmath>

#include "AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Image.h"

namespace {

class Beat : public engine::Behaviour {
public:
    int beats = 0;
    void OnBeat() { ++beats; }
    const engine::MethodTable& Methods() const override {
        static const engine::MethodTableOf<Beat> table{{"OnBeat", &Beat::OnBeat}};
        return table;
    }
};

// A looping idle with a position, a rotation and a fill track, and one event a pass.
std::vector<engine::AnimatorState> IdleStates() {
    using engine::AnimationTrack;
    return {{.name = "Idle",
             .length = 0.5f,
             .events = {{0.25f, "OnBeat"}},
             .tracks = {AnimationTrack::LocalPosition("", {{0, {0, 0, 0}}, {0.25f, {0, 30, 0}}, {0.5f, {0, 0, 0}}}),
                        AnimationTrack::RotationZ("", {{0, -10}, {0.5f, 10}}),
                        AnimationTrack::ImageFill("", {{0, 0}, {0.5f, 1}})},
             .loop = true}};
}

void BM_AnimatorsAdvance(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine e;
    const int n = int(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto* go = e.CreateObject("animated");
        go->AddComponent<engine::Image>();
        go->AddComponent<Beat>();
        go->AddComponent<engine::Animator>(IdleStates());
    }
    e.RunFrames(60);  // warm up: every animator has looped and fired
    uint64_t before = bench::AllocationCount();
    for (auto _ : state) e.animators().Advance();
    uint64_t allocations = bench::AllocationCount() - before;
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["allocs_per_step"] = double(allocations) / double(state.iterations());
}
BENCHMARK(BM_AnimatorsAdvance)->Arg(1000);

// Boxes and circles, a fifth of them triggers, drifting so that overlaps begin and end.
void BM_PhysicsStep(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine e;
    const int n = int(state.range(0));
    std::vector<engine::GameObject*> objects;
    engine::Random& r = e.random();
    for (int i = 0; i < n; ++i) {
        auto* go = e.CreateObject("body");
        go->transform.localPosition = {r.Range(0.0f, 100.0f), r.Range(0.0f, 100.0f), 0};
        if (i % 2) go->AddComponent<engine::BoxCollider2D>(engine::Vec2{2, 2}, i % 5 == 0);
        else go->AddComponent<engine::CircleCollider2D>(1.0f, i % 5 == 0);
        objects.push_back(go);
    }
    uint64_t frame = 0;
    auto drift = [&] {
        ++frame;
        for (size_t i = 0; i < objects.size(); ++i)
            objects[i]->transform.localPosition.x += 0.05f * std::sin(float(frame + i) * 0.02f);
    };
    for (int i = 0; i < 600; ++i) drift(), e.physics().Step();  // buffers reach their size
    uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        drift();
        e.physics().Step();
    }
    uint64_t allocations = bench::AllocationCount() - before;
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["allocs_per_step"] = double(allocations) / double(state.iterations());
    state.counters["overlaps"] = double(e.physics().overlapCount());
}
BENCHMARK(BM_PhysicsStep)->Arg(500);

}  // namespace
