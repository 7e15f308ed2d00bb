// "Level3" simulated headless, frame after frame, in the two states a player sees: live (the
// clock running, the level playing) and paused (a panel up, time scale 0).  Each result carries
// its label and the share of frames whose clock actually ran.
#include "LevelBench.h"

namespace {

using namespace sb;

void LevelSimulationLive(benchmark::State& state) {
    bench::StartLevel();
    bench::MeasureLiveFrames(state);
    state.SetLabel("clock running, no offer showing");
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

}  // namespace

