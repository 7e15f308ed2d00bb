// A small physics world for tests: a few helpers to place grounds, boxes and
// balls, and to run steps while keeping the events they produce.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace sb::physics::testing {

// Seconds per step, so 50 steps make one simulated second. Tests derive distances from it: 6 m/s
// is 0.12 m a step.
constexpr float kStep = 0.02f;

inline Pose At(const glm::vec3& position) { return {position, glm::quat(1, 0, 0, 0)}; }

// The size is the full edge length, so the default box reaches half a metre from its centre.
inline Shape BoxShape(const glm::vec3& size = glm::vec3(1)) {
    Shape s;
    s.kind = Shape::Box;
    s.size = size;
    return s;
}

inline Shape BallShape(float radius = 0.5f) {
    Shape s;
    s.kind = Shape::Sphere;
    s.radius = radius;
    return s;
}

inline Shape CapsuleShape(float radius, float height) {
    Shape s;
    s.kind = Shape::Capsule;
    s.radius = radius;
    s.height = height;
    return s;
}

inline Shape GroundShape() {
    Shape s;
    s.kind = Shape::Ground;
    return s;
}

// Gives each test a fresh world and keeps events for the whole test, not just for the last step. A
// test that wants only later events has to clear the lists itself.
class PhysicsTest : public ::testing::Test {
protected:
    ColliderId Ground(float height = 0) { return world.CreateCollider(GroundShape(), false, 0, At({0, height, 0})); }

    ColliderId Static(const Shape& shape, const glm::vec3& position, int layer = 0, bool trigger = false) {
        return world.CreateCollider(shape, trigger, layer, At(position));
    }

    // A body with one collider; its id and the collider's.
    struct Thing {
        BodyId body;
        ColliderId collider;
    };
    // Body and collider are created at the same pose, so the shape is centred on the body.
    Thing Dynamic(const Shape& shape, const glm::vec3& position, float mass = 1, bool gravity = true) {
        const BodyId body = world.CreateBody(mass, false, gravity, At(position));
        return {body, world.CreateCollider(shape, false, 0, At(position), body)};
    }
    Thing Kinematic(const Shape& shape, const glm::vec3& position, bool trigger = false) {
        const BodyId body = world.CreateBody(1, true, false, At(position));
        return {body, world.CreateCollider(shape, trigger, 0, At(position), body)};
    }

    // Runs steps, keeping every event they report, in order.
    void Run(int steps) {
        for (int i = 0; i < steps; ++i) {
            world.Step(kStep);
            // Copied after every step, so that events from earlier steps are still there when a
            // longer run ends.
            contacts.insert(contacts.end(), world.Contacts().begin(), world.Contacts().end());
            triggers.insert(triggers.end(), world.Triggers().begin(), world.Triggers().end());
        }
    }
    // Adding a half rounds to the nearest step: 0.2 s gives 10 steps even if the float division
    // lands just under 10.
    void RunSeconds(float seconds) { Run(static_cast<int>(seconds / kStep + 0.5f)); }

    int ContactsBetween(ColliderId x, ColliderId y) const {
        int n = 0;
        // The world may report a pair either way round. This counts beginnings of contact, not the
        // steps it lasted.
        for (const ContactBegin& c : contacts) n += (c.a == x && c.b == y) || (c.a == y && c.b == x);
        return n;
    }

    PhysicsWorld world;
    std::vector<ContactBegin> contacts;
    std::vector<TriggerEvent> triggers;
};

}  // namespace sb::physics::testing
