// The physics step as the game pays for it: 5,000 static colliders and 200
// bodies on objects, one frame of one fixed step, with the pose mirroring
// around it.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace {

using namespace sb;

void CityOfColliders(benchmark::State& state) {
    Engine::Reset();
    Engine::Get().CreateObject("Ground").AddComponent<GroundCollider>();
    for (int i = 0; i < 5000; ++i) {
        GameObject& o = Engine::Get().CreateObject("Wall");
        o.transform().SetPosition({static_cast<float>(i % 100) * 6.0f, 1, static_cast<float>(i / 100) * 6.0f});
        o.AddComponent<BoxCollider>().size = {2, 2, 2};
    }
    for (int i = 0; i < 200; ++i) {
        GameObject& o = Engine::Get().CreateObject("Crate");
        o.transform().SetPosition({static_cast<float>(i % 20) * 6.0f + 3, 4, static_cast<float>(i / 20) * 6.0f + 3});
        o.AddComponent<BoxCollider>();
        o.AddComponent<Rigidbody>();
    }
    for (int i = 0; i < 120; ++i) Engine::Get().RunFrame(0.02f);  // let the crates settle
    for (auto _ : state) Engine::Get().RunFrame(0.02f);
    Engine::Reset();
}
BENCHMARK(CityOfColliders)->Unit(benchmark::kMicrosecond);

}  // namespace

