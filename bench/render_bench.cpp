// Frame cost of drawing a city: about 3,000 buildings, cars, trees, lamp posts and people,
// the gorilla, and a HUD, at 1280x720 into an offscreen target.  Reports frames per second,
// draw calls and triangles.  Without a display it skips with the reason.
#include "platform/render/Figure.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

namespace {

using namespace sb::render;

constexpr glm::ivec2 kFrameSize{1280, 720};
constexpr int kBlocks = 24;           // city blocks along each side
constexpr float kBlockSpacing = 18.0f;

glm::mat4 Placed(glm::vec3 at, glm::vec3 size) { return glm::scale(glm::translate(glm::mat4(1.0f), at), size); }

// Deterministic scatter, so every run draws the same city.
float Hash(int a, int b) {
    unsigned h = static_cast<unsigned>(a) * 73856093u ^ static_cast<unsigned>(b) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFF) / 65535.0f;
}

void AddBlock(DrawList& list, int bx, int bz) {
    glm::vec3 corner((bx - kBlocks / 2) * kBlockSpacing, 0, (bz - kBlocks / 2) * kBlockSpacing);
    for (int i = 0; i < 2; ++i) {
        float height = 3.0f + 18.0f * Hash(bx * 2 + i, bz);
        glm::vec3 shade(0.55f + 0.3f * Hash(bz, bx + i));
        list.meshes.push_back({Mesh::Box, Placed(corner + glm::vec3(3 + i * 6, height / 2, 4), {5, height, 6}),
                               glm::vec4(shade, 1)});
    }
    list.meshes.push_back({Mesh::Box, Placed(corner + glm::vec3(4, 0.6f, 10.5f), {1.8f, 1.2f, 4}),
                           {0.8f, 0.15f, 0.1f, 1}});
    list.meshes.push_back({Mesh::Cylinder, Placed(corner + glm::vec3(11, 1.0f, 10), {0.3f, 1.0f, 0.3f}),
                           {0.4f, 0.3f, 0.2f, 1}});
    list.meshes.push_back({Mesh::Sphere, Placed(corner + glm::vec3(11, 2.8f, 10), glm::vec3(2.2f)),
                           {0.2f, 0.5f, 0.2f, 1}});
    list.meshes.push_back({Mesh::Capsule, Placed(corner + glm::vec3(7, 0.9f, 11.5f), {0.45f, 0.45f, 0.45f}),
                           {0.3f, 0.4f, 0.7f, 1}});
}

DrawList City() {
    DrawList list;
    // The follow camera's view: above and behind the gorilla, over the rooftops.
    list.camera.position = {-2.5f, 24, -40};
    list.camera.rotation = glm::quat(glm::radians(glm::vec3(30, 0, 0)));
    list.meshes.push_back({Mesh::Plane, Placed({0, 0, 0}, glm::vec3(kBlocks * kBlockSpacing / 10.0f)),
                           {0.35f, 0.36f, 0.34f, 1}});
    for (int bx = 0; bx < kBlocks; ++bx)
        for (int bz = 0; bz < kBlocks; ++bz) AddBlock(list, bx, bz);
    AppendFigure(list, FigureKind::Gorilla, glm::translate(glm::mat4(1.0f), glm::vec3(-2.5f, 0, -22)), "Walk", 0.3f,
                 glm::vec4(1));
    list.ui.push_back(UiRect{{20, 20}, {320, 44}, {0.1f, 0.1f, 0.1f, 0.6f}});
    list.ui.push_back(UiRect{{22, 22}, {318, 42}, {0.9f, 0.2f, 0.1f, 1}, 0.65f});
    list.ui.push_back(UiText{{20, 50}, {320, 90}, "Targets 4/12   Time 01:37", 28, {1, 1, 1, 1}, UiText::Left});
    return list;
}

void CityFrame(benchmark::State& state) {
    Window window;
    if (!window.Open("render bench", 64, 64, false)) {
        state.SkipWithError(("skipped, no OpenGL 3.3 context: " + window.LastError()).c_str());
        return;
    }
    Renderer renderer;
    OffscreenTarget target;
    if (!renderer.Init() || !target.Create(kFrameSize)) {
        state.SkipWithError(("skipped, renderer did not start: " + renderer.LastError()).c_str());
        return;
    }
    DrawList city = City();
    target.Bind();
    for (auto _ : state) {
        renderer.Draw(city, kFrameSize);
        glFinish();  // count the GPU's work, not only the time to queue it
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = renderer.Stats().drawCalls;
    state.counters["triangles"] = static_cast<double>(renderer.Stats().triangles);
    state.counters["instances"] = static_cast<double>(city.meshes.size());
    OffscreenTarget::BindWindow();
}

BENCHMARK(CityFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
