// A frame of "Level3" headless (clock running) with a city's worth of extra things placed from
// the game's templates: half buildings, a quarter people, a quarter traffic cars, set out on
// their own blocks beside the level.  A frame should cost what moves, so the time per frame
// should grow no faster than the number of things.
#include "LevelBench.h"

namespace {

using namespace sb;

void PlaceCity(int extra) {
    const glm::vec3 east(1, 0, 0), north(0, 0, 1);
    bench::PlaceGrid("Building", extra / 2, {300, 0, 300}, east, north, 10);
    bench::PlaceGrid("Human", extra / 4, {-300, 0, 300}, east * -1.0f, north, 4);
    bench::PlaceGrid("TrafficCar", extra / 4, {300, 0, -300}, east, north * -1.0f, 8);
}

void CityScale(benchmark::State& state) {
    bench::StartLevel();
    PlaceCity(static_cast<int>(state.range(0)));
    // Let everything placed start and settle before measuring.
    for (int i = 0; i < 5; ++i) {
        bench::KeepLive();
        Engine::Get().RunFrame(bench::kFrame);
    }
    bench::MeasureLiveFrames(state);
    Engine::Reset();
}
BENCHMARK(CityScale)->Arg(1000)->Arg(5000)->Arg(20000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace

