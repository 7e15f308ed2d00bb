// "Level3" simulated headless, frame after frame, in the two states a player sees: live (the
// clock running, the level playing) and paused (a panel up, time scale 0).  Each result carries
// its label and the share of frames whose clock actually ran.
#include "LevelBench.h"
#include "platform/replay/Rewatch.h"
#include "platform/replay/Take.h"

namespace {

using namespace sb;

// The level is recorded as the game records it, to be watched again; the counter says
// how fast that recording grows.
void LevelSimulationLive(benchmark::State& state) {
    replay::Rewatch& rewatch = replay::Rewatch::Get();
    rewatch.SetTakenWhen([] { return InGameUIManager::Instance() != nullptr; });
    rewatch.Reset();
    bench::StartLevel();  // the first measured frame sees the level start, and takes it
    bench::MeasureLiveFrames(state);
    const replay::Take* take = rewatch.take();
    const double seconds = static_cast<double>(state.iterations()) * bench::kFrame;
    state.counters["recording_bytes_per_second"] = take && seconds > 0 ? static_cast<double>(take->bytes()) / seconds : 0;
    state.SetLabel(take ? "clock running, no offer showing, recorded" : "clock running, no offer showing, NOT recorded");
    rewatch.Reset();
    rewatch.SetTakenWhen(nullptr);
    Engine::Reset();
}
BENCHMARK(LevelSimulationLive)->Unit(benchmark::kMicrosecond);

void LevelSimulationPaused(benchmark::State& state) {
    bench::StartLevel();
    if (InGameUIManager* level = InGameUIManager::Instance()) level->PausePress();
    int live = 0;
    for (auto _ : state) {
        Engine::Get().RunFrame(bench::kFrame);
        live += Time::timeScale() > 0;
    }
    bench::ReportClock(state, live);
    state.SetLabel("pause panel up, time scale 0");
    Time::SetTimeScale(1);
    Engine::Reset();
}
BENCHMARK(LevelSimulationPaused)->Unit(benchmark::kMicrosecond);

// What the game spawns while it plays, built from the template files: a turret's shot, a
// lump of a smashed building, a gun turret (children and references into them).
// Each iteration spawns a hundred, then removes them in one frame.
void SpawnFromTemplateFile(benchmark::State& state, const char* name) {
    constexpr int kSpawns = 100;
    bench::StartLevel();
    std::vector<GameObject*> made(kSpawns);
    for (auto _ : state) {
        for (GameObject*& o : made) o = Instantiate(name, {300, 0, 300}, glm::quat(1, 0, 0, 0));
        state.PauseTiming();
        for (GameObject* o : made) Destroy(o);
        Engine::Get().RunFrame(bench::kFrame);
        state.ResumeTiming();
    }
    state.counters["per_spawn"] = benchmark::Counter(static_cast<double>(state.iterations()) * kSpawns,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Engine::Reset();
}
BENCHMARK_CAPTURE(SpawnFromTemplateFile, TurretBullet, "TurretBullet")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SpawnFromTemplateFile, DebrisChunk, "DebrisChunk")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SpawnFromTemplateFile, GunTurret, "GunTurret")->Unit(benchmark::kMicrosecond);

}  // namespace

