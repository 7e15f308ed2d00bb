// Traffic paths and driving: which objects make up a path and in what order,
// how a car drives its points round and round, and how a route from level
// data lays out its points and cars.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "support/EngineFixture.h"
#include "support/TrafficPaths.h"
#include "world/EditorPathCreate.h"
#include "world/MoveOnEditorPath.h"
#include "world/TrafficRoute.h"

namespace sb {
namespace {

class TrafficPath : public testing::EngineTest {
protected:
    EditorPathCreate& Path(const std::vector<glm::vec3>& points) { return testing::MakeTrafficPath(points); }
    // The path may be null; one test relies on that. Path and speed are set before any frame runs,
    // so the first step already uses them.
    static MoveOnEditorPath& Car(EditorPathCreate* path, glm::vec3 at, float speed) {
        GameObject& o = Make("Car");
        o.transform().SetPosition(at);
        MoveOnEditorPath& car = o.AddComponent<MoveOnEditorPath>();
        car.pathToFollow = path;
        car.speed = speed;
        return car;
    }
    // Frames one physics step long each.
    static void Steps(int n) { Frames(n, Time::kFixedDeltaTime); }
};

// B is switched off, which also drops B1 below it although B1 itself was never switched off. A1
// comes before C because each child's own children are taken before its next sibling. Without a
// fresh start the second pass would leave six names instead of three.
TEST_F(TrafficPath, CollectsTheActiveObjectsBelowItDepthFirstLeavingItselfOut) {
    GameObject& path = Make("Path");
    auto child = [&](const char* name, GameObject& parent) -> GameObject& {
        GameObject& o = Make(name);
        o.transform().SetParent(&parent.transform());
        return o;
    };
    GameObject& a = child("A", path);
    child("A1", a);
    GameObject& b = child("B", path);
    child("B1", b);
    b.SetActive(false);
    child("C", path);
    EditorPathCreate& collect = path.AddComponent<EditorPathCreate>();
    collect.CollectPoints();
    collect.CollectPoints();  // a second pass starts the list afresh
    std::vector<std::string> names;
    for (const auto& p : collect.path_objs) names.push_back(p->name());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "A1", "C"}));
}

struct DriveCase {
    const char* what;
    std::vector<glm::vec3> points;
    glm::vec3 start;
    float speed;
    int steps;
    glm::vec3 expected;
};

// GoogleTest finds this by its name and signature, and shows the case's name in its output instead
// of the struct's raw bytes.
void PrintTo(const DriveCase& c, std::ostream* os) { *os << c.what; }

class TrafficDrive : public TrafficPath, public ::testing::WithParamInterface<DriveCase> {};

TEST_P(TrafficDrive, EndsUpWhereItsPathTakesIt) {
    const DriveCase& c = GetParam();
    MoveOnEditorPath& car = Car(&Path(c.points), c.start, c.speed);
    Steps(c.steps);
    const glm::vec3 at = car.transform().Position();
    EXPECT_NEAR(glm::distance(at, c.expected), 0, 1e-3f) << at.x << "," << at.y << "," << at.z;
}

// Worked through at 0.02 s a step: at speed 10 the first car needs 25 steps for its 5 m and spends
// the other 75 staying there. The second covers 50 * 0.1 = 5 m of the 10 m to its first point. The
// last could go 2 m in its single step but must stop at 1.5. The case names become test names, so
// they have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Paths, TrafficDrive,
    ::testing::Values(
        DriveCase{"OnePointIsDrivenToAndStayedOn", {{0, 0, 0}}, {5, 0, 0}, 10, 100, {0, 0, 0}},
        DriveCase{"FarFromItsStartPointItDrivesStraightThereFirst", {{0, 0, 0}, {10, 0, 0}}, {0, 0, -10}, 5, 50,
                  {0, 0, -5}},
        DriveCase{"AtSpeedZeroItStaysPut", {{10, 0, 0}}, {0, 0, 0}, 0, 50, {0, 0, 0}},
        DriveCase{"NeverOvershootsAPoint", {{0, 0, 1.5f}, {0, 0, 1.5f}}, {0, 0, 0}, 100, 1, {0, 0, 1.5f}}),
    [](const auto& info) { return std::string(info.param.what); });

// The x of the forward direction is the sine of the angle turned away from +z, so the first step
// may turn the car by roughly 3 to 30 degrees: neither nothing nor a snap. Speed 0 shows that
// turning doesn't depend on moving.
TEST_F(TrafficPath, TurnsTowardsItsPointEvenStandingStill) {
    MoveOnEditorPath& car = Car(&Path({{10, 0, 0}}), {0, 0, 0}, 0);
    Steps(1);
    const float firstTurn = car.transform().Forward().x;
    EXPECT_GT(firstTurn, 0.05f);
    EXPECT_LT(firstTurn, 0.5f);
    Steps(60);
    EXPECT_NEAR(car.transform().Forward().x, 1, 1e-3f);
}

// Each leg is 10 m, one second at this speed, so six seconds bring six changes of point. Looking
// after every frame catches each change, and the fourth one shows the wrap from 3 back to 0.
TEST_F(TrafficPath, GoesRoundThePointsInOrderForEver) {
    MoveOnEditorPath& car = Car(&Path({{0, 0, 10}, {10, 0, 10}, {10, 0, 0}, {0, 0, 0}}), {0, 0, 0}, 10);
    std::vector<int> visited{car.CurretWayPointID};
    for (int i = 0; i < 6 * 60; ++i) {
        Frames(1);
        if (car.CurretWayPointID != visited.back()) visited.push_back(car.CurretWayPointID);
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3, 0, 1, 2}));
}

// A point counts as reached from a little way off: the car moves just 0.02 m a step, yet its index
// advances each time with the next point still up to about half a metre ahead. Several points can
// therefore be in reach at once, and the index must still go up by one a step, wrapping from 2 to
// 0.
TEST_F(TrafficPath, PassesAtMostOnePointAStep) {
    MoveOnEditorPath& car = Car(&Path({{0, 0, 0.2f}, {0, 0, 0.4f}, {0, 0, 0.6f}}), {0, 0, 0}, 1);
    car.CurretWayPointID = 0;
    Steps(1);
    EXPECT_EQ(car.CurretWayPointID, 1);
    Steps(1);
    EXPECT_EQ(car.CurretWayPointID, 2);
    Steps(1);
    EXPECT_EQ(car.CurretWayPointID, 0);
}

// Too high and negative are both tried. Ten steps at 5 m/s make 1 m, all of it along z if the car
// heads for point 0; heading for point 1 instead would give only about 0.7.
TEST_F(TrafficPath, APointIndexThePathDoesNotHaveStartsTheRoundAgain) {
    for (int wrong : {7, -1}) {
        MoveOnEditorPath& car = Car(&Path({{0, 0, 10}, {10, 0, 10}}), {0, 0, 0}, 5);
        car.CurretWayPointID = wrong;
        Steps(10);
        EXPECT_NEAR(car.transform().Position().z, 1, 1e-3f) << wrong;
        EXPECT_EQ(car.CurretWayPointID, 0) << wrong;
    }
}

// Both a null path and a path with an empty list have to be survived; 20 steps would otherwise
// carry a car 2 m.
TEST_F(TrafficPath, ACarWithoutAPathOrPointsStaysWhereItIs) {
    MoveOnEditorPath& lost = Car(nullptr, {1, 0, 1}, 5);
    MoveOnEditorPath& empty = Car(&Path({}), {2, 0, 2}, 5);
    Steps(20);
    EXPECT_EQ(lost.transform().Position(), glm::vec3(1, 0, 1));
    EXPECT_EQ(empty.transform().Position(), glm::vec3(2, 0, 2));
}

// Routes from level data.
class TrafficRouteLayout : public testing::EngineTest {
protected:
    // The object is switched off before the route is added, so points, car count and speed are all
    // filled in by the time a test switches it on. The points are relative to the object, which
    // stands at x = 100 to make that visible.
    TrafficRoute& Route(int cars) {
        GameObject& district = Make("District");
        GameObject& o = Make("Ring");
        o.transform().SetParent(&district.transform());
        o.transform().SetPosition({100, 0, 0});
        o.SetActive(false);  // laid out when it wakes, as a level's content does
        o.AddComponent<EditorPathCreate>();
        TrafficRoute& route = o.AddComponent<TrafficRoute>();
        route.points = {{0, 0, 0}, {0, 0, 20}, {10, 0, 20}, {10, 0, 0}};
        route.cars = cars;
        route.cruisingSpeed = 7;
        route.car = {"TrafficCar"};
        return route;
    }
    // Cars are named after the route's object and counted from 1.
    static MoveOnEditorPath& CarNamed(const char* name) {
        GameObject* o = Engine::Get().Find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o->GetComponent<MoveOnEditorPath>();
    }
};

TEST_F(TrafficRouteLayout, PutsItsPointsUnderThePathAndSpreadsItsCarsAlongIt) {
    TrafficRoute& route = Route(2);
    // Waking lays everything out at once; the checks below run without a frame in between.
    route.gameObject().SetActive(true);
    const EditorPathCreate& path = *route.GetComponent<EditorPathCreate>();
    ASSERT_EQ(path.path_objs.size(), 4u);
    EXPECT_EQ(path.path_objs[2]->transform().Position(), glm::vec3(110, 0, 20));
    // The round is 20 + 10 + 20 + 10 = 60 m, so two evenly spread cars stand 30 m apart: the first
    // on point 0, the second on point 2. Each aims for the point after its own, hence 1 and 3, and
    // already faces it.
    MoveOnEditorPath& first = CarNamed("Ring Car 1");
    MoveOnEditorPath& second = CarNamed("Ring Car 2");
    EXPECT_EQ(first.transform().Position(), glm::vec3(100, 0, 0));
    EXPECT_EQ(first.CurretWayPointID, 1);
    EXPECT_NEAR(first.transform().Forward().z, 1, 1e-4f);
    EXPECT_EQ(second.transform().Position(), glm::vec3(110, 0, 20));
    EXPECT_EQ(second.CurretWayPointID, 3);
    EXPECT_EQ(second.pathToFollow.Get(), &path);
    EXPECT_FLOAT_EQ(second.speed, 7);
    EXPECT_EQ(first.transform().Parent(), route.transform().Parent());  // they go with the level's content
}

TEST_F(TrafficRouteLayout, ItsCarsDriveTheRoute) {
    TrafficRoute& route = Route(1);
    route.gameObject().SetActive(true);
    Frames(60);
    // One second at speed 7, still on the first 20 m side. The tolerance leaves room for one
    // physics step of 0.14 m, as frames and steps don't line up here.
    EXPECT_NEAR(CarNamed("Ring Car 1").transform().Position().z, 7, 0.2f);
}

}  // namespace
}  // namespace sb
