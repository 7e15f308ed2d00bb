/*
 * Owns the game objects and drives their components through each frame and through their lives,
 * from Awake to OnDestroy. RunFrame sets the order: starts, fixed steps, pointer handling,
 * updates, drawing, then the destruction that was put off. SetLive is the gate by which a
 * behaviour enters and leaves the update passes, whether its own switch, its object's activity or
 * destruction is the cause. Objects made while a batch is open stay dormant, out of the lookups
 * and without hooks, until the batch wakes. Hooks may create, disable or destroy things at nearly
 * any point, so the walks here use Refs, swapped-out lists or indices.
 */
#include "platform/engine/Engine.h"

#include <algorithm>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneLoading.h"
#include "platform/engine/Time.h"

namespace sb {

Engine& Engine::Get() {
    // Never torn down at exit: hooks must not run during static destruction.
    static Engine* engine = new Engine();
    return *engine;
}

Engine::Engine() = default;
Engine::~Engine() = default;

void Engine::Reset() {
    Engine& e = Get();
    // Roots are gathered before any is destroyed, because DestroyNow reorders objects_ and its
    // hooks may destroy other roots. Children go with their root.
    std::vector<Ref<GameObject>> roots;
    for (auto& o : e.objects_)
        if (!o->transform().Parent()) roots.emplace_back(o.get());
    for (auto& r : roots)
        if (r) e.DestroyNow(*r);
    // Emptied after the destruction above, since OnDisable and OnDestroy may have queued more
    // work. The list of systems is kept.
    e.pendingDestroy_.clear();
    e.pendingComponentDestroy_.clear();
    e.pendingStarts_.clear();
    e.batches_.clear();
    e.byTag_.Clear();
    e.byName_.Clear();
    e.byType_.clear();
    e.updates_.Clear();
    e.fixedUpdates_.Clear();
    e.lateUpdates_.Clear();
    e.scheduler_.Clear();
    e.tasks_.Clear();
    e.fixedAccumulator_ = 0;
    e.suspended_ = false;
    Time::Reset();
    Input::Reset();
    SceneLoading::Reset();
    for (FrameSystem* s : e.systems_) s->EngineReset();
}

GameObject& Engine::CreateObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), NextId()));
    GameObject& object = *owned;
    object.slot_ = objects_.size();
    objects_.push_back(std::move(owned));
    if (parent) object.transform_.SetParent(parent, false);  // takes the parent's activity
    // With a batch open the object is noted in the innermost one and is not indexed, so Find and
    // the tag lookups miss it until Wake.
    if (!batches_.empty()) {
        object.dormant_ = true;
        batches_.back()->objects.emplace_back(&object);
    } else {
        AddToIndices(object);
    }
    return object;
}

void Engine::Destroy(GameObject* object, float delay) {
    if (!object || object->destroying_) return;
    if (delay > 0) {
        scheduler_.DestroyLater(*object, delay);
        return;
    }
    // Only queued: the object stays usable until DestroyPending runs after drawing, or until
    // something else destroys it sooner.
    pendingDestroy_.emplace_back(object);
}

void Engine::Destroy(Behaviour* component) {
    if (component) pendingComponentDestroy_.emplace_back(component);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    // The mark goes on the root because UnloadScene looks at roots alone, so keeping a child keeps
    // its whole tree.
    if (object) object->transform().Root()->gameObject().persistent_ = true;
}

namespace {
bool Active(const GameObject* o) { return o->activeInHierarchy(); }
}  // namespace

GameObject* Engine::Find(std::string_view name) const {
    const auto* bucket = byName_.Find(name);
    return bucket ? bucket->FindFirst(Active) : nullptr;
}

GameObject* Engine::FindActiveFirst(std::string_view name) const {
    GameObject* active = Find(name);
    return active ? active : FindIncludingInactive(name);
}

GameObject* Engine::FindIncludingInactive(std::string_view name) const {
    const auto* bucket = byName_.Find(name);
    return bucket ? bucket->FindFirst([](const GameObject*) { return true; }) : nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    const auto* bucket = byTag_.Find(tag);
    return bucket ? bucket->FindFirst(Active) : nullptr;
}

void Engine::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    out.clear();
    if (const auto* bucket = byTag_.Find(tag))
        bucket->ForEach([&](GameObject* o) {
            if (o->activeInHierarchy()) out.push_back(o);
        });
}

int Engine::CountWithTag(std::string_view tag) const {
    int count = 0;
    if (const auto* bucket = byTag_.Find(tag))
        bucket->ForEach([&](GameObject* o) { count += o->activeInHierarchy() ? 1 : 0; });
    return count;
}

Behaviour* Engine::FindObjectOfType(const TypeInfo& type) const {
    auto it = byType_.find(&type);
    if (it == byType_.end()) return nullptr;
    // Only the object's activity is asked about, so a disabled component on an active object is
    // found too.
    return it->second.FindFirst([](Behaviour* b) { return b->gameObject().activeInHierarchy(); });
}

void Engine::FindObjectsOfType(const TypeInfo& type, std::vector<Behaviour*>& out) const {
    out.clear();
    ForEachOfType(type, [&](Behaviour* b) { out.push_back(b); });
}

void Engine::AddSystem(FrameSystem* system) {
    // Adding a system twice has no effect. The order of adding is the order in which systems run
    // within each phase.
    if (std::find(systems_.begin(), systems_.end(), system) == systems_.end())
        systems_.push_back(system);
}

void Engine::RemoveSystem(FrameSystem* system) { std::erase(systems_, system); }

// ---- the frame -------------------------------------------------------------

void Engine::RunFrame(float realDelta) {
    Time::BeginFrame(realDelta, suspended_);
    Input::BeginFrame();
    // By index: a system's step may bring another into being (the first screen element of a
    // notice starts the interface), which adds to the list under the walk.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeginFrame();
    // Read once, so a change of suspended_ after this point waits for the next frame and cannot
    // split the starts and fixed steps from the updates.
    const bool gameRuns = !suspended_;
    if (gameRuns) {
        RunStarts();
        RunFixedSteps();
    }
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->PointerPhase();
    if (gameRuns) RunGameUpdates();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Draw();
    // Comes after drawing, so what was queued during the updates is still whole when the systems
    // draw it.
    DestroyPending();
    SceneLoading::FrameEnd();
}

void Engine::RunGameUpdates() {
    updates_.Run([](Behaviour& b) { b.Update(); });
    scheduler_.RunDue();
    tasks_.ResumeDue();
    lateUpdates_.Run([](Behaviour& b) { b.LateUpdate(); });
}

void Engine::RunStarts() {
    // A Start may bring in behaviours that need starting themselves. They land in the emptied
    // queue and start in this same call.
    while (!pendingStarts_.empty()) {
        std::vector<Ref<Behaviour>> starting;
        starting.swap(pendingStarts_);
        for (auto& ref : starting) {
            Behaviour* b = ref.Get();
            if (!b) continue;
            b->pendingStart_ = false;
            // One disabled while waiting is dropped with its pending mark cleared, so that SetLive
            // can queue it again when it is next enabled.
            if (!b->live_ || b->started_) continue;
            b->started_ = true;
            b->Start();
            // It is already live, so OnEnable does not run again. This call only adds it to the
            // passes, which SetLive withholds until started_ is set.
            if (b->live_) SetLive(*b, true);
        }
    }
}

void Engine::RunFixedSteps() {
    fixedAccumulator_ += Time::deltaTime();
    const double step = Time::kFixedDeltaTime;
    // Whole steps are taken and the rest is carried over: with a step of 0.02 and 0.05 gathered,
    // two run and 0.01 stays. The small allowance keeps a sum that rounding left just under a step
    // from losing it.
    while (fixedAccumulator_ + 1e-7 >= step) {
        fixedAccumulator_ -= step;
        Time::EnterFixedStep();
        fixedUpdates_.Run([](Behaviour& b) { b.FixedUpdate(); });
        for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(Time::kFixedDeltaTime);
        Time::LeaveFixedStep();
    }
}

// ---- lifecycle -------------------------------------------------------------

void Engine::SetLive(Behaviour& b, bool live) {
    const std::uint32_t hooks = b.Type().hooks;
    if (live) {
        if (!b.live_) {
            // Set before the hook, so an OnEnable that disables its own component reaches the
            // branch below and is undone properly.
            b.live_ = true;
            b.OnEnable();
        }
        if (!b.live_) return;  // it disabled itself
        if (!b.started_) {
            if (!b.pendingStart_) {
                b.pendingStart_ = true;
                pendingStarts_.emplace_back(&b);
            }
            return;
        }
        JoinPasses(b);
        if (hooks & kHookLateUpdate) lateUpdates_.Add(b);
    } else if (b.live_) {
        // Cleared first, so disabling again from within OnDisable does nothing, and the hook runs
        // with the behaviour already out of the passes.
        b.live_ = false;
        updates_.Remove(b);
        fixedUpdates_.Remove(b);
        lateUpdates_.Remove(b);
        b.OnDisable();
    }
}

// The update and fixed update passes of a started live behaviour, as it has asked for them.
void Engine::JoinPasses(Behaviour& b) {
    const std::uint32_t hooks = b.Type().hooks;
    // This also runs when just one of the two holds changed, so Add may be called for a behaviour
    // already in the pass and Remove for one that is not.
    if ((hooks & kHookUpdate) && !b.updateHeld_) updates_.Add(b);
    else updates_.Remove(b);
    if ((hooks & kHookFixedUpdate) && !b.fixedUpdateHeld_) fixedUpdates_.Add(b);
    else fixedUpdates_.Remove(b);
}

void Engine::OnPassesChanged(Behaviour& b) {
    // One not yet started needs nothing here: its holds are read when RunStarts brings it into the
    // passes.
    if (b.live_ && b.started_) JoinPasses(b);
}

void Engine::OnComponentAttached(Behaviour& b) {
    GameObject& o = b.gameObject();
    if (o.dormant_) return;
    // Filed under its own type and each base below the root type, so a search for a base finds
    // derived components. The root has no base and gets no entry.
    for (const TypeInfo* t = &b.Type(); t && t->base; t = t->base) byType_[t].Insert(b.id(), &b);
    if (!o.activeInHierarchy_ || o.destroying_) return;
    b.awoken_ = true;
    b.Awake();
    // Checked afresh because Awake may have disabled the component, or deactivated or destroyed
    // its object.
    if (b.enabled_ && !o.destroying_ && o.activeInHierarchy_) SetLive(b, true);
}

void Engine::OnEnabledChanged(Behaviour& b) {
    GameObject& o = b.gameObject();
    if (o.dormant_ || !b.awoken_) return;
    SetLive(b, b.enabled_ && o.activeInHierarchy_);
}

void Engine::OnActivationChanged(GameObject& object) {
    const Transform* parent = object.transform_.Parent();
    const bool parentActive = !parent || parent->gameObject().activeInHierarchy_;
    const bool now = parentActive && object.activeSelf_;
    // Children depend on this result alone, so when it is unchanged the subtree needs no visit.
    if (now == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = now;
    if (!object.dormant_ && !object.destroying_) {
        // By index, as an Awake may attach components and grow the list. Those were handled by
        // OnComponentAttached, and going live again repeats no hook.
        for (size_t i = 0; i < object.components_.size(); ++i) {
            Behaviour& b = *object.components_[i];
            if (now && !b.awoken_) {
                b.awoken_ = true;
                b.Awake();
            }
            if (now != object.activeInHierarchy_) return;  // a hook toggled it back
            if (b.enabled_) SetLive(b, now);
        }
    }
    for (size_t i = 0; i < object.transform_.Children().size(); ++i)
        OnActivationChanged(object.transform_.Children()[i]->gameObject());
}

void Engine::Wake(GameObject& object) {
    // Cleared before any Awake, so a component attached by one takes the ordinary path in
    // OnComponentAttached. The awoken_ test below then passes over it.
    object.dormant_ = false;
    AddToIndices(object);
    if (!object.activeInHierarchy_) return;
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Behaviour& b = *object.components_[i];
        if (object.destroying_) return;
        if (!b.awoken_) {
            b.awoken_ = true;
            b.Awake();
        }
        if (b.enabled_ && object.activeInHierarchy_) SetLive(b, true);
    }
}

void Engine::BeginBatch(ObjectBatch& batch) { batches_.push_back(&batch); }

void Engine::EndBatch(bool wake) {
    if (batches_.empty()) return;
    ObjectBatch* done = batches_.back();
    batches_.pop_back();
    // An inner batch hands its objects to the outer one whatever `wake` says, so nothing wakes
    // before the outermost batch ends. There, without `wake`, they stay in the batch for WakeBatch
    // or DiscardBatch.
    if (!batches_.empty()) {
        auto& outer = batches_.back()->objects;
        outer.insert(outer.end(), done->objects.begin(), done->objects.end());
        done->objects.clear();
    } else if (wake) {
        WakeBatch(*done);
    }
}

void Engine::WakeBatch(ObjectBatch& batch) {
    std::vector<Ref<GameObject>> objects;
    objects.swap(batch.objects);
    for (auto& ref : objects)
        if (GameObject* o = ref.Get(); o && o->dormant_) Wake(*o);
}

void Engine::DiscardBatch(ObjectBatch& batch) {
    for (auto& ref : batch.objects)
        if (GameObject* o = ref.Get(); o && !o->transform().Parent()) DestroyNow(*o);
    batch.objects.clear();
}

void Engine::UnloadScene() {
    std::vector<Ref<GameObject>> doomed;
    // Dormant objects are passed over, so a batch built ahead of the unloading survives it.
    for (auto& o : objects_)
        if (!o->transform().Parent() && !o->persistent_ && !o->dormant_) doomed.emplace_back(o.get());
    for (auto& ref : doomed)
        if (GameObject* o = ref.Get()) DestroyNow(*o);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->SceneUnloaded();
    scheduler_.DropTheGone();
}

void Engine::DestroyPending() {
    // Repeats until both queues are empty, since the hooks run here may queue further destruction.
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        std::vector<Ref<Behaviour>> components;
        components.swap(pendingComponentDestroy_);
        for (auto& ref : components) {
            Behaviour* b = ref.Get();
            if (!b) continue;
            GameObject& o = b->gameObject();
            SetLive(*b, false);
            if (b->awoken_) b->OnDestroy();
            // Must precede the erase, which deletes the component whose type and id are read here.
            for (const TypeInfo* t = &b->Type(); t && t->base; t = t->base) byType_[t].Remove(b->id());
            std::erase_if(o.components_, [b](const auto& c) { return c.get() == b; });
        }
        std::vector<Ref<GameObject>> objects;
        objects.swap(pendingDestroy_);
        for (auto& ref : objects)
            if (GameObject* o = ref.Get(); o && !o->destroying_) DestroyNow(*o);
    }
}

namespace {
void MarkDestroying(GameObject& o, std::vector<GameObject*>& subtree) {
    subtree.push_back(&o);
    for (Transform* child : o.transform().Children()) MarkDestroying(child->gameObject(), subtree);
}
}  // namespace

void Engine::DestroyNow(GameObject& root) {
    std::vector<GameObject*> subtree;
    MarkDestroying(root, subtree);
    // The whole subtree is marked before any hook runs, so a hook calling Destroy on one of these
    // objects returns at once. All are then disabled before the first OnDestroy.
    for (GameObject* o : subtree) o->destroying_ = true;
    for (GameObject* o : subtree)
        for (auto& c : o->components_) SetLive(*c, false);
    for (GameObject* o : subtree)
        for (auto& c : o->components_)
            if (c->awoken_) c->OnDestroy();
    root.transform_.SetParent(nullptr, true);
    // The list has parents before children, so walking it backwards frees children first.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* o = *it;
        RemoveFromIndices(*o);
        const size_t slot = o->slot_;
        std::unique_ptr<GameObject> owned = std::move(objects_[slot]);
        // The last object fills the gap: removing slot 1 of 4 moves slot 3 into it and updates its
        // slot_. Objects therefore do not stay in creation order.
        if (slot + 1 != objects_.size()) {
            objects_[slot] = std::move(objects_.back());
            objects_[slot]->slot_ = slot;
        }
        objects_.pop_back();
        // The children are freed by now, so these pointers must be gone before the transform's
        // destructor runs.
        owned->transform_.children_.clear();
        owned.reset();
    }
}

void Engine::AddToIndices(GameObject& o) {
    byTag_.Insert(o.tag_, o.id_, &o);
    byName_.Insert(o.name_, o.id_, &o);
    for (auto& c : o.components_)
        for (const TypeInfo* t = &c->Type(); t && t->base; t = t->base) byType_[t].Insert(c->id(), c.get());
}

void Engine::RemoveFromIndices(GameObject& o) {
    // A dormant object was never indexed.
    if (o.dormant_) return;
    byTag_.Remove(o.tag_, o.id_);
    byName_.Remove(o.name_, o.id_);
    for (auto& c : o.components_)
        for (const TypeInfo* t = &c->Type(); t && t->base; t = t->base) byType_[t].Remove(c->id());
}

void Engine::OnTagChanged(GameObject& o, const std::string& oldTag) {
    if (o.dormant_) return;
    // The object already carries its new tag, so the old one must be passed in to find the entry
    // to remove.
    byTag_.Remove(oldTag, o.id_);
    byTag_.Insert(o.tag_, o.id_, &o);
}

void Engine::OnNameChanged(GameObject& o, const std::string& oldName) {
    if (o.dormant_) return;
    byName_.Remove(oldName, o.id_);
    byName_.Insert(o.name_, o.id_, &o);
}

}  // namespace sb
