// Engine costs per frame: update calls, template create + destroy, tag lookups.
#include <benchmark/benchmark.h>

#include "platform/engine/Binding.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Templates.h"

namespace sb {

// Measures three engine costs at a population of 10,000 objects: running a frame of trivial
// updates, creating and destroying from a template, and looking objects up by tag. The benchmarks
// share one global engine, so each resets it before filling it and again at the end, leaving no
// objects for the next. Spinner's update is a single addition, which keeps the figures about the
// engine's own overhead.
class Spinner : public Behaviour {
    SB_TYPE(Spinner, Behaviour)
public:
    float angle = 0;
    void Update() override { angle += 0.5f; }
};
SB_REGISTER(Spinner)

namespace {

GameObject& BuildCrate() {
    GameObject& o = Engine::Get().CreateObject("Crate");
    o.SetTag("Crate");
    o.AddComponent<Spinner>();
    return o;
}

constexpr int kObjects = 10000;

void UpdateCalls(benchmark::State& state) {
    Engine::Reset();
    for (int i = 0; i < kObjects; ++i) Engine::Get().CreateObject("Spinner").AddComponent<Spinner>();
    Engine::Get().RunFrame(1.0f / 60.0f);  // starts
    for (auto _ : state) Engine::Get().RunFrame(1.0f / 60.0f);
    // The rate is updates per second and kInvert turns it into seconds per update, so a 200
    // microsecond frame over 10,000 objects reports 20 ns. The rest of the frame's work is
    // included in that share.
    state.counters["per_update"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kObjects,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Engine::Reset();
}
BENCHMARK(UpdateCalls)->Unit(benchmark::kMicrosecond);

void CreateAndDestroyFromTemplate(benchmark::State& state) {
    Templates::Register("BenchCrate", BuildCrate);
    Engine::Reset();
    std::vector<GameObject*> made(kObjects);
    for (auto _ : state) {
        // Every slot is overwritten before the destroy loop reads it, so pointers left from the
        // previous iteration are never used.
        for (int i = 0; i < kObjects; ++i) made[i] = Instantiate("BenchCrate", {float(i), 0, 0}, glm::quat(1, 0, 0, 0));
        for (GameObject* o : made) Destroy(o);
        Engine::Get().RunFrame(1.0f / 60.0f);
    }
    state.counters["per_create_destroy"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kObjects,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Engine::Reset();
}
BENCHMARK(CreateAndDestroyFromTemplate)->Unit(benchmark::kMillisecond);

void FindByTag(benchmark::State& state) {
    Engine::Reset();
    const int matches = static_cast<int>(state.range(0));
    // The total stays at 10,000 whatever the argument: with 10, objects 0 to 9 are Rare and 9,990
    // are Common, so only the match count varies between runs.
    for (int i = 0; i < kObjects; ++i) Engine::Get().CreateObject("o").SetTag(i < matches ? "Rare" : "Common");
    std::vector<GameObject*> found;
    for (auto _ : state) {
        Engine::Get().FindGameObjectsWithTag("Rare", found);
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["matches"] = static_cast<double>(found.size());
    Engine::Reset();
}
BENCHMARK(FindByTag)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace sb

