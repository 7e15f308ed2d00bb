// The city level as the game runs it: "Level3" simulated and drawn at
// 1280x720 into an offscreen target, frame after frame, with its draw calls
// and triangles.  Without a display only the simulation is measured.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneDrawer.h"
#include "platform/render/Window.h"
#include "platform/services/PlayerPrefs.h"

namespace {

using namespace sb;

constexpr glm::ivec2 kFrameSize{1280, 720};

void StartLevel() {
    Engine::Reset();
    PlayerPrefs::Open(":memory:");
    PlayerPrefs::SetInt("CurrentLevel", 2);
    PlayerPrefs::SetInt("TargetValue", 99);  // never won while measured
    SceneManager::LoadScene("Level3");
    for (int i = 0; i < 3; ++i) Engine::Get().RunFrame(1.0f / 60.0f);
}

void LevelSimulation(benchmark::State& state) {
    StartLevel();
    for (auto _ : state) Engine::Get().RunFrame(1.0f / 60.0f);
    state.counters["objects"] = static_cast<double>(Engine::Get().ObjectCount());
    Engine::Reset();
}
BENCHMARK(LevelSimulation)->Unit(benchmark::kMicrosecond);

void LevelFrame(benchmark::State& state) {
    render::Window window;
    if (!window.Open("level bench", 64, 64, false)) {
        state.SkipWithError(("skipped, no OpenGL 3.3 context: " + window.LastError()).c_str());
        return;
    }
    render::Renderer renderer;
    render::OffscreenTarget target;
    if (!renderer.Init() || !target.Create(kFrameSize)) {
        state.SkipWithError(("skipped, renderer did not start: " + renderer.LastError()).c_str());
        return;
    }
    StartLevel();
    SceneDrawer drawer;
    render::DrawList list;
    target.Bind();
    for (auto _ : state) {
        Engine::Get().RunFrame(1.0f / 60.0f);
        drawer.Build(list, {}, 1.0f / 60.0f);
        renderer.Draw(list, kFrameSize);
        glFinish();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = renderer.Stats().drawCalls;
    state.counters["triangles"] = static_cast<double>(renderer.Stats().triangles);
    state.counters["meshes"] = static_cast<double>(list.meshes.size());
    render::OffscreenTarget::BindWindow();
    Engine::Reset();
}
BENCHMARK(LevelFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
