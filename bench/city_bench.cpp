// A frame of "Level3" headless (clock running) with a city's worth of extra things placed from
// the game's templates: half buildings, a quarter people, a quarter traffic cars, set out on
// their own blocks beside the level.  The cars drive round their blocks as the level's traffic
// does; the people stand until the gorilla comes near, as they do in the game.  A frame should
// cost what moves, so the time per frame should grow no faster than the number of things.
#include "LevelBench.h"

#include "world/MoveOnEditorPath.h"
#include "world/TrafficRoute.h"

namespace {

using namespace sb;

// Each block is ringed by one route, a point every 15 m and a car on every point, so the cars
// keep their distance and no front trigger ever reaches the car ahead.
constexpr float kBlockSide = 30;
constexpr float kBlockSpacing = 45;
constexpr int kPointsPerSide = 2;
constexpr int kCarsPerRoute = 4 * kPointsPerSide;
constexpr int kSettleFrames = 90;

std::vector<glm::vec3> RingRound() {
    const glm::vec3 corners[] = {{0, 0, 0}, {0, 0, kBlockSide}, {kBlockSide, 0, kBlockSide}, {kBlockSide, 0, 0}};
    std::vector<glm::vec3> points;
    for (int side = 0; side < 4; ++side)
        for (int i = 0; i < kPointsPerSide; ++i) {
            const float along = static_cast<float>(i) / kPointsPerSide;
            points.push_back(corners[side] + (corners[(side + 1) % 4] - corners[side]) * along);
        }
    return points;
}

// Routes are laid out as a level file lays them out: every field set before the route wakes
// and places its cars.
void PlaceTraffic(int cars, glm::vec3 origin) {
    const int routes = (cars + kCarsPerRoute - 1) / kCarsPerRoute;
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(routes))));
    const std::vector<glm::vec3> ring = RingRound();
    for (int r = 0; r < routes; ++r) {
        const glm::vec3 at = origin + glm::vec3(kBlockSpacing * static_cast<float>(r % side), 0,
                                                -kBlockSpacing * static_cast<float>(r / side));
        ObjectBatch batch;
        Engine::Get().BeginBatch(batch);
        GameObject* route = Instantiate("TrafficRoute", at, glm::quat(1, 0, 0, 0));
        if (auto* traffic = route ? route->GetComponent<TrafficRoute>() : nullptr) {
            traffic->points = ring;
            traffic->cars = std::min(kCarsPerRoute, cars - r * kCarsPerRoute);
        }
        Engine::Get().EndBatch();
    }
}

void PlaceCity(int extra) {
    const glm::vec3 east(1, 0, 0), north(0, 0, 1);
    bench::PlaceGrid("Building", extra / 2, {300, 0, 300}, east, north, 10);
    bench::PlaceGrid("Human", extra / 4, {-300, 0, 300}, east * -1.0f, north, 4);
    PlaceTraffic(extra / 4, {300, 0, -300});
}

// How many of the city's cars moved while measured, so a result says the traffic drove, and how
// many of them drove only every few steps, being out of sight and reach.
void ReportDriving(benchmark::State& state, const std::vector<GameObject*>& cars, const std::vector<glm::vec3>& before) {
    int driving = 0;
    int far = 0;
    for (size_t i = 0; i < cars.size(); ++i) {
        driving += cars[i]->transform().Position() != before[i];
        const auto* driver = cars[i]->GetComponent<MoveOnEditorPath>();
        far += driver && driver->IsFar();
    }
    state.counters["carsDriving"] = driving;
    state.counters["carsFar"] = far;
}

void CityScale(benchmark::State& state) {
    bench::StartLevel();
    PlaceCity(static_cast<int>(state.range(0)));
    // Let everything placed start and settle before measuring: the distant traffic hands
    // itself over to the far traffic and the people out of the gorilla's reach to the idle
    // crowd, and the broadphase's resting tree is rebuilt as it grows, in the first second.
    for (int i = 0; i < kSettleFrames; ++i) {
        bench::KeepLive();
        Engine::Get().RunFrame(bench::kFrame);
    }
    std::vector<GameObject*> cars;
    Engine::Get().FindGameObjectsWithTag("AICar", cars);
    std::vector<glm::vec3> before;
    for (const GameObject* car : cars) before.push_back(car->transform().Position());
    bench::MeasureLiveFrames(state);
    ReportDriving(state, cars, before);
    Engine::Reset();
}
BENCHMARK(CityScale)->Arg(1000)->Arg(5000)->Arg(20000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace

