/*
 * Holds an object's own state and owns its components. A new name, tag or active flag is stored
 * before the engine is told, so the engine sees the new value on the object and receives the old
 * string beside it. Components enter through Attach, which sets owner and id first, and the child
 * searches recurse over the transform's children.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Engine.h"
#include "platform/services/DebugLog.h"

namespace sb {

GameObject::GameObject(std::string name, std::uint64_t id)
    : name_(std::move(name)), id_(id), life_(LifeBlock::Create()), transform_(*this) {}

GameObject::~GameObject() {
    // Components go while life_ is still alive, so a Ref to this object still resolves in their
    // destructors. Kill comes last: it turns the Refs null and gives up the owner's count, and the
    // block stays until the last Ref drops it.
    components_.clear();
    refused_.clear();
    life_->Kill();
}

void GameObject::SetName(std::string name) {
    std::string old = std::exchange(name_, std::move(name));
    Engine::Get().OnNameChanged(*this, old);
}

void GameObject::SetTag(std::string tag) {
    if (tag == tag_) return;
    std::string old = std::exchange(tag_, std::move(tag));
    Engine::Get().OnTagChanged(*this, old);
}

// Clamps to 0..31: -3 becomes 0 and 40 becomes 31.
void GameObject::SetLayer(int layer) { layer_ = layer < 0 ? 0 : (layer > 31 ? 31 : layer); }

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    // Only the object's own flag changes here; activeInHierarchy_, which the child searches test,
    // is left alone.
    activeSelf_ = active;
    Engine::Get().OnActivationChanged(*this);
}

Behaviour* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.create) return nullptr;
    Behaviour* b = Attach(type.create());
    return destroying_ ? nullptr : b;  // refused, see Attach
}

Behaviour* GameObject::Attach(std::unique_ptr<Behaviour> component) {
    Behaviour* b = component.get();
    b->owner_ = this;
    b->id_ = Engine::Get().NextId();
    if (destroying_) {
        // The object is tearing its components down; a new one would never run and would
        // move the list under that loop.  It is kept aside, never woken, and goes with it.
        Debug::Error("GameObject " + name_ + " is being destroyed; refused to add a " + b->Type().name);
        refused_.push_back(std::move(component));
        return b;
    }
    // The component joins the list before the engine hears of it, so GetComponent can already find
    // it during that call.
    components_.push_back(std::move(component));
    Engine::Get().OnComponentAttached(*b);
    return b;
}

Behaviour* GameObject::GetComponent(const TypeInfo& type) const {
    for (const auto& c : components_)
        if (c->Type().IsA(type)) return c.get();
    return nullptr;
}

Behaviour* GameObject::FindInChildren(const TypeInfo& type, bool includeInactive) const {
    // An inactive object ends the search for its whole subtree, not just for itself.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (Behaviour* own = GetComponent(type)) return own;
    for (const Transform* child : transform_.Children())
        if (Behaviour* found = child->gameObject().FindInChildren(type, includeInactive)) return found;
    return nullptr;
}

void GameObject::CollectInChildren(const TypeInfo& type, bool includeInactive,
                                   std::vector<Behaviour*>& out) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
        if (c->Type().IsA(type)) out.push_back(c.get());
    for (const Transform* child : transform_.Children())
        child->gameObject().CollectInChildren(type, includeInactive, out);
}

void GameObject::SendMessage(std::string_view operation, const std::vector<Value>& args) {
    Ref<GameObject> self(this);
    // Walks by index and rereads the size, because an operation may add a component and reallocate
    // the list; the added one is then reached in this same pass.
    for (size_t i = 0; i < components_.size() && self; ++i) {
        Behaviour& b = *components_[i];
        if (const OperationInfo* op = b.Type().FindOperation(operation)) op->call(b, args);
    }
}

}  // namespace sb
