// The physics components through the engine: bodies and colliders on
// objects, their contact and trigger hooks, and queries.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Binding.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsQueries.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace sb {

// Records what a behaviour is told, so tests can compare it with an expected list. Enters, exits
// and hits share one list in order of arrival; stays are only counted, since their number depends
// on how many steps ran. Counts go by object name, so two visitors with the same name would share
// one.
class ContactLog : public Behaviour {
    SB_TYPE(ContactLog, Behaviour)
public:
    std::vector<std::string> events;
    std::map<std::string, int> stays;
    void OnCollisionEnter(const Collision& c) override {
        // Both names are kept because they differ for a compound body: the object is the one
        // carrying the body, the collider may sit on a child.
        events.push_back("hit " + c.gameObject->name() + " via " + c.collider->name());
    }
    void OnTriggerEnter(Behaviour& other) override { events.push_back("enter " + other.name()); }
    void OnTriggerStay(Behaviour& other) override { ++stays[other.name()]; }
    void OnTriggerExit(Behaviour& other) override { events.push_back("exit " + other.name()); }
};
SB_REGISTER(ContactLog)

// Hears a trigger's comings and goings but not its every step.
class DoorLog : public Behaviour {
    SB_TYPE(DoorLog, Behaviour)
public:
    std::vector<std::string> events;
    void OnTriggerEnter(Behaviour& other) override { events.push_back("enter " + other.name()); }
    void OnTriggerExit(Behaviour& other) override { events.push_back("exit " + other.name()); }
};
SB_REGISTER(DoorLog)

namespace {

// Runs the physics components inside the engine, with ground at height 0 under every test. Because
// that ground exists first, it also turns up in overlap results. Objects are made through Ball and
// Box, then Frames or RunSeconds lets the engine carry them into the physics world and report back
// through the hooks.
class PhysicsComponents : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Make("Ground").AddComponent<GroundCollider>();
    }
    // The position is the ball's centre, so one resting on the ground sits at a height equal to
    // its radius.
    static GameObject& Ball(const char* name, glm::vec3 at, float radius = 0.5f) {
        GameObject& o = Make(name);
        o.transform().SetPosition(at);
        o.AddComponent<SphereCollider>().radius = radius;
        o.AddComponent<Rigidbody>();
        return o;
    }
    // Has no Rigidbody, so it stands still in the world unless the test adds one. The size is the
    // full edge length: a box of size 1 at z = 5 has its near face at 4.5.
    static GameObject& Box(const char* name, glm::vec3 at, glm::vec3 size, bool trigger = false) {
        GameObject& o = Make(name);
        o.transform().SetPosition(at);
        BoxCollider& box = o.AddComponent<BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        return o;
    }
};

// Three seconds cover the 4.5 m fall and the settling. Checking speed as well as height tells a
// resting ball from one caught passing through.
TEST_F(PhysicsComponents, ABodyFallsAndRestsOnTheGround) {
    GameObject& ball = Ball("Ball", {0, 5, 0});
    RunSeconds(3);
    EXPECT_NEAR(ball.transform().Position().y, 0.5f, 0.05f);
    EXPECT_NEAR(glm::length(ball.GetComponent<Rigidbody>()->velocity()), 0, 0.05f);
}

TEST_F(PhysicsComponents, ContactBeginsOncePerTouchAndAgainAfterSeparating) {
    GameObject& wall = Box("Wall", {0, 1, 5}, {4, 2, 1});
    ContactLog& log = wall.AddComponent<ContactLog>();
    GameObject& ball = Ball("Ball", {0, 1, 0});
    Rigidbody& body = *ball.GetComponent<Rigidbody>();
    // Without gravity the ball flies level at the wall. Its front starts at z = 0.5 and the wall's
    // face is at 4.5, so 4 m at 6 m/s brings them together after about 0.67 s.
    body.SetUseGravity(false);
    body.SetVelocity({0, 0, 6});
    RunSeconds(1.5f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"hit Ball via Ball"}));
    // Putting the ball back at the start parts the pair, so the second flight must count as a new
    // touch. While they stayed together, more steps added no event.
    ball.transform().SetPosition({0, 1, 0});
    body.SetVelocity({0, 0, 6});
    RunSeconds(1.5f);
    EXPECT_EQ(log.events.size(), 2u);
}

TEST_F(PhysicsComponents, ACompoundBodyIsTouchedAsOneObject) {
    GameObject& truck = Make("Truck");
    truck.transform().SetPosition({0, 1, 0});
    truck.AddComponent<Rigidbody>().SetUseGravity(false);
    // The cab has a collider but no Rigidbody of its own, so it belongs to the truck's body. It
    // reaches z = 1.5 and the post begins at 3.5, a gap closed in 0.4 s at 5 m/s.
    GameObject& cab = Engine::Get().CreateObject("Cab", &truck.transform());
    cab.transform().SetLocalPosition({0, 0, 1});
    cab.AddComponent<BoxCollider>();
    ContactLog& cabLog = cab.AddComponent<ContactLog>();
    ContactLog& truckLog = truck.AddComponent<ContactLog>();
    GameObject& post = Box("Post", {0, 1, 4}, {1, 2, 1});
    ContactLog& postLog = post.AddComponent<ContactLog>();
    truck.GetComponent<Rigidbody>()->SetVelocity({0, 0, 5});
    RunSeconds(1);
    // The post is told the truck (the body's object) through the cab's collider;
    // the cab's and the truck's behaviours both hear of the post.
    EXPECT_EQ(postLog.events, (std::vector<std::string>{"hit Truck via Cab"}));
    EXPECT_EQ(cabLog.events, (std::vector<std::string>{"hit Post via Post"}));
    EXPECT_EQ(truckLog.events, (std::vector<std::string>{"hit Post via Post"}));
}

TEST_F(PhysicsComponents, TriggersReportEnterStayAndExit) {
    GameObject& zone = Box("Zone", {0, 1, 0}, {4, 2, 4}, true);
    ContactLog& log = zone.AddComponent<ContactLog>();
    GameObject& a = Box("A", {10, 1, 0}, {1, 1, 1});
    GameObject& b = Box("B", {12, 1, 0}, {1, 1, 1});
    a.AddComponent<Rigidbody>().isKinematic = true;
    b.AddComponent<Rigidbody>().isKinematic = true;
    // Lets both boxes enter the world outside the zone, which ends at x = 2, so that the later
    // moves are what cause the enter events.
    Frames(2);
    a.transform().SetPosition({0, 1, 0});
    b.transform().SetPosition({1, 1, 1});
    Frames(3);
    a.transform().SetPosition({10, 1, 0});
    Frames(3);
    EXPECT_EQ(log.events, (std::vector<std::string>{"enter A", "enter B", "exit A"}));
    // Stay comes every physics step while inside; B stayed on after A left.
    EXPECT_GE(log.stays["A"], 1);
    // Both entered together, so the extra stays come from the frames after A was moved out.
    EXPECT_GT(log.stays["B"], log.stays["A"]);
    log.events.clear();
    // Destroying a collider inside a trigger must end the visit just as driving out does.
    Destroy(&b);
    Frames(3);
    EXPECT_EQ(log.events, (std::vector<std::string>{"exit B"}));
}

// One body in a row of triggers goes: each trigger hears it leave once, and
// what else is inside them stays.
TEST_F(PhysicsComponents, ADestroyedColliderLeavesEveryTriggerItWasIn) {
    std::vector<ContactLog*> logs;
    for (int i = 0; i < 20; ++i) {
        GameObject& zone = Box("Zone", {static_cast<float>(i), 1, 0}, {4, 2, 4}, true);
        logs.push_back(&zone.AddComponent<ContactLog>());
    }
    GameObject& a = Box("A", {10, 1, 0}, {1, 1, 1});
    // Shares its x with A and also lies within the zones' depth, so the middle triggers hold two
    // visitors and must drop just one.
    GameObject& b = Box("B", {10, 1, 1}, {1, 1, 1});
    a.AddComponent<Rigidbody>().isKinematic = true;
    b.AddComponent<Rigidbody>().isKinematic = true;
    Frames(2);
    // Forgets the enter events, leaving the lists to show what the destruction alone brings about.
    for (ContactLog* log : logs) log->events.clear();
    Destroy(&a);
    Frames(3);
    for (int i = 0; i < 20; ++i) {
        // Half a zone is 2 m and half of A is 0.5 m. Zones stand 1 m apart with A at 10, so 8 to
        // 12 overlap it, while 7 and 13 are 3 m away and must hear nothing.
        const bool reached = i >= 8 && i <= 12;  // within 2.5 m of A
        EXPECT_EQ(logs[static_cast<size_t>(i)]->events, reached ? std::vector<std::string>{"exit A"} : std::vector<std::string>{})
            << "zone " << i;
    }
    // Taken after A has gone, so the growth checked below proves that B's visit survived the
    // removal.
    const int staysOfB = logs[10]->stays["B"];
    Frames(3);
    EXPECT_GT(logs[10]->stays["B"], staysOfB);
}

// Stays go to whoever listens for them, on either side, and a trigger that
// only listens for comings and goings still hears those.
TEST_F(PhysicsComponents, StaysReachTheirListenersOnEitherSide) {
    GameObject& zone = Box("Zone", {0, 1, 0}, {4, 2, 4}, true);
    // The trigger's own behaviour has no stay hook, while the visitor's has one. The visitor must
    // get its stays although nobody on the trigger's side asks for them.
    DoorLog& door = zone.AddComponent<DoorLog>();
    GameObject& a = Box("A", {0, 1, 0}, {1, 1, 1});
    a.AddComponent<Rigidbody>().isKinematic = true;
    ContactLog& visitor = a.AddComponent<ContactLog>();
    Frames(5);
    EXPECT_GE(visitor.stays["Zone"], 3);
    a.transform().SetPosition({10, 1, 0});
    Frames(3);
    EXPECT_EQ(door.events, (std::vector<std::string>{"enter A", "exit A"}));
    EXPECT_EQ(visitor.events, (std::vector<std::string>{"enter Zone", "exit Zone"}));
}

TEST_F(PhysicsComponents, ADeactivatedColliderLeavesTheTriggerAndComesBack) {
    GameObject& zone = Box("Zone", {0, 1, 0}, {4, 2, 4}, true);
    ContactLog& log = zone.AddComponent<ContactLog>();
    GameObject& a = Box("A", {0, 1, 0}, {1, 1, 1});
    a.AddComponent<Rigidbody>().isKinematic = true;
    Frames(2);
    // The box never moves: switching the object off must end the visit, and switching it on must
    // start a new one with its own enter event.
    a.SetActive(false);
    Frames(2);
    a.SetActive(true);
    Frames(2);
    EXPECT_EQ(log.events, (std::vector<std::string>{"enter A", "exit A", "enter A"}));
}

// A body out of the world while it moves: the trigger it was in hears it leave, rays miss it
// and its own riding trigger sees nothing; back, it is where its object went meanwhile.
TEST_F(PhysicsComponents, ABodyThatStopsDetectingCollisionsLeavesTheWorldAndComesBackWhereItWent) {
    GameObject& zone = Box("Zone", {0, 1, 0}, {4, 2, 4}, true);
    ContactLog& zoneLog = zone.AddComponent<ContactLog>();
    Box("Post", {0, 1, 20}, {1, 1, 1});
    GameObject& car = Box("Car", {0, 1, 0}, {1, 1, 1});
    Rigidbody& body = car.AddComponent<Rigidbody>();
    body.isKinematic = true;
    GameObject& nose = Engine::Get().CreateObject("Nose", &car.transform());
    // The nose spans z = 2.5 to 3.5 and the zone ends at 2, so the nose hears nothing at the start
    // and its log is still empty when the post is reached.
    nose.transform().SetLocalPosition({0, 0, 3});
    nose.AddComponent<BoxCollider>().isTrigger = true;
    ContactLog& noseLog = nose.AddComponent<ContactLog>();
    Frames(2);
    body.SetDetectCollisions(false);
    Frames(2);
    EXPECT_EQ(zoneLog.events, (std::vector<std::string>{"enter Car", "exit Car"}));
    car.transform().SetPosition({0, 1, 16});  // its nose on the post, unseen
    Frames(2);
    RaycastHit hit;
    // The ray starts at z = 10 and would meet the car at 15.5 if it were in the world. Hitting the
    // post at 19.5 shows that the car is out.
    ASSERT_TRUE(Physics::Raycast({0, 1, 10}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.gameObject()->name(), "Post");
    EXPECT_TRUE(noseLog.events.empty());
    body.SetDetectCollisions(true);
    Frames(2);
    // The nose, now centred on z = 19, reaches the post's face at 19.5. It enters on coming back,
    // without any further move.
    EXPECT_EQ(noseLog.events, (std::vector<std::string>{"enter Post"}));
    ASSERT_TRUE(Physics::Raycast({0, 1, 10}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.gameObject()->name(), "Car");
    // Still the first enter and exit: the car returned at its new place, not for a moment at the
    // old one inside the zone.
    EXPECT_EQ(zoneLog.events.size(), 2u);
}

// Switched off before its object first enters the world, or while its component is disabled.
TEST_F(PhysicsComponents, ABodyKeepsOutOfTheWorldUntilItDetectsCollisionsAgain) {
    GameObject& car = Box("Car", {0, 1, 10}, {1, 1, 1});
    Rigidbody& body = car.AddComponent<Rigidbody>();
    body.isKinematic = true;
    // Set before the first frame, so the body must never enter the world, not even for one step.
    body.SetDetectCollisions(false);
    Frames(1);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 100));
    body.SetEnabled(false);
    // Enabling the component again must not undo the detection setting.
    body.SetEnabled(true);
    Frames(1);
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 100));
    body.SetEnabled(false);
    // The other way round: detection is on but the component is off, and the car stays out. Both
    // have to be on before the last ray finds it.
    body.SetDetectCollisions(true);
    Frames(1);
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 100));
    body.SetEnabled(true);
    Frames(1);
    EXPECT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 100));
}

TEST_F(PhysicsComponents, RayCastsFindTheNearestColliderAndItsOwnObject) {
    GameObject& truck = Make("Truck");
    truck.transform().SetPosition({0, 1, 10});
    truck.AddComponent<Rigidbody>().isKinematic = true;
    GameObject& cab = Engine::Get().CreateObject("Cab", &truck.transform());
    // The cab sits at the truck's origin, so its near face is at 10 - 0.5 = 9.5. The hit names the
    // cab as the object but the parent's Rigidbody as the body.
    cab.AddComponent<BoxCollider>();
    Box("Far", {0, 1, 20}, {1, 1, 1});
    Box("Glass", {0, 1, 5}, {1, 1, 1}, true);  // triggers are not hit
    Frames(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.gameObject()->name(), "Cab");
    EXPECT_EQ(hit.rigidbody, truck.GetComponent<Rigidbody>());
    EXPECT_NEAR(hit.distance, 9.5f, 0.01f);
    EXPECT_NEAR(hit.normal.z, -1, 0.01f);
    // Half a metre short of the cab's face, so the reach limit alone makes this miss.
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 9));
    Destroy(&truck);
    // The destroyed truck takes its child's collider along, and after this frame the ray goes on
    // to the box behind.
    Frames(1);
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.gameObject()->name(), "Far");
}

TEST_F(PhysicsComponents, OverlapFindsCollidersTouchingTheSphereInCreationOrder) {
    Box("Inside", {1, 1, 0}, {1, 1, 1});
    Box("Touching", {3.5f, 1, 0}, {1, 1, 1});  // near face exactly at the radius
    Box("Outside", {5, 1, 0}, {1, 1, 1});
    Frames(1);
    std::vector<Collider*> found;
    Physics::OverlapSphere({0, 1, 0}, 3, found);
    std::vector<std::string> names;
    for (Collider* c : found) names.push_back(c->name());
    // The ground is in the list because the sphere is centred 1 m above it with radius 3. The
    // outside box begins at 4.5 and is left out.
    EXPECT_EQ(names, (std::vector<std::string>{"Ground", "Inside", "Touching"}));
}

TEST_F(PhysicsComponents, StaticCollidersFollowTheirTransform) {
    GameObject& door = Box("Door", {0, 1, 10}, {2, 2, 1});
    Frames(1);
    // This box has no Rigidbody, yet its collider must follow: the near face moves from 9.5 to
    // 3.5.
    door.transform().SetPosition({0, 1, 4});
    Frames(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 100));
    EXPECT_NEAR(hit.distance, 3.5f, 0.01f);
}

TEST_F(PhysicsComponents, FreezeAllHoldsABodyAndClearingLetsItFall) {
    GameObject& ball = Ball("Ball", {0, 5, 0});
    Rigidbody& body = *ball.GetComponent<Rigidbody>();
    body.SetConstraints(RigidbodyConstraints::FreezeAll);
    // Pushes sideways while gravity pulls down; the frozen body must yield to neither.
    body.AddForce({0, 0, 50}, ForceMode::Impulse);
    RunSeconds(1);
    EXPECT_NEAR(ball.transform().Position().y, 5, 0.01f);
    EXPECT_NEAR(ball.transform().Position().z, 0, 0.01f);
    // Replaces the earlier constraints instead of adding to them, which frees the position. A
    // second of falling from 5 m takes the ball below 1 m.
    body.SetConstraints(RigidbodyConstraints::FreezeRotation);
    RunSeconds(1);
    EXPECT_LT(ball.transform().Position().y, 1);
}

// The blast reaches 8 m, so the ball at 2 m is thrown and the one at 20 m must not stir. The near
// ball's centre is level with the blast, so a push straight away from it would not lift it; the
// rise comes from the last argument.
TEST_F(PhysicsComponents, AnExplosionThrowsNearBodiesAwayAndUp) {
    GameObject& nearBall = Ball("Near", {2, 0.5f, 0});
    GameObject& farBall = Ball("Far", {20, 0.5f, 0});
    Frames(5);
    nearBall.GetComponent<Rigidbody>()->AddExplosionForce(10, {0, 0.5f, 0}, 8, 1);
    farBall.GetComponent<Rigidbody>()->AddExplosionForce(10, {0, 0.5f, 0}, 8, 1);
    Frames(10);
    EXPECT_GT(nearBall.transform().Position().x, 2.1f);
    EXPECT_GT(nearBall.transform().Position().y, 0.6f);
    EXPECT_NEAR(farBall.transform().Position().x, 20, 0.01f);
}

}  // namespace
}  // namespace sb

namespace sb {
namespace {

TEST_F(PhysicsComponents, AStaticColliderFollowsAParentThatMoves) {
    GameObject& gate = Make("Gate");
    gate.transform().SetPosition({0, 1, 10});
    GameObject& bar = Engine::Get().CreateObject("Bar", &gate.transform());
    bar.AddComponent<BoxCollider>().size = {4, 2, 1};
    Frames(1);
    gate.transform().SetPosition({0, 1, 5});  // and asked at once, before any step
    RaycastHit hit;
    // No frame runs between the move and the ray, so the query itself has to take account of the
    // parent's new position. The bar's face is then at 5 - 0.5 = 4.5.
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.gameObject()->name(), "Bar");
    EXPECT_NEAR(hit.distance, 4.5f, 0.01f);
}

}  // namespace
}  // namespace sb
