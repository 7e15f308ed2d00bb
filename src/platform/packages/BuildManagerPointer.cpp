/*
 * Turns the mouse into pointer events for objects in the level. Each Update casts a ray from the
 * main camera through the pointer, compares the object hit with the remembered one, and sends
 * exit, enter and press hooks to its components. Disabling the component ends the hover with an
 * exit.
 */
#include "platform/packages/BuildManagerPointer.h"

#include "platform/engine/Input.h"
#include "platform/packages/BuildManagerCamera.h"
#include "platform/physics/PhysicsQueries.h"

namespace sb {

void BuildPointer::Bind(TypeBuilder<BuildPointer>& t) {
    t.SB_FIELD(maxDistance)
        .Property(
            "hovered", [](BuildPointer& p) { return p.Hovered(); }, [](BuildPointer&, const Value&) { return false; });
}

SB_REGISTER(BuildPointer)

namespace {

// By index: a handler may add objects, but the touched object keeps its components.
template <typename Hook>
void Notify(GameObject& object, Hook hook) {
    const auto& components = object.Components();
    for (size_t i = 0; i < components.size(); ++i)
        if (components[i]->isActiveAndEnabled()) hook(*components[i]);
}

PointerEventData PointerEvent() {
    PointerEventData event;
    event.position = Input::MousePosition();
    return event;
}

}  // namespace

GameObject* BuildPointer::ObjectUnderPointer() const {
    BuildCamera::Ray ray;
    // With no main camera, as with no hit within `maxDistance`, the result is null, which Update
    // treats as the pointer having left.
    if (!BuildCamera::ScreenPointToRay(Input::MousePosition(), ray)) return nullptr;
    RaycastHit hit;
    if (!Physics::Raycast(ray.origin, ray.direction, hit, maxDistance)) return nullptr;
    return hit.gameObject();
}

void BuildPointer::Update() {
    GameObject* under = ObjectUnderPointer();
    const PointerEventData event = PointerEvent();
    // Moving straight from one object to another sends the exit first, then the enter, both in the
    // same frame.
    if (under != hovered_.Get()) {
        if (GameObject* left = hovered_.Get()) Notify(*left, [&](Behaviour& b) { b.OnPointerExit(event); });
        hovered_ = under;
        if (under) Notify(*under, [&](Behaviour& b) { b.OnPointerEnter(event); });
    }
    // Read from `hovered_` after the enter hooks, so an object reached and clicked in one frame
    // gets its enter before its press.
    if (GameObject* pressed = hovered_.Get(); pressed && Input::GetMouseButtonDown(0))
        Notify(*pressed, [&](Behaviour& b) { b.OnPointerDown(event); });
}

void BuildPointer::OnDisable() {
    if (GameObject* left = hovered_.Get()) {
        const PointerEventData event = PointerEvent();
        Notify(*left, [&](Behaviour& b) { b.OnPointerExit(event); });
    }
    // Forgetting the object makes the next Update after enabling send a new enter, even if the
    // pointer has not moved.
    hovered_ = nullptr;
}

}  // namespace sb
