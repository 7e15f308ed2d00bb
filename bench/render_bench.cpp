// What drawing costs, at 1280x720 into an offscreen target, against floors that say what the
// pixels alone would cost.  CityFrame: about 3,000 buildings, cars, trees, lamp posts and
// people, the gorilla and a HUD, from a hand-built list.  LevelFrame: the game's frame of
// "Level3" (simulation, draw list, shadows, lit pass, UI); LevelFrameBehindABuilding and
// LevelFrameSeeThrough: the same with a building between the camera and the gorilla, drawn
// opaque and drawn see-through.  FlatFloor: the same level's draw list in one pass of a flat
// shader (its skinned figures skinned, in depth alone), no shadows, no lighting, no UI.
// OffscreenCrowd/N: only
// the drawing of that frame (draw list and GL work) with N extra people standing behind the
// camera, which should cost next to nothing (OffscreenCrowdDrawList/N: its draw list alone);
// OffscreenCrowdWalking/N: the same with every one of them taking a step each frame, which
// should cost what the steps cost.  OffscreenCityDrawList/N: that draw list with N extra
// buildings far behind the camera, which should cost next to nothing.  SkinnedCrowd/N: N
// sculpted gorillas in view, each posed from its own clip every frame (clip advanced and
// sampled, skinning matrices made) and drawn skinned with shadows; SkinnedCrowdPosing/N: the
// posing alone.  Without a display each skips with the reason.
#include "LevelBench.h"

#include "cameras/KeepInSight.h"
#include "gameplay/PlayerManager.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/drawing/SceneDrawer.h"
#include "platform/figures/FigureModels.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraMatrices.h"
#include "platform/render/Figure.h"
#include "platform/render/FrameCulling.h"
#include "platform/render/InstanceBatch.h"
#include "platform/render/MeshBuffers.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/SkinnedPass.h"
#include "platform/render/Window.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <memory>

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
        list.meshes.push_back(
            PlacedInstance(Mesh::Box, Placed(corner + glm::vec3(3 + i * 6, height / 2, 4), {5, height, 6}),
                           glm::vec4(shade, 1)));
    }
    list.meshes.push_back(PlacedInstance(Mesh::Box, Placed(corner + glm::vec3(4, 0.6f, 10.5f), {1.8f, 1.2f, 4}),
                                         {0.8f, 0.15f, 0.1f, 1}));
    list.meshes.push_back(PlacedInstance(Mesh::Cylinder, Placed(corner + glm::vec3(11, 1.0f, 10), {0.3f, 1.0f, 0.3f}),
                                         {0.4f, 0.3f, 0.2f, 1}));
    list.meshes.push_back(PlacedInstance(Mesh::Sphere, Placed(corner + glm::vec3(11, 2.8f, 10), glm::vec3(2.2f)),
                                         {0.2f, 0.5f, 0.2f, 1}));
    list.meshes.push_back(PlacedInstance(Mesh::Capsule,
                                         Placed(corner + glm::vec3(7, 0.9f, 11.5f), {0.45f, 0.45f, 0.45f}),
                                         {0.3f, 0.4f, 0.7f, 1}));
}

DrawList City() {
    DrawList list;
    // The follow camera's view: above and behind the gorilla, over the rooftops.
    list.camera.position = {-2.5f, 24, -40};
    list.camera.rotation = glm::quat(glm::radians(glm::vec3(30, 0, 0)));
    list.meshes.push_back(PlacedInstance(Mesh::Plane, Placed({0, 0, 0}, glm::vec3(kBlocks * kBlockSpacing / 10.0f)),
                                         {0.35f, 0.36f, 0.34f, 1}));
    for (int bx = 0; bx < kBlocks; ++bx)
        for (int bz = 0; bz < kBlocks; ++bz) AddBlock(list, bx, bz);
    AppendFigure(list, FigureKind::Gorilla, glm::translate(glm::mat4(1.0f), glm::vec3(-2.5f, 0, -22)), "Walk", 0.3f,
                 glm::vec4(1));
    list.ui.push_back(UiRect{{20, 20}, {320, 44}, {0.1f, 0.1f, 0.1f, 0.6f}});
    list.ui.push_back(UiRect{{22, 22}, {318, 42}, {0.9f, 0.2f, 0.1f, 1}, 0.65f});
    list.ui.push_back(UiText{{20, 50}, {320, 90}, "Targets 4/12   Time 01:37", 28, {1, 1, 1, 1}, UiText::Left});
    return list;
}

// A window for the context, the renderer and an offscreen target bound for drawing.
struct Gpu {
    Window window;
    Renderer renderer;
    OffscreenTarget target;

    bool Start(benchmark::State& state) {
        if (!window.Open("render bench", 64, 64, false)) {
            state.SkipWithError(("skipped, no OpenGL 3.3 context: " + window.LastError()).c_str());
            return false;
        }
        if (!renderer.Init() || !target.Create(kFrameSize)) {
            state.SkipWithError(("skipped, renderer did not start: " + renderer.LastError()).c_str());
            return false;
        }
        target.Bind();
        return true;
    }
    ~Gpu() { OffscreenTarget::BindWindow(); }
};

void Report(benchmark::State& state, const RenderStats& stats, std::size_t instances) {
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["instances"] = static_cast<double>(instances);
}

void CityFrame(benchmark::State& state) {
    Gpu gpu;
    if (!gpu.Start(state)) return;
    DrawList city = City();
    for (auto _ : state) {
        gpu.renderer.Draw(city, kFrameSize);
        glFinish();  // count the GPU's work, not only the time to queue it
    }
    Report(state, gpu.renderer.Stats(), city.meshes.size());
}
BENCHMARK(CityFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// A building stood across the line from the camera to the gorilla: drawn see-through.
void PutABuildingInTheWay() {
    const sb::Camera* camera = sb::Camera::main();
    const sb::PlayerManager* gorilla = sb::PlayerManager::Instance();
    if (!camera || !gorilla) return;
    const glm::vec3 between = glm::mix(camera->transform().Position(), gorilla->transform().Position(), 0.6f);
    sb::Instantiate("Building", {between.x, 0, between.z}, {});
    sb::Engine::Get().RunFrame(sb::bench::kFrame);
}

enum class InTheWay { Nothing, OpaqueBuilding, SeeThroughBuilding };

void RunLevelFrames(benchmark::State& state, InTheWay inTheWay) {
    Gpu gpu;
    if (!gpu.Start(state)) return;
    sb::bench::StartLevel();
    if (inTheWay == InTheWay::OpaqueBuilding)
        if (auto* keep = sb::FindObjectOfType<sb::KeepInSight>()) keep->SetEnabled(false);
    if (inTheWay != InTheWay::Nothing) PutABuildingInTheWay();
    sb::SceneDrawer drawer;
    DrawList list;
    for (auto _ : state) {
        sb::bench::KeepLive();
        sb::Engine::Get().RunFrame(sb::bench::kFrame);
        drawer.Build(list, {}, sb::bench::kFrame);
        gpu.renderer.Draw(list, kFrameSize);
        glFinish();
    }
    Report(state, gpu.renderer.Stats(), list.meshes.size());
    sb::Engine::Reset();
}

void LevelFrame(benchmark::State& state) { RunLevelFrames(state, InTheWay::Nothing); }
BENCHMARK(LevelFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same frame with a building between the camera and the gorilla, drawn as it was (hiding
// the gorilla and most of the street) and drawn see-through: the difference is what keeping the
// gorilla in sight costs (the rays each frame, the dotted building, the street drawn behind it).
void LevelFrameBehindABuilding(benchmark::State& state) { RunLevelFrames(state, InTheWay::OpaqueBuilding); }
BENCHMARK(LevelFrameBehindABuilding)->Unit(benchmark::kMillisecond)->UseRealTime();
void LevelFrameSeeThrough(benchmark::State& state) { RunLevelFrames(state, InTheWay::SeeThroughBuilding); }
BENCHMARK(LevelFrameSeeThrough)->Unit(benchmark::kMillisecond)->UseRealTime();

// The cheapest way to put the level's instances on screen: position and colour, nothing else.
constexpr const char* kFlatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aColour;
uniform mat4 uViewProjection;
out vec3 vColour;
void main() {
    vColour = aColour.rgb;
    gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
}
)";
constexpr const char* kFlatFragment = R"(#version 330 core
in vec3 vColour;
layout(location = 0) out vec4 fragColour;
void main() { fragColour = vec4(vColour, 1.0); }
)";

void FlatFloor(benchmark::State& state) {
    Gpu gpu;
    if (!gpu.Start(state)) return;
    ShaderProgram flat;
    if (!flat.Build(kFlatVertex, kFlatFragment)) {
        state.SkipWithError(("flat shader: " + flat.Error()).c_str());
        return;
    }
    sb::bench::StartLevel();
    sb::bench::KeepLive();
    sb::Engine::Get().RunFrame(sb::bench::kFrame);
    sb::SceneDrawer drawer;
    DrawList list;
    drawer.Build(list, {}, sb::bench::kFrame);
    MeshBuffers meshes;
    meshes.Create();
    SkinnedPass skinned;
    std::string error;
    if (!skinned.Create(error)) {
        state.SkipWithError(("skinned shaders: " + error).c_str());
        return;
    }
    InstanceBatch batch;
    const float aspect = static_cast<float>(kFrameSize.x) / static_cast<float>(kFrameSize.y);
    const FrameCulling culling(list.camera, list.lighting, aspect, ShadowFrustumSettings{});
    const glm::mat4 viewProjection = ProjectionMatrix(list.camera, aspect) * ViewMatrix(list.camera);
    RenderStats stats;
    for (auto _ : state) {
        stats = {};
        batch.Build(list.meshes, culling, CullPass::Lit);
        meshes.UploadInstances(batch.Data());
        glViewport(0, 0, kFrameSize.x, kFrameSize.y);
        glClearColor(0.5f, 0.6f, 0.8f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        flat.Use();
        glUniformMatrix4fv(flat.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
        for (int m = 0; m < kMeshCount; ++m) {
            const InstanceRange range = batch.Range(static_cast<Mesh>(m));
            if (range.count == 0) continue;
            stats.triangles += meshes.Draw(static_cast<Mesh>(m), range);
            ++stats.drawCalls;
        }
        skinned.DrawShadowCasters(list, culling, viewProjection, stats);
        glFinish();
    }
    Report(state, stats, list.meshes.size());
    sb::Engine::Reset();
}
BENCHMARK(FlatFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

// `count` things from `templateName` in rows from `distance` metres behind the camera
// backwards, `spacing` apart: out of view, and their shadows fall short of it.
void PlaceRowsBehind(const Camera& camera, const char* templateName, int count, float distance, float spacing) {
    glm::vec3 forward = camera.rotation * glm::vec3(0, 0, 1);
    forward = glm::normalize(glm::vec3(forward.x, 0, forward.z));
    const glm::vec3 right(forward.z, 0, -forward.x);
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    const glm::vec3 start = glm::vec3(camera.position.x, 0, camera.position.z) - forward * distance -
                            right * (static_cast<float>(side) * spacing / 2);
    sb::bench::PlaceGrid(templateName, count, start, right, -forward, spacing);
}

// People two metres apart from 25 m behind the camera.
void PlaceCrowdBehind(const Camera& camera, int count) { PlaceRowsBehind(camera, "Human", count, 25, 2); }

void OffscreenCrowd(benchmark::State& state) {
    Gpu gpu;
    if (!gpu.Start(state)) return;
    sb::bench::StartLevel();
    sb::SceneDrawer drawer;
    DrawList list;
    drawer.Build(list, {}, sb::bench::kFrame);
    PlaceCrowdBehind(list.camera, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        drawer.Build(list, {}, sb::bench::kFrame);
        gpu.renderer.Draw(list, kFrameSize);
        glFinish();
    }
    Report(state, gpu.renderer.Stats(), list.meshes.size());
    state.counters["objects"] = static_cast<double>(sb::Engine::Get().ObjectCount());
    sb::Engine::Reset();
}
BENCHMARK(OffscreenCrowd)->Arg(0)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Only the draw list of that frame, no GL work (and no display needed): the part the crowd
// could cost, measured without the noise of the pixels.
void OffscreenCrowdDrawList(benchmark::State& state) {
    sb::bench::StartLevel();
    sb::SceneDrawer drawer;
    DrawList list;
    drawer.Build(list, {}, sb::bench::kFrame);
    PlaceCrowdBehind(list.camera, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        drawer.Build(list, {}, sb::bench::kFrame);
        benchmark::DoNotOptimize(list.meshes.data());
    }
    state.counters["instances"] = static_cast<double>(list.meshes.size());
    sb::Engine::Reset();
}
BENCHMARK(OffscreenCrowdDrawList)->Arg(0)->Arg(20000)->Unit(benchmark::kMicrosecond);

// Buildings 24 m apart from 90 m behind the camera.
void PlaceBlocksBehind(const Camera& camera, int count) { PlaceRowsBehind(camera, "Building", count, 90, 24); }

// The meshes' side of the same question: a city's worth of buildings out of view costs the
// draw list next to nothing, since a frame walks only the cells its view can touch.
void OffscreenCityDrawList(benchmark::State& state) {
    sb::bench::StartLevel();
    sb::SceneDrawer drawer;
    DrawList list;
    drawer.Build(list, {}, sb::bench::kFrame);
    PlaceBlocksBehind(list.camera, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        drawer.Build(list, {}, sb::bench::kFrame);
        benchmark::DoNotOptimize(list.meshes.data());
    }
    state.counters["instances"] = static_cast<double>(list.meshes.size());
    state.counters["objects"] = static_cast<double>(sb::Engine::Get().ObjectCount());
    sb::Engine::Reset();
}
BENCHMARK(OffscreenCityDrawList)->Arg(0)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The same crowd with every one of them taking a step each frame, still out of view: what
// moves is filed again, so this costs what the steps cost, not what drawing them would.
void OffscreenCrowdWalking(benchmark::State& state) {
    Gpu gpu;
    if (!gpu.Start(state)) return;
    sb::bench::StartLevel();
    sb::SceneDrawer drawer;
    DrawList list;
    drawer.Build(list, {}, sb::bench::kFrame);
    std::vector<sb::GameObject*> crowd;
    sb::Engine::Get().FindGameObjectsWithTag("Human", crowd);
    const std::size_t levelsOwn = crowd.size();
    PlaceCrowdBehind(list.camera, static_cast<int>(state.range(0)));
    sb::Engine::Get().FindGameObjectsWithTag("Human", crowd);
    crowd.erase(crowd.begin(), crowd.begin() + static_cast<std::ptrdiff_t>(levelsOwn));  // oldest first
    const glm::vec3 forward = list.camera.rotation * glm::vec3(0, 0, 1);
    glm::vec3 step = glm::normalize(glm::vec3(forward.x, 0, forward.z)) * -0.02f;
    for (auto _ : state) {
        for (sb::GameObject* person : crowd) person->transform().Translate(step, sb::Space::World);
        step = -step;  // to and fro, so the crowd stays behind the camera
        drawer.Build(list, {}, sb::bench::kFrame);
        gpu.renderer.Draw(list, kFrameSize);
        glFinish();
    }
    Report(state, gpu.renderer.Stats(), list.meshes.size());
    state.counters["walking"] = static_cast<double>(crowd.size());
    sb::Engine::Reset();
}
BENCHMARK(OffscreenCrowdWalking)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A crowd of gorillas on a grid in front of the camera, each playing one of four clips from
// its own start.
struct PosedCrowd {
    const sb::figures::FigureModel* model = nullptr;
    std::vector<sb::animation::ClipPlayer> players;
    std::vector<const sb::animation::ClipEvent*> events;
    sb::animation::Pose pose;
    std::vector<glm::mat4> world, skin;

    bool Start(benchmark::State& state) {
        model = sb::figures::FigureModelFor("gorilla");
        if (!model) {
            state.SkipWithError("skipped, the gorilla's figure files are missing or wrong");
            return false;
        }
        players.resize(static_cast<std::size_t>(state.range(0)));
        const char* clips[] = {"Idle", "Walk", "Attack", "Jump"};
        for (std::size_t i = 0; i < players.size(); ++i) {
            players[i].Play(model->animations->Find(clips[i % 4]));
            players[i].Advance(0.07f * static_cast<float>(i), events);
        }
        return true;
    }

    void Pose(DrawList& list) {
        list.skinned.clear();
        list.bonePalette.clear();
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(players.size()))));
        for (std::size_t i = 0; i < players.size(); ++i) {
            events.clear();
            players[i].Advance(sb::bench::kFrame, events);
            players[i].Sample(model->animations->skeleton, pose);
            sb::animation::SkinMatrices(model->animations->skeleton, pose, world, skin);
            const int row = static_cast<int>(i) / side, column = static_cast<int>(i) % side;
            const glm::mat4 root = glm::translate(glm::mat4(1.0f), glm::vec3((column - side / 2) * 3.0f, 0, row * 3.0f));
            SkinnedInstance figure;
            figure.mesh = &model->mesh;
            figure.firstBone = static_cast<int>(list.bonePalette.size());
            figure.boneCount = static_cast<int>(skin.size());
            figure.coat = {0.3f, 0.28f, 0.27f};
            figure.bare = {0.12f, 0.1f, 0.1f};
            figure.bounds = {glm::vec3(root[3]) + glm::vec3(0, 1.2f, 0), 3.0f};
            for (const glm::mat4& bone : skin) list.bonePalette.push_back(root * bone);
            list.skinned.push_back(figure);
        }
    }
};

DrawList CrowdView() {
    DrawList list;
    list.camera.position = {0, 30, -22};
    list.camera.rotation = glm::quat(glm::radians(glm::vec3(40, 0, 0)));
    list.meshes.push_back(PlacedInstance(Mesh::Plane, Placed({0, 0, 20}, glm::vec3(8)), {0.35f, 0.36f, 0.34f, 1},
                                         Surface::Ground));
    return list;
}

void SkinnedCrowd(benchmark::State& state) {
    Gpu gpu;
    PosedCrowd crowd;
    if (!gpu.Start(state) || !crowd.Start(state)) return;
    DrawList list = CrowdView();
    for (auto _ : state) {
        crowd.Pose(list);
        gpu.renderer.Draw(list, kFrameSize);
        glFinish();
    }
    Report(state, gpu.renderer.Stats(), list.meshes.size());
    state.counters["figures"] = static_cast<double>(list.skinned.size());
}
BENCHMARK(SkinnedCrowd)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

void SkinnedCrowdPosing(benchmark::State& state) {
    PosedCrowd crowd;
    if (!crowd.Start(state)) return;
    DrawList list = CrowdView();
    for (auto _ : state) {
        crowd.Pose(list);
        benchmark::DoNotOptimize(list.bonePalette.data());
    }
    state.counters["figures"] = static_cast<double>(list.skinned.size());
}
BENCHMARK(SkinnedCrowdPosing)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

