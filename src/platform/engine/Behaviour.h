// The base of every component: the hooks the engine calls (only those a type
// overrides), enabling, delayed calls by name and timed sequences.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Ref.h"

namespace sb {

class GameObject;
class Transform;
class TypeInfo;
class Task;
class Behaviour;

struct ContactPoint {
    glm::vec3 point{0};
    glm::vec3 normal{0};
};

// What a contact handler is told: the collider it touched, the touched object
// (the object of that collider's rigid body, or the collider's own object
// without one) and where they touch.
struct Collision {
    Behaviour* collider = nullptr;
    GameObject* gameObject = nullptr;
    Behaviour* rigidbody = nullptr;
    std::vector<ContactPoint> contacts;
};

struct PointerEventData {
    glm::vec2 position{0};
    int button = 0;
};

class Behaviour {
public:
    using Base = void;
    static const TypeInfo& StaticType();
    virtual const TypeInfo& Type() const { return StaticType(); }

    Behaviour();
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnTriggerEnter(Behaviour& /*otherCollider*/) {}
    virtual void OnTriggerStay(Behaviour& /*otherCollider*/) {}
    virtual void OnTriggerExit(Behaviour& /*otherCollider*/) {}
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const { return live_; }
    // A behaviour with nothing to do for a while leaves the update (or fixed update) pass and
    // costs nothing there, staying enabled, until it asks back in; back in, it runs after those
    // already there.  Only its own pass changes: its other hooks are called as before.
    void SetUpdating(bool on);
    void SetFixedUpdating(bool on);
    bool updating() const { return !updateHeld_; }
    bool fixedUpdating() const { return !fixedUpdateHeld_; }

    template <typename T>
    T* GetComponent() const;

    // Delayed calls of this component's own operations, in game time.
    void Invoke(std::string_view operation, float delay);
    void InvokeRepeating(std::string_view operation, float delay, float period);
    void CancelInvoke();
    void CancelInvoke(std::string_view operation);
    bool IsInvoking(std::string_view operation) const;

    // Starts a timed sequence owned by this component's object.
    void StartCoroutine(Task task);
    void StopAllCoroutines();

    LifeBlock* Life() const { return life_; }
    std::uint64_t id() const { return id_; }

private:
    friend class Engine;
    friend class GameObject;
    friend class HookList;

    GameObject* owner_ = nullptr;
    LifeBlock* life_;
    std::uint64_t id_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;     // enabled and its object active in the hierarchy
    bool pendingStart_ = false;
    bool updateHeld_ = false;
    bool fixedUpdateHeld_ = false;
    int hookSlots_[3] = {-1, -1, -1};
};

}  // namespace sb

#include "platform/engine/GameObject.h"

template <typename T>
T* sb::Behaviour::GetComponent() const {
    return owner_->GetComponent<T>();
}
