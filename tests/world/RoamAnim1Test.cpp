// A roaming person or creature: its reaction radius, the turning rules, the
// look ramp, hunting speed, and death on the gorilla's blow.
#include <glm/geometric.hpp>

#include "common/Tags.h"
#include "platform/audio/AudioSource.h"
#include "platform/packages/ClipAnimation.h"
#include "support/CaseNames.h"
#include "support/EngineFixture.h"
#include "world/RoamAnim1.h"

namespace sb {
namespace {

// Puts one RoamAnim1 actor at the origin, with a radius of 10 and a speed of 2, against a gorilla
// that the tests move about. They run frames and then read the actor's position, its clip and the
// component's public fields. The gorilla is looked up by tag in the first frame, so tests that
// need that reference run a frame before they go on. Blows skip the physics: HitBy hands a
// Collision straight to the component.
class Roamer : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gorilla = &Make("Gorilla");
        gorilla->SetTag(Tags::kPlayer);
        actor = &Make("Actor");
        actor->AddComponent<ClipAnimation>();
        roam = &actor->AddComponent<RoamAnim1>();
        // The object that is moved is a reference of its own; here it is the component's own
        // object, while TurningRules gives the two different objects.
        roam->Animal1 = actor;
        roam->Animal1Speed = 2;
        roam->DistanceToFind = 10;
    }
    void PlaceGorilla(glm::vec3 at) { gorilla->transform().SetPosition(at); }
    glm::vec3 ActorAt() const { return actor->transform().Position(); }
    std::string Clip() const { return actor->GetComponent<ClipAnimation>()->clip; }
    void HitBy(const char* tag) {
        GameObject& other = Make("Striker");
        other.SetTag(tag);
        Collision c;
        c.gameObject = &other;
        roam->OnCollisionEnter(c);
    }

    GameObject* gorilla = nullptr;
    GameObject* actor = nullptr;
    RoamAnim1* roam = nullptr;
};

TEST_F(Roamer, FindsTheGorillaByItsTagAtStart) {
    Frames(1);
    EXPECT_EQ(roam->Dinos.Get(), gorilla);
}

// Scene content the actor relies on may be missing: it then stands still
// rather than reading through an empty reference, also when a button or the
// console calls its steps.
TEST_F(Roamer, WithoutAGorillaItStandsStill) {
    // Retagged before the first frame, so the lookup at start finds no gorilla.
    gorilla->SetTag(Tags::kBuilding);
    Frames(1);
    ASSERT_FALSE(roam->Dinos);
    // Calls the steps by name through the type's operation table, the way a button or the console
    // would, with the gorilla reference empty.
    for (const char* step : {"FindDist", "LookingToDino"}) roam->Type().FindOperation(step)->call(*roam, {});
    Frames(10);
    EXPECT_EQ(roam->DistanceBt, 0);
    EXPECT_EQ(ActorAt(), glm::vec3(0));
    EXPECT_EQ(Clip(), "");
}

struct RangeCase {
    float distance;
    bool reacts;
};
SB_PRINTABLE_CASE(RangeCase)

class ReactionRadius : public Roamer, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(ReactionRadius, ExactlyAtTheRadiusCountsAsInRange) {
    PlaceGorilla({0, 0, GetParam().distance});
    Frames(1);
    // The distance is taken before the step: at 9 or 10 the actor has already moved in this frame,
    // yet the field still holds the distance as placed.
    EXPECT_FLOAT_EQ(roam->DistanceBt, GetParam().distance);
    EXPECT_EQ(Clip(), GetParam().reacts ? "WalkNew" : "");
    EXPECT_EQ(ActorAt() != glm::vec3(0), GetParam().reacts);
}

// 10 reacts and 10.01 does not, so the comparison with DistanceToFind includes the radius itself.
INSTANTIATE_TEST_SUITE_P(Distance, ReactionRadius,
                         ::testing::Values(RangeCase{9, true}, RangeCase{10, true}, RangeCase{10.01f, false}),
                         ::sb::testing::CaseName{});

TEST_F(Roamer, BacksAwayFromTheGorillaFacingIt) {
    PlaceGorilla({0, 0, 5});
    RunSeconds(1);
    // One second at speed 2 leads to z = -2, away from a gorilla at z = 5; the gap grows only to
    // 7, so it stays in range throughout.
    EXPECT_NEAR(ActorAt().z, -2, 0.05f);
    EXPECT_NEAR(ActorAt().x, 0, 1e-4f);
    EXPECT_NEAR(glm::dot(actor->transform().Forward(), glm::vec3(0, 0, 1)), 1, 1e-4f);
}

TEST_F(Roamer, OutOfRangeItFreezesWithItsLastClip) {
    PlaceGorilla({0, 0, 5});
    RunSeconds(0.5f);
    const glm::vec3 stopped = ActorAt();
    PlaceGorilla({0, 0, 50});
    RunSeconds(1);
    EXPECT_EQ(ActorAt(), stopped);
    // No clip replaces the walk on leaving the range; only the movement ends.
    EXPECT_EQ(Clip(), "WalkNew");
}

TEST_F(Roamer, TheLookRampRisesTwoHundredthsAFrameAndFallsOneHundredth) {
    roam->Animal1Speed = 0;  // stays in range
    PlaceGorilla({0, 0, 5});
    Frames(10);
    // Ten frames at 0.02 each make 0.2.
    EXPECT_NEAR(roam->SpeedToLook, 0.2f, 1e-4f);
    Frames(200);
    const float top = roam->SpeedToLook;
    // Another 200 frames would add 4 if nothing held the ramp; it settles just above 2, by no more
    // than about one hundredth.
    EXPECT_GT(top, 2.0f);
    EXPECT_LE(top, 2.0101f);
    PlaceGorilla({0, 0, 500});
    Frames(10);
    // Out of range it loses 0.01 a frame, so ten frames take off 0.1.
    EXPECT_NEAR(roam->SpeedToLook, top - 0.1f, 1e-4f);
    Frames(400);
    // Falling from 2 takes about 200 frames, so 400 go well past the end; the ramp may finish one
    // step below zero but no lower.
    EXPECT_LE(roam->SpeedToLook, 0.0f);
    EXPECT_GE(roam->SpeedToLook, -0.0101f);
}

TEST_F(Roamer, AHunterTakesItsFirstStepAtTheScenesSpeedThenRunsAtFive) {
    roam->Is_Hunt = true;
    PlaceGorilla({0, 0, 5});
    Frames(1);
    // The hunting speed is set after the move: frame one covers 2/60 m and frame two 5/60 m, which
    // makes 7/60 m together.
    EXPECT_NEAR(ActorAt().z, -2.0f / 60, 1e-4f);
    EXPECT_EQ(Clip(), "RunNew");
    EXPECT_FLOAT_EQ(roam->Animal1Speed, 5);
    Frames(1);
    EXPECT_NEAR(ActorAt().z, -7.0f / 60, 1e-4f);
}

struct TurnCase {
    bool towards;
    bool fixAngle;
    bool modelTurns;  // else the component's own object
    float pointSign;  // s × A + sign × D
};
SB_PRINTABLE_CASE(TurnCase)

class TurningRules : public Roamer, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurningRules, EachFlagPairTurnsItsOwnObjectTowardItsOwnPoint) {
    const TurnCase c = GetParam();
    GameObject& model = Make("Model");
    model.transform().SetPosition({1, 0, 2});
    roam->Animal1 = &model;
    roam->TowardsDino = c.towards;
    roam->Is_ToFixAngle = c.fixAngle;
    PlaceGorilla({-3, 0, 6});
    Frames(1);  // start: finds the gorilla
    // Set after the start frame, which would have changed the ramp; this is the s in the point's
    // formula.
    roam->SpeedToLook = 2;
    // Read after the frame as well, since the model is within the radius and may have moved in it.
    const glm::vec3 a = model.transform().Position();
    const glm::vec3 d = gorilla->transform().Position();
    roam->LookingToDino();
    GameObject& turner = c.modelTurns ? model : *actor;
    // With A near (1, 0, 2) and D at (-3, 0, 6), 2A + D is about (-1, 0, 10) and 2A - D about (5,
    // 0, -2), directions far enough apart to tell a wrong sign.
    const glm::vec3 point = c.modelTurns ? d : 2.0f * a + c.pointSign * d;
    const glm::vec3 expected = glm::normalize(point - turner.transform().Position());
    EXPECT_NEAR(glm::dot(turner.transform().Forward(), expected), 1, 1e-4f);
}

// Equal flags pick between the model facing the gorilla (both off) and the component's object
// turning to the sum (both on); a single flag, whichever it is, gives the difference.
INSTANTIATE_TEST_SUITE_P(Flags, TurningRules,
                         ::testing::Values(TurnCase{false, false, true, 0}, TurnCase{true, true, false, 1},
                                           TurnCase{true, false, false, -1}, TurnCase{false, true, false, -1}),
                         ::sb::testing::CaseName{});

// Standing well out of reach it leaves the update pass, yet reacts in the very frame the
// gorilla comes within its radius, and its distance reads true all the while.
struct WaitCase {
    const char* name;
    float distance;
    bool waits;  // out of the update pass
};
SB_PRINTABLE_CASE(WaitCase)

class WaitingOutOfReach : public Roamer, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitingOutOfReach, ReactsTheFrameTheGorillaComesWithinItsRadius) {
    PlaceGorilla({0, 0, GetParam().distance});
    Frames(2);
    EXPECT_EQ(!roam->updating(), GetParam().waits);
    // Waiting, it measures when asked; in the pass it holds its last frame's measure.
    PlaceGorilla({0, 0, GetParam().distance + 7});
    // Read through the field table, where a waiting actor's distance is worked out on request:
    // placed at 31 and moved to 38 it reads 38, while one placed at 29 still reads 29.
    EXPECT_FLOAT_EQ(roam->Type().FindField("DistanceBt")->get(*roam).AsFloat(),
                    GetParam().distance + (GetParam().waits ? 7 : 0));
    PlaceGorilla({0, 0, 9});
    Frames(1);
    EXPECT_TRUE(roam->updating());
    EXPECT_FLOAT_EQ(roam->DistanceBt, 9);
    EXPECT_EQ(Clip(), "WalkNew");
    // One full step has been made, so waking and moving happen in the same frame.
    EXPECT_NEAR(ActorAt().z, -2.0f / 60, 1e-4f);
}

// With a radius of 10, the actor is still updated at 29 and no longer at 31, so being out of range
// alone does not take it out of the pass.
INSTANTIATE_TEST_SUITE_P(Distance, WaitingOutOfReach,
                         ::testing::Values(WaitCase{"JustOutOfItsRadius", 10.5f, false},
                                           WaitCase{"WithinTheWakingMargin", 29, false},
                                           WaitCase{"BeyondTheWakingMargin", 31, true},
                                           WaitCase{"FarAway", 500, true}),
                         ::sb::testing::CaseName{});

TEST_F(Roamer, AWaitingActorDestroyedLeavesTheWatchAndAGorillaGoneWakesTheRest) {
    PlaceGorilla({0, 0, 500});
    GameObject& other = Make("Other");
    RoamAnim1& second = other.AddComponent<RoamAnim1>();
    second.Animal1 = &other;
    second.DistanceToFind = 10;
    Frames(2);
    ASSERT_FALSE(roam->updating());
    ASSERT_FALSE(second.updating());
    Destroy(actor);
    // The first actor is gone before the gorilla goes, so waking the rest must cope with one that
    // left while waiting.
    Frames(1);
    Destroy(gorilla);
    Frames(2);
    EXPECT_TRUE(second.updating());
    // Awake but without a gorilla, it does not move.
    EXPECT_EQ(other.transform().Position(), glm::vec3(0));
}

TEST_F(Roamer, TheGorillasBlowKillsItAndItIsClearedThreeSecondsLater) {
    // A Ref turns false once its object is destroyed, whereas the plain actor pointer could not be
    // tested then.
    Ref<GameObject> self = actor;
    Frames(1);
    HitBy(Tags::kPlayerCol);
    EXPECT_TRUE(roam->Is_Died);
    EXPECT_EQ(Clip(), "DieNew");
    HitBy(Tags::kPlayerCol);  // a second blow changes nothing
    const auto& lines = Debug::Captured();
    // The line is logged once per death, so a count of 1 shows that the second blow did not run it
    // again.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Dino"), 1);
    // 2.9 s and then 3.1 s in all bracket the three-second delay.
    RunSeconds(2.9f);
    EXPECT_TRUE(self);
    RunSeconds(0.2f);
    EXPECT_FALSE(self);
}

TEST_F(Roamer, OtherContactsLeaveItAlive) {
    Frames(1);
    // kPlayer marks the gorilla itself and does no harm here; the deadly contact carries
    // kPlayerCol.
    HitBy(Tags::kPlayer);
    HitBy(Tags::kBuilding);
    EXPECT_FALSE(roam->Is_Died);
}

TEST_F(Roamer, MarkedDeadByTheHitBoxItStopsButStays) {
    Ref<GameObject> self = actor;
    PlaceGorilla({0, 0, 5});
    Frames(1);
    // Setting the flag directly bypasses OnCollisionEnter, so no removal is timed; the 5 s below
    // outlast the 3 s that a blow would allow.
    roam->Is_Died = true;
    const glm::vec3 at = ActorAt();
    RunSeconds(5);
    EXPECT_TRUE(self);
    EXPECT_EQ(ActorAt(), at);
}

}  // namespace
}  // namespace sb

namespace sb {
namespace {

// The actor's own sound loops while it lives and runs out once it dies.
TEST_F(Roamer, ItsSoundLoopsUntilItDies) {
    // Added before the first frame, so the sound is already there when the component starts.
    AudioSource& sound = actor->AddComponent<AudioSource>();
    Frames(1);
    EXPECT_TRUE(sound.loop);
    HitBy(Tags::kPlayerCol);
    EXPECT_FALSE(sound.loop);
}

}  // namespace
}  // namespace sb
