// The engine: owns every object, runs the frame in its fixed order, and keeps
// the indices, delayed calls, sequences and scene loads.  One per process;
// tests start each case from Engine::Reset().
//
// One frame: starts of new behaviours; fixed steps as scaled time allows
// (fixed updates, then each system's physics step and its events); pointer
// events; updates; due delayed calls; due sequences; late updates; drawing;
// deferred destruction; a requested scene change, last.
//
// While the game is suspended (a video covers it) a frame runs only the
// systems' frame start, pointer events, drawing, destruction and a scene
// change: no game time passes, and no start, fixed step, update, delayed call,
// sequence or late update runs.  Whether a frame runs the game is settled after
// the systems' frame start, so a suspension that ends there gives the game that
// frame back (with no game time in it).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/HookList.h"
#include "platform/engine/ObjectIndex.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/TaskRunner.h"

namespace sb {

// A subsystem that takes part in the frame (physics, pointer routing, drawing).
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void BeginFrame() {}
    virtual void FixedStep(float /*dt*/) {}
    virtual void PointerPhase() {}
    virtual void Draw() {}
    virtual void SceneUnloaded() {}  // the scene's objects are gone; the next scene's not yet awake
    virtual void EngineReset() {}
};

// Objects built together (a template, a scene) and woken together, so every
// field is set before any created hook runs.
struct ObjectBatch {
    std::vector<Ref<GameObject>> objects;
};

class Engine {
public:
    static Engine& Get();
    static void Reset();  // destroys everything and starts a fresh world and clock

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    void Destroy(GameObject* object, float delay = 0);
    void Destroy(Behaviour* component);
    void DontDestroyOnLoad(GameObject* object);

    GameObject* Find(std::string_view name) const;  // first active object so named
    // The first active object so named, else an inactive one (a closed panel named by a script).
    GameObject* FindActiveFirst(std::string_view name) const;
    GameObject* FindIncludingInactive(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
    int CountWithTag(std::string_view tag) const;
    Behaviour* FindObjectOfType(const TypeInfo& type) const;  // first active
    void FindObjectsOfType(const TypeInfo& type, std::vector<Behaviour*>& out) const;
    // Calls fn on every component of the type whose object is active, oldest first.
    template <typename Fn>
    void ForEachOfType(const TypeInfo& type, Fn&& fn) const {
        auto it = byType_.find(&type);
        if (it == byType_.end()) return;
        it->second.ForEach([&](Behaviour* b) {
            if (b->gameObject().activeInHierarchy()) fn(b);
        });
    }
    size_t ObjectCount() const { return objects_.size(); }
    // Calls fn on every object, active or not, in no particular order.
    template <typename Fn>
    void ForEachObject(Fn&& fn) const {
        for (const auto& o : objects_) fn(static_cast<const GameObject&>(*o));
    }

    void RunFrame(float realDelta);
    // Game time not yet spent on a fixed step, carried into the next frame.
    // Part of the clock a stretch of play starts from (see Time::Save).
    double fixedCarry() const { return fixedAccumulator_; }
    void SetFixedCarry(double seconds) { fixedAccumulator_ = seconds; }

    void SetSuspended(bool suspended) { suspended_ = suspended; }
    bool suspended() const { return suspended_; }

    void AddSystem(FrameSystem* system);
    void RemoveSystem(FrameSystem* system);

    Scheduler& scheduler() { return scheduler_; }
    TaskRunner& tasks() { return tasks_; }

    // Objects created between Begin and End stay dormant.  Ending the outermost
    // batch wakes them unless told to keep them for later (a scene under
    // construction); an inner batch hands its objects to the outer one.
    void BeginBatch(ObjectBatch& batch);
    void EndBatch(bool wake = true);
    void WakeBatch(ObjectBatch& batch);
    void DiscardBatch(ObjectBatch& batch);
    void UnloadScene();  // destroys every woken object but the persistent ones, at once

    // Lifecycle plumbing for GameObject and Behaviour.
    void OnComponentAttached(Behaviour& b);
    void OnActivationChanged(GameObject& object);
    void OnEnabledChanged(Behaviour& b);
    void OnPassesChanged(Behaviour& b);
    void OnTagChanged(GameObject& object, const std::string& oldTag);
    void OnNameChanged(GameObject& object, const std::string& oldName);
    std::uint64_t NextId() { return nextId_++; }

private:
    Engine();
    ~Engine();
    void SetLive(Behaviour& b, bool live);
    void JoinPasses(Behaviour& b);
    void Wake(GameObject& object);
    void RunStarts();
    void RunFixedSteps();
    void RunGameUpdates();
    void DestroyPending();
    void DestroyNow(GameObject& object);
    void RemoveFromIndices(GameObject& object);
    void AddToIndices(GameObject& object);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Ref<GameObject>> pendingDestroy_;
    std::vector<Ref<Behaviour>> pendingComponentDestroy_;
    std::vector<Ref<Behaviour>> pendingStarts_;
    std::vector<ObjectBatch*> batches_;
    KeyedIndex<GameObject> byTag_;
    KeyedIndex<GameObject> byName_;
    std::unordered_map<const TypeInfo*, SortedBucket<Behaviour>> byType_;
    HookList updates_{0}, fixedUpdates_{1}, lateUpdates_{2};
    Scheduler scheduler_;
    TaskRunner tasks_;
    std::vector<FrameSystem*> systems_;
    double fixedAccumulator_ = 0;
    bool suspended_ = false;
    std::uint64_t nextId_ = 1;
};

// The free functions game code calls.
GameObject* Instantiate(std::string_view templateName, const glm::vec3& position,
                        const glm::quat& rotation);
inline void Destroy(GameObject* object, float delay = 0) { Engine::Get().Destroy(object, delay); }
inline void Destroy(Behaviour* component) { Engine::Get().Destroy(component); }
inline GameObject* FindWithTag(std::string_view tag) { return Engine::Get().FindWithTag(tag); }
template <typename T>
T* FindObjectOfType() {
    return static_cast<T*>(Engine::Get().FindObjectOfType(T::StaticType()));
}
// Fills `out` (keeping its capacity, so a reused list costs no allocation per frame).
template <typename T>
void FindObjectsOfType(std::vector<T*>& out) {
    out.clear();
    Engine::Get().ForEachOfType(T::StaticType(), [&](Behaviour* b) { out.push_back(static_cast<T*>(b)); });
}

}  // namespace sb
