/*
 * Collects requests to change scene and carries them out in FrameEnd. LoadScene only records which
 * scene is wanted, and LoadSceneAsync only gathers that scene's build steps. Both kinds of load
 * then go through Prepare, RunStep and Activate: a plain load runs all its steps and activates in
 * one FrameEnd, an asynchronous one spreads them over several. The active scene, the wanted one
 * and the asynchronous load share a single static Loader.
 */
#include "platform/engine/Scenes.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneLoading.h"
#include "platform/engine/Time.h"
#include "platform/engine/UniqueNames.h"
#include "platform/services/DebugLog.h"

namespace sb {
namespace {

std::vector<SceneInfo>& Catalogue() {
    static std::vector<SceneInfo> scenes;
    return scenes;
}

struct PendingLoad {
    const SceneInfo* info = nullptr;
    SceneBuild build;
    size_t nextStep = 0;
    ObjectBatch batch;
    std::shared_ptr<AsyncOperation> operation;
};

struct Loader {
    ActiveScene active;
    const SceneInfo* requested = nullptr;
    std::unique_ptr<PendingLoad> async;
};

Loader& State() {
    static Loader loader;
    return loader;
}

void RunStep(PendingLoad& load) {
    Engine& engine = Engine::Get();
    engine.BeginBatch(load.batch);
    load.build.RunStep(load.nextStep++);
    engine.EndBatch(false);
}

// Whatever froze or slowed the scene left (a pause, a result panel, an offer),
// the new one starts at normal speed.
void Activate(PendingLoad& load) {
    Engine& engine = Engine::Get();
    Time::SetTimeScale(1);
    engine.UnloadScene();
    // The right side reads the old count before the assignment replaces it, so loading the same
    // scene again still goes from, say, 4 to 5.
    State().active = ActiveScene{load.info->name, load.info->buildIndex, State().active.activation + 1};
    Debug::Log("Scene: " + load.info->name);
    // Woken last, so code that runs on waking already finds the new scene in GetActiveScene and
    // the time scale at 1.
    engine.WakeBatch(load.batch);
}

// The caller may still hold the AsyncOperation of the dropped load; it keeps its last progress and
// is not marked done.
void DiscardAsync() {
    Loader& s = State();
    if (!s.async) return;
    Engine::Get().DiscardBatch(s.async->batch);
    s.async.reset();
}

std::unique_ptr<PendingLoad> Prepare(const SceneInfo& info) {
    auto load = std::make_unique<PendingLoad>();
    load->info = &info;
    // This only gathers the steps; their bodies run later, through RunStep.
    info.build(load->build);
    return load;
}

void Request(const SceneInfo* info, const std::string& asked) {
    if (!info) {
        Debug::Log("Scene " + asked + " is not in the build");
        return;
    }
    // A later request in the same frame overwrites this one, so the last known scene asked for
    // wins. An unknown name returns above and leaves an earlier request standing.
    State().requested = info;
}

}  // namespace

namespace SceneCatalogue {

void Register(std::string name, int buildIndex, std::function<void(SceneBuild&)> build, const char* file,
              unsigned line) {
    auto& scenes = Catalogue();
    std::string origin = UniqueNames::Where(file, line);
    for (const SceneInfo& s : scenes) {
        if (s.name != name) continue;
        if (s.origin != origin) UniqueNames::Clash("scene", name, s.origin, origin);
        return;
    }
    scenes.push_back(SceneInfo{std::move(name), buildIndex, std::move(build), std::move(origin)});
    std::sort(scenes.begin(), scenes.end(),
              [](const SceneInfo& a, const SceneInfo& b) { return a.buildIndex < b.buildIndex; });
}

// The result points into the catalogue's vector, whose entries a later Register may move, so it is
// only good until the next new registration.
const SceneInfo* Find(std::string_view name) {
    for (const SceneInfo& s : Catalogue())
        if (s.name == name) return &s;
    return nullptr;
}

const SceneInfo* Find(int buildIndex) {
    for (const SceneInfo& s : Catalogue())
        if (s.buildIndex == buildIndex) return &s;
    return nullptr;
}

std::vector<const SceneInfo*> All() {
    std::vector<const SceneInfo*> out;
    for (const SceneInfo& s : Catalogue()) out.push_back(&s);
    return out;
}

}  // namespace SceneCatalogue

namespace SceneManager {

void LoadScene(std::string_view name) { Request(SceneCatalogue::Find(name), std::string(name)); }

void LoadScene(int buildIndex) {
    Request(SceneCatalogue::Find(buildIndex), "#" + std::to_string(buildIndex));
}

std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name) {
    auto operation = std::make_shared<AsyncOperation>();
    const SceneInfo* info = SceneCatalogue::Find(name);
    if (!info) {
        Debug::Log("Scene " + std::string(name) + " is not in the build");
        return operation;  // never finishes, as a load of a missing scene never would
    }
    // Only one asynchronous load exists at a time. The old one is dropped after the name is found,
    // so a wrong name leaves a load under way untouched.
    DiscardAsync();
    State().async = Prepare(*info);
    State().async->operation = operation;
    return operation;
}

const ActiveScene& GetActiveScene() { return State().active; }

}  // namespace SceneManager

namespace SceneLoading {

void FrameEnd() {
    Loader& s = State();
    // The request is cleared before any step runs, so a LoadScene called while the new scene is
    // built or woken is kept for the next FrameEnd. A plain load also takes precedence over an
    // asynchronous one, which it discards.
    if (const SceneInfo* info = std::exchange(s.requested, nullptr)) {
        DiscardAsync();
        auto load = Prepare(*info);
        while (load->nextStep < load->build.StepCount()) RunStep(*load);
        Activate(*load);
        return;
    }
    if (!s.async) return;
    PendingLoad& load = *s.async;
    const size_t total = load.build.StepCount();
    if (load.nextStep < total) {
        RunStep(load);
        // RunStep has already moved nextStep on, so three steps report 0.3, 0.6 and 0.9.
        // Activation waits for a later FrameEnd even after the last step.
        load.operation->SetProgress(0.9f * static_cast<float>(load.nextStep) / static_cast<float>(total));
        return;
    }
    // A scene without steps comes straight here, which also keeps the division above from meeting
    // a total of zero.
    load.operation->SetProgress(0.9f);
    if (!load.operation->allowSceneActivation) return;
    // Taken out of the shared state first, so a LoadSceneAsync called while the scene wakes can
    // store its own load without destroying the one being activated.
    std::unique_ptr<PendingLoad> done = std::move(s.async);
    Activate(*done);
    done->operation->SetProgress(1.0f);
    done->operation->MarkDone();
}

void Reset() {
    Loader& s = State();
    s.requested = nullptr;
    s.async.reset();
    s.active = ActiveScene{{}, -1, s.active.activation};  // the count goes on: a start after a reset is new too
}

bool Busy() { return State().requested || State().async; }

}  // namespace SceneLoading
}  // namespace sb
