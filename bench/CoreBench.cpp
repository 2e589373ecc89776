// The engine core's hot paths: a step with many live behaviours, many pending delayed
// calls, many waiting routines, building a large scene, and what a steady step allocates.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <new>

#include "engine/Engine.h"
#include "engine/SceneBuilder.h"
#include "engine/SceneManager.h"

// Every allocation of this binary passes through here, so a step can be shown to make none.
namespace {
size_t gAllocations = 0;

void* Allocate(size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* AllocateAligned(size_t size, std::align_val_t align) {
    ++gAllocations;
    size_t a = static_cast<size_t>(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return std::malloc(size ? size : 1); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return std::malloc(size ? size : 1); }
void* operator new(size_t size, std::align_val_t a) { return AllocateAligned(size, a); }
void* operator new[](size_t size, std::align_val_t a) { return AllocateAligned(size, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

class Spinner final : public engine::Behaviour {
public:
    int updates = 0;
    float angle = 0;
    void Update() override { ++updates; }
    void Turn() { angle += 1; }
    engine::Routine Loop() {
        for (;;) {
            co_await engine::NextFrame{};
            angle += 1;
        }
    }
    engine::Routine Sleep() { co_await engine::WaitForSeconds{1e9}; }
    const engine::MethodTable& Methods() const override {
        static const engine::MethodTableOf<Spinner> table{{"Turn", &Spinner::Turn}};
        return table;
    }
};

std::vector<Spinner*> Populate(engine::Engine& e, int count) {
    std::vector<Spinner*> out;
    out.reserve(size_t(count));
    for (int i = 0; i < count; ++i) out.push_back(&e.CreateObject("Spinner")->AddComponent<Spinner>());
    e.RunFrames(3);  // past Start, buffers at their working size
    return out;
}

// This thread's CPU time: a busy machine stretches wall time, not this.
double CpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

// Reports CPU time per item and allocations per step for a loop of whole steps.
void Measure(benchmark::State& state, engine::Engine& e, double itemsPerStep) {
    size_t allocations = 0;  // counted around the step alone, not the harness
    const double start = CpuNs();
    for (auto _ : state) {
        const size_t before = gAllocations;
        e.Step();
        allocations += gAllocations - before;
    }
    const double steps = double(state.iterations());
    state.counters["ns_per_item"] = (CpuNs() - start) / (steps * itemsPerStep);
    state.counters["allocs_per_step"] = double(allocations) / steps;
    state.SetItemsProcessed(int64_t(steps * itemsPerStep));
}

// Update and LateUpdate of every live behaviour: the cost should grow linearly.
void BM_StepWithLiveBehaviours(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine e;
    const int n = int(state.range(0));
    Populate(e, n);
    Measure(state, e, n);
}
BENCHMARK(BM_StepWithLiveBehaviours)->Arg(100)->Arg(1000)->Arg(10000);

// Every one of 10,000 pending calls falls due each step and is scheduled again.
void BM_DelayedCallsFired(benchmark::State& state) {
    engine::Engine e;
    const int n = int(state.range(0));
    auto spinners = Populate(e, 100);
    for (int i = 0; i < n; ++i) spinners[size_t(i) % spinners.size()]->InvokeRepeating("Turn", 0, e.fixedDt);
    e.RunFrames(3);
    Measure(state, e, n);
}
BENCHMARK(BM_DelayedCallsFired)->Arg(10000);

// Every one of 10,000 routines resumes each step.
void BM_RoutineResumes(benchmark::State& state) {
    engine::Engine e;
    const int n = int(state.range(0));
    auto spinners = Populate(e, 100);
    for (int i = 0; i < n; ++i) {
        Spinner* s = spinners[size_t(i) % spinners.size()];
        s->StartCoroutine(s->Loop());
    }
    e.RunFrames(3);
    Measure(state, e, n);
}
BENCHMARK(BM_RoutineResumes)->Arg(10000);

// 10,000 routines whose waits are far from over: what looking at them costs each step.
void BM_RoutinesStillWaiting(benchmark::State& state) {
    engine::Engine e;
    const int n = int(state.range(0));
    auto spinners = Populate(e, 100);
    for (int i = 0; i < n; ++i) {
        Spinner* s = spinners[size_t(i) % spinners.size()];
        s->StartCoroutine(s->Sleep());
    }
    e.RunFrames(3);
    Measure(state, e, n);
}
BENCHMARK(BM_RoutinesStillWaiting)->Arg(10000);

// A scene of 5,000 objects (a tenth of them panels holding the rest), each with a behaviour.
void BM_BuildScene(benchmark::State& state) {
    engine::Engine e;
    const int n = int(state.range(0));
    e.scenes().Register("Big", 0, [n](engine::SceneBuilder& s) {
        engine::GameObject* panel = nullptr;
        for (int i = 0; i < n; ++i) {
            engine::GameObject* go = s.Object(i % 10 == 0 ? "Panel" : "Item", i % 10 == 0 ? nullptr : panel,
                                              {float(i), 0, 0});
            if (i % 10 == 0) panel = go;
            go->AddComponent<Spinner>();
        }
    });
    double building = 0;
    for (auto _ : state) {
        state.PauseTiming();
        e.scenes().UnloadScene("Big");
        state.ResumeTiming();
        const double start = CpuNs();
        e.scenes().LoadNow("Big");
        building += CpuNs() - start;
    }
    const double objects = double(state.iterations()) * n;
    state.SetItemsProcessed(int64_t(objects));
    state.counters["ns_per_item"] = building / objects;
}
BENCHMARK(BM_BuildScene)->Arg(5000)->Unit(benchmark::kMicrosecond);

// All of the above at once, in a steady state: the step must allocate nothing.
void BM_SteadyStep(benchmark::State& state) {
    engine::Engine e;
    auto spinners = Populate(e, 1000);
    for (Spinner* s : spinners) {
        s->InvokeRepeating("Turn", 0, 0.05);
        s->StartCoroutine(s->Loop());
    }
    e.RunFrames(10);
    Measure(state, e, double(spinners.size()));
}
BENCHMARK(BM_SteadyStep);

}  // namespace

BENCHMARK_MAIN();
