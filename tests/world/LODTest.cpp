// A level-of-detail zone shows its group only while the gorilla is inside,
// through real trigger events and against other visitors.
#include "common/Tags.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"
#include "world/LOD.h"

namespace sb {
namespace {

// Drives an LOD trigger volume by moving tagged kinematic visitors in and out of it and reading
// whether its two detail objects are active. SetUp builds the zone and its group, Visitor adds a
// body, and Shown reads the group as one. Each move is followed by a few frames so that the
// trigger events can arrive.
class DetailZone : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject& volume = Make("Zone");
        auto& box = volume.AddComponent<BoxCollider>();
        // Around the origin this reaches 5 m out in x and z and 2 m up, so (0, 1, 0) is inside and
        // (30, 1, 0) well outside.
        box.size = {10, 4, 10};
        box.isTrigger = true;
        zone = &volume.AddComponent<LOD>();
        for (const char* name : {"Bench", "Lamp"}) {
            GameObject& detail = Make(name);
            details.emplace_back(&detail);
            zone->ObjectYouWantToShow.emplace_back(&detail);
        }
    }
    static GameObject& Visitor(const char* name, const char* tag, glm::vec3 at) {
        GameObject& o = Make(name);
        o.SetTag(tag);
        o.transform().SetPosition(at);
        o.AddComponent<CapsuleCollider>();
        // Kinematic, so a visitor stays where the test puts it and does not fall out of the zone.
        o.AddComponent<Rigidbody>().isKinematic = true;
        return o;
    }
    bool Shown() const {
        bool lamp = details[1]->activeSelf();
        EXPECT_EQ(details[0]->activeSelf(), lamp) << "the group shows as one";
        return lamp;
    }
    LOD* zone = nullptr;
    std::vector<Ref<GameObject>> details;
};

TEST_F(DetailZone, TheGroupShowsWhileTheGorillaIsInside) {
    GameObject& gorilla = Visitor("Gorilla", Tags::kPlayer, {30, 1, 0});
    Frames(2);
    // The details are hidden before anyone has entered, so the zone itself puts the group into its
    // hidden state.
    EXPECT_FALSE(Shown());
    gorilla.transform().SetPosition({0, 1, 0});
    Frames(3);
    EXPECT_TRUE(Shown());
    gorilla.transform().SetPosition({30, 1, 0});
    Frames(3);
    EXPECT_FALSE(Shown());
}

TEST_F(DetailZone, OtherVisitorsChangeNothing) {
    GameObject& car = Visitor("Car", Tags::kAICar, {30, 1, 0});
    GameObject& fist = Visitor("Fist", Tags::kPlayerCol, {30, 1, 0});
    Frames(2);
    car.transform().SetPosition({0, 1, 0});
    fist.transform().SetPosition({1, 1, 0});
    Frames(3);
    EXPECT_FALSE(Shown());
}

// The zone keeps no count of who is inside: the twin still stands at (2, 1, 2) when the first one
// leaves, yet the group hides.
TEST_F(DetailZone, OneOfTwoGorillaCollidersLeavingHidesTheGroup) {
    GameObject& a = Visitor("Gorilla", Tags::kPlayer, {0, 1, 0});
    Visitor("Twin", Tags::kPlayer, {2, 1, 2});
    Frames(3);
    EXPECT_TRUE(Shown());
    a.transform().SetPosition({30, 1, 0});
    Frames(3);
    EXPECT_FALSE(Shown());
}

TEST_F(DetailZone, ADetailObjectSmashedMeanwhileIsPassedOver) {
    GameObject& gorilla = Visitor("Gorilla", Tags::kPlayer, {30, 1, 0});
    Frames(2);
    Destroy(details[0].Get());
    // Lets the destruction finish before the gorilla enters, so the zone meets an emptied
    // reference in its list.
    Frames(1);
    gorilla.transform().SetPosition({0, 1, 0});
    Frames(3);
    // Reads the survivor directly, since Shown() would also go through the destroyed first entry.
    EXPECT_TRUE(details[1]->activeSelf());
}

}  // namespace
}  // namespace sb
