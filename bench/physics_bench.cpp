// What the physics world costs: one fixed step of a settled city block
// (2,000 crates and balls on the ground among 5,000 buildings), a radius-20
// overlap among 10,000 colliders, and 100 m ray casts through the city.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace {

using namespace sb::physics;

constexpr float kStep = 0.02f;

Pose At(const glm::vec3& p) { return {p, glm::quat(1, 0, 0, 0)}; }

Shape Box(const glm::vec3& size) {
    Shape s;
    s.kind = Shape::Box;
    s.size = size;
    return s;
}

Shape Ball(float radius) {
    Shape s;
    s.kind = Shape::Sphere;
    s.radius = radius;
    return s;
}

// Buildings on a 10 m grid; loose things dropped in the streets between them.
struct City {
    static constexpr int kBuildings = 5000;
    static constexpr int kLoose = 2000;
    static constexpr int kBlocksPerRow = 71;
    static constexpr float kBlock = 10;

    PhysicsWorld world;

    City() {
        Shape ground;
        ground.kind = Shape::Ground;
        world.CreateCollider(ground, false, 0, At({0, 0, 0}));
        for (int i = 0; i < kBuildings; ++i) {
            const float height = 4.0f + static_cast<float>(i % 7) * 3;
            world.CreateCollider(Box({6, height, 6}), false, 1, At({Street(i % kBlocksPerRow), height / 2, Street(i / kBlocksPerRow)}));
        }
        for (int i = 0; i < kLoose; ++i) {
            const glm::vec3 at(Street(i % 60) + kBlock / 2, 1.0f + static_cast<float>(i % 3), Street(i / 60) + kBlock / 2);
            const BodyId body = world.CreateBody(1, false, true, At(at));
            world.CreateCollider(i % 2 ? Ball(0.4f) : Box(glm::vec3(0.8f)), false, 2, At(at), body);
        }
    }
    static float Street(int n) { return static_cast<float>(n) * kBlock; }

    void Settle() {
        for (int i = 0; i < 500; ++i) world.Step(kStep);
    }
};

void BM_StepSettledCity(benchmark::State& state) {
    City city;
    city.Settle();
    for (auto _ : state) city.world.Step(kStep);
    state.counters["contacts"] = static_cast<double>(city.world.Contacts().size());
}
BENCHMARK(BM_StepSettledCity)->Unit(benchmark::kMicrosecond);

// The first second after the drop, while everything is still falling and
// landing: the worst case a level start or a big explosion brings.
void BM_StepCityWhileLanding(benchmark::State& state) {
    std::unique_ptr<City> city;
    int steps = 0;
    for (auto _ : state) {
        if (steps++ % 50 == 0) {
            state.PauseTiming();
            city = std::make_unique<City>();
            state.ResumeTiming();
        }
        city->world.Step(kStep);
    }
}
BENCHMARK(BM_StepCityWhileLanding)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_OverlapSphereRadius20Among10000(benchmark::State& state) {
    PhysicsWorld world;
    for (int i = 0; i < 10000; ++i)
        world.CreateCollider(i % 3 ? Box(glm::vec3(2)) : Ball(1), false, i % 4, At({(i % 100) * 5.0f, 1, (i / 100) * 5.0f}));
    for (int i = 0; i < 5; ++i) world.Step(kStep);  // a running level, not one still being built
    std::vector<ColliderId> found;
    std::size_t total = 0;
    int query = 0;
    for (auto _ : state) {
        const glm::vec3 centre((query * 37 % 400) + 50.0f, 1, (query * 53 % 400) + 50.0f);
        ++query;
        world.OverlapSphere(centre, 20, ~0u, found);
        total += found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["found"] = static_cast<double>(total) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OverlapSphereRadius20Among10000)->Unit(benchmark::kMicrosecond);

void BM_ThousandRayCastsOf100Units(benchmark::State& state) {
    City city;
    city.Settle();
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            const glm::vec3 origin(City::Street(i % 70) + 5, 1.5f + static_cast<float>(i % 5), City::Street(i / 15 % 70) + 5);
            const glm::vec3 direction(static_cast<float>(i % 7) - 3, -0.2f, static_cast<float>(i % 11) - 5);
            hits += city.world.RayCast(origin, direction, 100).has_value();
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    state.counters["hits"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ThousandRayCastsOf100Units)->Unit(benchmark::kMicrosecond);

}  // namespace

