// What the physics world costs: one fixed step of a settled city block
// (2,000 crates and balls on the ground among 5,000 buildings), a radius-20
// overlap among 10,000 colliders, and 100 m ray casts through the city.
// The Bare / Game pairs put 2,000 balls on 5,000 boxes twice, once in a Bullet world with
// no game code at its defaults and once through the game's components, so the gap between
// the two is what our own code adds to a step.
#include <btBulletDynamicsCommon.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace {

using namespace sb::physics;
using sb::BoxCollider;
using sb::Engine;
using sb::GameObject;
using sb::GroundCollider;
using sb::PhysicsSystem;
using sb::Rigidbody;
using sb::SphereCollider;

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

// The shared layout: boxes on a 6 m grid, 2 m high, a ball dropped on each of the first
// 2,000 from 1 m above its top: every other one over the box's edge, so that it rolls off
// onto the ground and takes a while to come to rest.
constexpr int kRestingBoxes = 5000;
constexpr int kRestingBalls = 2000;
constexpr int kBoxesPerRow = 100;
constexpr float kBoxSpacing = 6;
constexpr float kBoxHalf = 1;
constexpr float kBallRadius = 0.4f;
constexpr int kSettledFrom = 500;
constexpr int kMeasuredSteps = 200;

glm::vec3 BoxCentre(int i) {
    return {static_cast<float>(i % kBoxesPerRow) * kBoxSpacing, kBoxHalf, static_cast<float>(i / kBoxesPerRow) * kBoxSpacing};
}
glm::vec3 BallStart(int i) {
    const float overEdge = i % 2 ? kBoxHalf + 0.1f : 0.0f;
    return BoxCentre(i) + glm::vec3(overEdge, kBoxHalf + 1 + kBallRadius, 0);
}

// The layout in a Bullet world with nothing of ours: Bullet's own defaults throughout.
class BareLayout {
public:
    BareLayout() : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &solver_, &config_) {
        world_.setGravity({0, -9.81f, 0});
        AddStatic(ground_, {0, 0, 0});
        for (int i = 0; i < kRestingBoxes; ++i) {
            const glm::vec3 c = BoxCentre(i);
            AddStatic(box_, {c.x, c.y, c.z});
        }
        btVector3 inertia;
        ball_.calculateLocalInertia(1, inertia);
        for (int i = 0; i < kRestingBalls; ++i) {
            const glm::vec3 c = BallStart(i);
            btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &ball_, inertia);
            info.m_startWorldTransform.setIdentity();
            info.m_startWorldTransform.setOrigin({c.x, c.y, c.z});
            bodies_.push_back(std::make_unique<btRigidBody>(info));
            world_.addRigidBody(bodies_.back().get());
        }
    }
    ~BareLayout() {
        for (auto& b : bodies_) world_.removeRigidBody(b.get());
        for (auto& o : statics_) world_.removeRigidBody(o.get());
    }
    void Step() { world_.stepSimulation(kStep, 0, kStep); }
    int Awake() const {
        int awake = 0;
        for (const auto& b : bodies_) awake += b->isActive();
        return awake;
    }

private:
    // A static thing is a body of mass 0, as Bullet's own demos make one.
    void AddStatic(btCollisionShape& shape, const btVector3& at) {
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &shape);
        info.m_startWorldTransform.setIdentity();
        info.m_startWorldTransform.setOrigin(at);
        statics_.push_back(std::make_unique<btRigidBody>(info));
        world_.addRigidBody(statics_.back().get());
    }

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    btStaticPlaneShape ground_{{0, 1, 0}, 0};
    btBoxShape box_{{kBoxHalf, kBoxHalf, kBoxHalf}};
    btSphereShape ball_{kBallRadius};
    std::vector<std::unique_ptr<btRigidBody>> statics_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

// The same layout as the game builds it: objects with colliders and rigid bodies, stepped
// by the engine's frame, poses mirrored and contacts delivered.
class GameLayout {
public:
    GameLayout() {
        Engine::Reset();
        Engine::Get().CreateObject("Ground").AddComponent<GroundCollider>();
        for (int i = 0; i < kRestingBoxes; ++i) {
            GameObject& o = Engine::Get().CreateObject("Box");
            o.transform().SetPosition(BoxCentre(i));
            o.AddComponent<BoxCollider>().size = glm::vec3(2 * kBoxHalf);
        }
        for (int i = 0; i < kRestingBalls; ++i) {
            GameObject& o = Engine::Get().CreateObject("Ball");
            o.transform().SetPosition(BallStart(i));
            o.AddComponent<SphereCollider>().radius = kBallRadius;
            o.AddComponent<Rigidbody>();
        }
    }
    ~GameLayout() { Engine::Reset(); }
    void Step() { Engine::Get().RunFrame(kStep); }
    int Awake() const { return static_cast<int>(PhysicsSystem::Get().World().AwakeBodies().size()); }
};

// Times steps [from, from + kMeasuredSteps) of a fresh layout, per step, and counts the
// bodies awake after each, untimed.
template <class Layout>
void MeasureSteps(benchmark::State& state, int from) {
    using Clock = std::chrono::steady_clock;
    double awake = 0;
    int measured = 0;
    for (auto _ : state) {
        auto layout = std::make_unique<Layout>();
        for (int i = 0; i < from; ++i) layout->Step();
        Clock::duration stepping{};
        for (int i = 0; i < kMeasuredSteps; ++i) {
            const Clock::time_point start = Clock::now();
            layout->Step();
            stepping += Clock::now() - start;
            awake += layout->Awake();
            ++measured;
        }
        state.SetIterationTime(std::chrono::duration<double>(stepping).count() / kMeasuredSteps);
    }
    state.counters["awake"] = measured ? awake / measured : 0;
}

void PhysicsSettledBare(benchmark::State& state) { MeasureSteps<BareLayout>(state, kSettledFrom); }
void PhysicsSettledGame(benchmark::State& state) { MeasureSteps<GameLayout>(state, kSettledFrom); }
void PhysicsLandingBare(benchmark::State& state) { MeasureSteps<BareLayout>(state, 0); }
void PhysicsLandingGame(benchmark::State& state) { MeasureSteps<GameLayout>(state, 0); }
BENCHMARK(PhysicsSettledBare)->Name("PhysicsSettled/Bare")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(PhysicsSettledGame)->Name("PhysicsSettled/Game")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(PhysicsLandingBare)->Name("PhysicsLanding/Bare")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(PhysicsLandingGame)->Name("PhysicsLanding/Game")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

