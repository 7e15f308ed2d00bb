/*
 * Checks the transform maths (headings, parent space, translation and looking at a point) and the
 * notices sent when a watched transform moves. In the maths tests the expected vectors are worked
 * out by hand and compared within a tolerance. In the watch tests a static listener appends object
 * names to a global list, and a watched transform is reported at most once per epoch unless a new
 * epoch begins. The listener is shared by the whole engine, so these tests put the previous one
 * back at the end.
 */
#include <glm/gtc/epsilon.hpp>
#include <vector>

#include "support/EngineFixture.h"

namespace sb {
namespace {

using Transforms = testing::EngineTest;

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    // Compares each component within 1e-4, as rotations leave small rounding errors; on failure
    // both vectors are printed.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
        << actual.x << "," << actual.y << "," << actual.z << " vs " << expected.x << "," << expected.y << ","
        << expected.z;
}

TEST_F(Transforms, AxesFollowTheHeading) {
    struct Case {
        glm::vec3 euler;
        glm::vec3 forward, right, up;
    };
    // Forward is +Z at rest. A turn of 90 degrees about Y swings it to +X and right to -Z; a pitch
    // of 90 about X points it straight down.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 180, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
        {{90, 0, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},  // pitched down
    };
    GameObject& o = Make("o");
    for (const Case& c : cases) {
        o.transform().SetEulerAngles(c.euler);
        ExpectNear(o.transform().Forward(), c.forward);
        ExpectNear(o.transform().Right(), c.right);
        ExpectNear(o.transform().Up(), c.up);
        // The angles must also survive the round trip, including at a pitch of 90 degrees.
        ExpectNear(o.transform().EulerAngles(), c.euler);
    }
}

TEST_F(Transforms, ChildrenLiveInTheirParentsSpace) {
    GameObject& parent = Make("parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale(glm::vec3(2));
    GameObject& child = Engine::Get().CreateObject("child", &parent.transform());
    child.transform().SetLocalPosition({0, 0, 1});
    // The local (0, 0, 1) is doubled by the scale to (0, 0, 2), turned onto +X as (2, 0, 0), then
    // moved by the parent's 10 to x = 12.
    ExpectNear(child.transform().Position(), {12, 0, 0});
    ExpectNear(child.transform().Forward(), {1, 0, 0});
    child.transform().SetPosition({10, 4, 0});
    // The world offset from the parent is (0, 4, 0). A turn about Y leaves it alone, and dividing
    // by the scale of 2 gives 2.
    ExpectNear(child.transform().LocalPosition(), {0, 2, 0});
    ExpectNear(parent.transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});
    // Re-parenting keeps the world pose.
    child.transform().SetParent(nullptr);
    ExpectNear(child.transform().Position(), {10, 4, 0});
    // The child takes over the parent's scale of 2 so that its size in the world does not change.
    ExpectNear(child.transform().LossyScale(), glm::vec3(2));
}

TEST_F(Transforms, TranslateInOwnAxesOrTheWorldsAndLookAt) {
    GameObject& o = Make("o");
    o.transform().SetEulerAngles({0, 90, 0});
    // After the turn its own +Z is the world's +X, so it moves to x = 2.
    o.transform().Translate({0, 0, 2});
    ExpectNear(o.transform().Position(), {2, 0, 0});
    // Along the world's axes the same vector raises z instead.
    o.transform().Translate({0, 0, 2}, Space::World);
    ExpectNear(o.transform().Position(), {2, 0, 2});
    // The target has the same x and y and lies 10 units down the z axis, so forward becomes -Z.
    o.transform().LookAt({2, 0, -8});
    ExpectNear(o.transform().Forward(), {0, 0, -1});
}

std::vector<std::string> heard;
// A plain function, since the listener is set as &Hear and has no state of its own; it reports
// through the global list.
void Hear(Transform& t) { heard.push_back(t.gameObject().name()); }

TEST_F(Transforms, WatchersHearOncePerEpochWhenTheyOrAnAncestorMove) {
    heard.clear();
    const Transform::MoveListener previous = Transform::SetMoveListener(&Hear);
    GameObject& car = Make("car");
    GameObject& wheel = Engine::Get().CreateObject("wheel", &car.transform());
    GameObject& other = Make("other");
    wheel.transform().Watch();
    // Starts a new epoch, so whatever was reported during the set-up cannot silence the moves that
    // follow.
    Transform::NextMoveEpoch();
    car.transform().SetPosition({1, 0, 0});
    car.transform().SetPosition({2, 0, 0});
    other.transform().SetPosition({3, 0, 0});  // not watched
    // Two moves of the car in one epoch give one entry. The car itself is missing because only the
    // wheel is watched.
    EXPECT_EQ(heard, (std::vector<std::string>{"wheel"}));
    Transform::NextMoveEpoch();
    wheel.transform().SetParent(&other.transform());
    // Changing the parent can itself be reported, so the list is emptied before the real check.
    heard.clear();
    Transform::NextMoveEpoch();
    car.transform().SetPosition({5, 0, 0});
    EXPECT_TRUE(heard.empty());  // it left the car
    other.transform().SetPosition({6, 0, 0});
    // The watch belongs to the wheel, not to its old parent, and now answers to the new one.
    EXPECT_EQ(heard, (std::vector<std::string>{"wheel"}));
    wheel.transform().Unwatch();
    heard.clear();
    Transform::NextMoveEpoch();
    other.transform().SetPosition({7, 0, 0});
    EXPECT_TRUE(heard.empty());
    Transform::SetMoveListener(previous);
}

// A moved subtree is walked once an epoch; a transform that starts watching inside it after
// that walk, or is carried into it, must still hear the next move in the same epoch.
TEST_F(Transforms, AWatcherJoiningAnAlreadyWalkedSubtreeStillHearsItsNextMove) {
    heard.clear();
    const Transform::MoveListener previous = Transform::SetMoveListener(&Hear);
    GameObject& car = Make("car");
    GameObject& wheel = Engine::Get().CreateObject("wheel", &car.transform());
    GameObject& door = Engine::Get().CreateObject("door", &car.transform());
    GameObject& crate = Make("crate");
    GameObject& lid = Engine::Get().CreateObject("lid", &crate.transform());
    wheel.transform().Watch();
    Transform::NextMoveEpoch();
    car.transform().SetPosition({1, 0, 0});
    door.transform().Watch();  // after the car's subtree was walked this epoch
    car.transform().SetPosition({2, 0, 0});
    // The first move reported the wheel and the second only the door, so the late watcher is heard
    // without repeating the earlier one.
    EXPECT_EQ(heard, (std::vector<std::string>{"wheel", "door"}));
    heard.clear();
    lid.transform().Watch();
    crate.transform().SetParent(&door.transform());  // a watched part carried in
    // Drops whatever the re-parenting reported, leaving only the moves of the next epoch.
    heard.clear();
    Transform::NextMoveEpoch();
    car.transform().SetPosition({3, 0, 0});
    car.transform().SetPosition({4, 0, 0});
    // Two moves still give one entry each. The lid is reached through the crate and the door, two
    // levels further down.
    EXPECT_EQ(heard, (std::vector<std::string>{"wheel", "door", "lid"}));
    Transform::SetMoveListener(previous);
}

// A list apart from heard, so a notice sent on the wrong channel shows up in the wrong list.
std::vector<std::string> drawingHeard;
void HearForDrawing(Transform& t) { drawingHeard.push_back(t.gameObject().name()); }

// Physics and drawing watch the same transforms apart: each hears only what it watches, and
// a new epoch of one channel does not make the other hear a move twice.
TEST_F(Transforms, EachChannelHearsOnlyItsOwnWatchedTransforms) {
    using Channel = Transform::MoveChannel;
    heard.clear();
    drawingHeard.clear();
    // Each channel has its own listener, so both are saved here and put back at the end.
    const Transform::MoveListener physics = Transform::SetMoveListener(&Hear, Channel::Physics);
    const Transform::MoveListener drawing = Transform::SetMoveListener(&HearForDrawing, Channel::Drawing);
    GameObject& body = Make("body");
    GameObject& figure = Engine::Get().CreateObject("figure", &body.transform());
    body.transform().Watch(Channel::Physics);
    figure.transform().Watch(Channel::Drawing);
    body.transform().SetPosition({1, 0, 0});
    // Only the drawing channel starts again; the physics epoch in which body was already reported
    // goes on.
    Transform::NextMoveEpoch(Channel::Drawing);
    body.transform().SetPosition({2, 0, 0});
    EXPECT_EQ(heard, (std::vector<std::string>{"body"}));
    // The figure is heard for both moves because its epoch was renewed between them, while body is
    // heard once for the same two moves.
    EXPECT_EQ(drawingHeard, (std::vector<std::string>{"figure", "figure"}));
    figure.transform().Unwatch(Channel::Physics);  // never watched there: no change
    figure.transform().Unwatch(Channel::Drawing);
    drawingHeard.clear();
    // Without a new epoch the silence below could also come from the figure having been reported
    // already.
    Transform::NextMoveEpoch(Channel::Drawing);
    body.transform().SetPosition({3, 0, 0});
    EXPECT_TRUE(drawingHeard.empty());
    body.transform().Unwatch(Channel::Physics);
    Transform::SetMoveListener(physics, Channel::Physics);
    Transform::SetMoveListener(drawing, Channel::Drawing);
}

}  // namespace
}  // namespace sb
