// Costs that must grow with the work and no faster: each row set runs at 100 / 1k / 10k /
// 100k so the growth shows. ns_per_item should stay flat across a row set.
#include <benchmark/benchmark.h>

#include <ctime>
#include <vector>

#include "AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/SceneBuilder.h"
#include "engine/SceneManager.h"

namespace {

class Caller final : public engine::Behaviour {
public:
    int turns = 0;
    void Turn() { ++turns; }
    engine::Routine Sleep(double seconds) { co_await engine::WaitForSeconds{seconds}; }
    const engine::MethodTable& Methods() const override {
        static const engine::MethodTableOf<Caller> table{{"Turn", &Caller::Turn}};
        return table;
    }
};

// This thread's CPU time: a busy machine stretches wall time, not this.
double CpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

std::vector<Caller*> Callers(engine::Engine& e, int n) {
    std::vector<Caller*> out;
    out.reserve(size_t(n));
    for (int i = 0; i < n; ++i) out.push_back(&e.CreateObject("Caller")->AddComponent<Caller>());
    e.RunFrames(2);
    return out;
}

void Rows(benchmark::internal::Benchmark* b) { b->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000); }

// N behaviours each ask about and cancel their own pending call, with N calls pending.
void BM_CancelOwnDelayedCall(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine e;
    const int n = int(state.range(0));
    auto callers = Callers(e, n);
    double spent = 0;
    for (auto _ : state) {
        for (Caller* c : callers) c->Invoke("Turn", 10);
        const double start = CpuNs();
        for (Caller* c : callers) {
            benchmark::DoNotOptimize(c->IsInvoking("Turn"));
            c->CancelInvoke("Turn");
        }
        spent += CpuNs() - start;
        e.RunFor(10.1);  // the cancelled calls' slots come free
    }
    state.counters["ns_per_item"] = spent / (double(state.iterations()) * n);
}
BENCHMARK(BM_CancelOwnDelayedCall)->Apply(Rows)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// Destroying N objects in one step: as roots, as the children of one parent, and as a scene
// being unloaded. The cost of the step that removes them, per object.
enum class Layout { Roots, Children };

void DestroyMany(benchmark::State& state, Layout layout) {
    engine::Log::SetEcho(false);
    engine::Engine e;
    const int n = int(state.range(0));
    std::vector<engine::GameObject*> doomed(static_cast<size_t>(n));
    double spent = 0;
    for (auto _ : state) {
        engine::GameObject* parent = layout == Layout::Children ? e.CreateObject("Parent") : nullptr;
        for (auto& o : doomed) o = e.CreateObject("Doomed", parent);
        e.Step();
        const double start = CpuNs();
        for (auto* o : doomed) e.Destroy(o);
        e.Step();
        spent += CpuNs() - start;
        if (parent) e.DestroyImmediate(parent);
    }
    state.counters["ns_per_item"] = spent / (double(state.iterations()) * n);
}
void BM_DestroyRootObjects(benchmark::State& state) { DestroyMany(state, Layout::Roots); }
void BM_DestroyChildrenOfOneParent(benchmark::State& state) { DestroyMany(state, Layout::Children); }
BENCHMARK(BM_DestroyRootObjects)->Apply(Rows)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DestroyChildrenOfOneParent)->Apply(Rows)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_UnloadSceneOfRoots(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine e;
    const int n = int(state.range(0));
    e.scenes().Register("Wide", 0, [n](engine::SceneBuilder& s) {
        for (int i = 0; i < n; ++i) s.engine.CreateObject("Root")->AddComponent<Caller>();
    });
    double spent = 0;
    for (auto _ : state) {
        e.scenes().LoadNow("Wide");
        const double start = CpuNs();
        e.scenes().UnloadScene("Wide");
        spent += CpuNs() - start;
    }
    state.counters["ns_per_item"] = spent / (double(state.iterations()) * n);
}
BENCHMARK(BM_UnloadSceneOfRoots)->Apply(Rows)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

class Sleeper final : public engine::Behaviour {
public:
    int wakes = 0;
    engine::Routine Doze(double seconds) {
        for (;;) {
            co_await engine::WaitForSeconds{seconds};
            ++wakes;
        }
    }
};

// N routines waiting; every one wakes once every `period` seconds, spread over the steps.
// A step should cost what wakes in it, whatever the number still waiting.
void RoutinesWaiting(benchmark::State& state, double period) {
    engine::Log::SetEcho(false);
    engine::Engine e;
    const int n = int(state.range(0));
    std::vector<Sleeper*> sleepers;
    for (int i = 0; i < n; ++i) {
        auto* s = &e.CreateObject("Sleeper")->AddComponent<Sleeper>();
        sleepers.push_back(s);
        s->StartCoroutine(s->Doze(period));
        if (i % 64 == 63) e.Step();  // spread the wake times
    }
    e.RunFrames(3);
    uint64_t allocations = 0, wakesBefore = 0;
    for (auto* s : sleepers) wakesBefore += uint64_t(s->wakes);
    const double start = CpuNs();
    for (auto _ : state) {
        const uint64_t before = bench::AllocationCount();
        e.Step();
        allocations += bench::AllocationCount() - before;
    }
    const double spent = CpuNs() - start;
    uint64_t wakes = 0;
    for (auto* s : sleepers) wakes += uint64_t(s->wakes);
    wakes -= wakesBefore;
    const double steps = double(state.iterations());
    state.counters["ns_per_step"] = spent / steps;
    state.counters["wakes_per_step"] = double(wakes) / steps;
    state.counters["allocs_per_step"] = double(allocations) / steps;
}
void BM_RoutinesWaitingFarAhead(benchmark::State& state) { RoutinesWaiting(state, 1e9); }
void BM_RoutinesWakingEverySecond(benchmark::State& state) { RoutinesWaiting(state, 1.0); }
BENCHMARK(BM_RoutinesWaitingFarAhead)->Apply(Rows);
BENCHMARK(BM_RoutinesWakingEverySecond)->Apply(Rows);

}  // namespace
