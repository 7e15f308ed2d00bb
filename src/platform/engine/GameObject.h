// An object of a scene: name, tag, layer, active flag, a transform in the
// hierarchy and its components.  Created and destroyed through the engine.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

namespace sb {

class Behaviour;

class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void SetName(std::string name);
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    template <typename T>
    T& AddComponent();
    // Null for an abstract type, or while the object is being destroyed (refused with an
    // error line; the typed form then hands back a component that never runs).
    Behaviour* AddComponent(const TypeInfo& type);

    template <typename T>
    T* GetComponent() const;
    Behaviour* GetComponent(const TypeInfo& type) const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Behaviour>>& Components() const { return components_; }

    // Calls the named operation on every component of this object that has it.
    void SendMessage(std::string_view operation, const std::vector<Value>& args = {});

    bool persistent() const { return persistent_; }
    std::uint64_t id() const { return id_; }
    LifeBlock* Life() const { return life_; }
    bool IsBeingDestroyed() const { return destroying_; }

private:
    friend class Engine;
    friend class Transform;
    GameObject(std::string name, std::uint64_t id);

    Behaviour* Attach(std::unique_ptr<Behaviour> component);
    Behaviour* FindInChildren(const TypeInfo& type, bool includeInactive) const;
    void CollectInChildren(const TypeInfo& type, bool includeInactive, std::vector<Behaviour*>& out) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool dormant_ = false;      // built but not yet woken (template or scene under construction)
    bool destroying_ = false;
    std::uint64_t id_;
    LifeBlock* life_;
    size_t slot_ = 0;           // position in the engine's object table
    Transform transform_;
    std::vector<std::unique_ptr<Behaviour>> components_;
    std::vector<std::unique_ptr<Behaviour>> refused_;  // added while being destroyed
};

}  // namespace sb

#include "platform/engine/Behaviour.h"

namespace sb {

template <typename T>
T& GameObject::AddComponent() {
    return *static_cast<T*>(Attach(std::unique_ptr<Behaviour>(new T())));
}

template <typename T>
T* GameObject::GetComponent() const {
    return static_cast<T*>(GetComponent(T::StaticType()));
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    return static_cast<T*>(FindInChildren(T::StaticType(), includeInactive));
}

template <typename T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    std::vector<Behaviour*> found;
    CollectInChildren(T::StaticType(), includeInactive, found);
    out.clear();
    for (Behaviour* b : found) out.push_back(static_cast<T*>(b));
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->Parent())
        if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

}  // namespace sb
