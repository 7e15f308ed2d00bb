// What the hit-box, the gorilla's body and the leap's blast do to each kind of
// thing in the city, and what each pays.
#include <glm/geometric.hpp>

#include "common/Tags.h"
#include "gameplay/LevelFixture.h"
#include "platform/packages/ClipAnimation.h"
#include "platform/packages/MapMarker.h"
#include "platform/packages/TweenPath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "support/CaseNames.h"
#include "world/BuildingDetection.h"
#include "world/RoamAnim1.h"

namespace sb {
namespace {

using testing::kHitFlash;
using testing::kRubble;
using testing::kSmallRubble;
using testing::kSparks;
using testing::kWreckage;

// Every test starts from power 50 and clock 100, and PowerGained and SecondsGained measure against
// those two numbers. Tests that set their own power or clock compare the absolute values instead.
class Smash : public testing::SandboxTest {
protected:
    void SetUp() override {
        // The base set-up and OpenSandbox come first because the level and creature changed below
        // belong to the opened sandbox. Opening it later would leave these values on whatever was
        // there before.
        SandboxTest::SetUp();
        OpenSandbox();
        Level().isTimeOrHealth = true;
        // Fifty lies below each power limit probed in this file, so a bonus that applies is paid
        // in full. The clock of 100 is likewise below the 150 at which smashing stops paying time.
        Creature().gorillaPower = 50;
        Level().TimeValue = 100;
    }
    // Runs the frame in which the deferred removals happen.
    static void EndFrame() { Frames(1); }
    // The 50 repeats the value from SetUp, so the two must change together. A loss would show as a
    // negative gain.
    static float PowerGained() { return Creature().gorillaPower - 50; }
    // The clock also loses the frame's time, so compare in whole seconds.
    static int SecondsGained() { return static_cast<int>(std::lround(Level().TimeValue - 100)); }
};

// ---- the hit-box ---------------------------------------------------------------

struct StrikeCase {
    // The tag selects both what Spawn creates and which treatment the strike is expected to give
    // it.
    const char* tag;
    bool removed;
    const char* replacement;  // nullptr: none
    int sparks;
    int flashes;
    int shakes;
    const char* sound;  // nullptr: silent
    const char* log;    // nullptr: no line
    float power;
    int seconds;
};
SB_PRINTABLE_CASE(StrikeCase)

class HitBoxStrike : public Smash, public ::testing::WithParamInterface<StrikeCase> {};

// Each row strikes one fresh target and then checks the full set of side effects, so a change to
// one tag's treatment shows up in that tag's row alone.
TEST_P(HitBoxStrike, EachKindOfTargetGoesItsOwnWay) {
    const StrikeCase c = GetParam();
    // The Ref is kept so that Exists can still be asked after the object has been removed. A plain
    // reference could not be used for that.
    Ref<GameObject> target = &Spawn(c.tag, {0, 0, 8}, 90);
    Strike(*target);
    EndFrame();
    EXPECT_EQ(!Exists(target), c.removed);
    // The sum and the exact count work together. For SmallBuilding the sum is 1 and kSmallRubble
    // is 1, which leaves no room for a stray kRubble.
    EXPECT_EQ(Count(kRubble) + Count(kSmallRubble), c.replacement ? 1 : 0);
    if (c.replacement) {
        EXPECT_EQ(Count(c.replacement), 1);
    }
    EXPECT_EQ(Count(kSparks), c.sparks);
    EXPECT_EQ(Count(kHitFlash), c.flashes);
    EXPECT_EQ(CameraShake::ShakeCount(), c.shakes);
    // A named sound must have played exactly once, though other sounds are not ruled out. A row
    // without a sound is stricter, as the whole event list must be empty.
    if (c.sound) {
        EXPECT_EQ(Sounds(c.sound), 1);
    } else {
        EXPECT_TRUE(SoundPlayer::Instance()->Events().empty());
    }
    // A null log only skips this check; it does not assert that the strike logged nothing.
    if (c.log) {
        EXPECT_EQ(Logged(c.log), 1);
    }
    EXPECT_FLOAT_EQ(PowerGained(), c.power);
    // EndFrame has taken a little off the clock by now. If the frame took 0.02 s, a bonus of 20
    // would leave 119.98, a gain of 19.98 that rounds back to 20.
    EXPECT_EQ(SecondsGained(), c.seconds);
}

// AICar and StaticCar differ only in the log line. The lowercase "car" is the one tag here that
// survives, while the same tag is removed in the BodyContact rows.
INSTANTIATE_TEST_SUITE_P(
    Tag, HitBoxStrike,
    ::testing::Values(
        StrikeCase{"Building", true, kRubble, 1, 1, 1, "BuildingColapse", nullptr, 5, 20},
        StrikeCase{"SmallBuilding", true, kSmallRubble, 1, 0, 0, "BuildingColapse", nullptr, 5, 20},
        StrikeCase{"MissileLauncher", true, kSmallRubble, 1, 0, 0, "Blast", "Hit Missile Launcher", 5, 20},
        StrikeCase{"AICar", true, nullptr, 1, 0, 0, "Blast", "Hit AI Car", 0, 0},
        StrikeCase{"StaticCar", true, nullptr, 1, 0, 0, "Blast", nullptr, 0, 0},
        StrikeCase{"Human", true, nullptr, 0, 0, 0, nullptr, nullptr, 0, 0},
        StrikeCase{"car", false, nullptr, 0, 0, 0, nullptr, nullptr, 0, 0}), ::sb::testing::CaseName{});

TEST_F(Smash, AReplacementStandsUprightWhereTheBuildingStoodAndSparksTakeItsPose) {
    Ref<GameObject> target = &Spawn("SmallBuilding", {3, 0, 8}, 90);
    // The rotation is copied before the strike, so the comparison below does not depend on the
    // target afterwards.
    const glm::quat turned = target->transform().Rotation();
    Strike(*target);
    // No EndFrame is needed before this lookup: the replacement and the sparks must exist as soon
    // as the strike returns, and only the removal waits for the frame's end.
    GameObject& rubble = *FindWithTag(kSmallRubble);
    EXPECT_EQ(rubble.transform().Position(), glm::vec3(3, 0, 8));
    // The dot product of two unit quaternions is the cosine of half the angle between them. Rubble
    // that kept the target's 90 degree turn would give about 0.71 instead of 1.
    EXPECT_NEAR(glm::dot(rubble.transform().Rotation(), glm::quat(1, 0, 0, 0)), 1.0f, 1e-5f);
    GameObject& sparks = *FindWithTag(kSparks);
    EXPECT_EQ(sparks.transform().Position(), glm::vec3(3, 0, 8));
    // A quaternion and its negation describe the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(sparks.transform().Rotation(), turned)), 1.0f, 1e-5f);
}

TEST_F(Smash, ABuildingStrikeFlashesAtTheHitBoxItself) {
    Creature().OnAttackPress();  // arms the hit-box
    GameObject& building = Spawn("Building", {0, 0, 8});
    Strike(building);
    // No frame runs between the strike and this reading, so the hit-box cannot have moved and the
    // positions can be compared exactly. For a Building the sparks also belong here, unlike a
    // SmallBuilding's, which appear at the target.
    const glm::vec3 hitBoxAt = Creature().AttackCollider->transform().Position();
    EXPECT_EQ(FindWithTag(kHitFlash)->transform().Position(), hitBoxAt);
    EXPECT_EQ(FindWithTag(kSparks)->transform().Position(), hitBoxAt);
}

TEST_F(Smash, ADinoStruckByTheHitBoxDiesWhereItStands) {
    Ref<GameObject> dino = &Spawn("DinoChild3", {0, 0, 8});
    Frames(1);
    Strike(*dino);
    RunGameSeconds(5);
    // A struck dino stays in the scene as a body, even after five seconds. The ASSERT ends the
    // test here if it is gone, before the lines below reach into its components.
    ASSERT_TRUE(Exists(dino));
    EXPECT_TRUE(dino->GetComponent<RoamAnim1>()->Is_Died);
    EXPECT_EQ(dino->GetComponent<ClipAnimation>()->clip, "DieNew");
    EXPECT_EQ(Logged("Collided with cube 1"), 1);
    EXPECT_FLOAT_EQ(PowerGained(), 0);
}

struct CountedCase {
    // This is the count before the blow under test, not after it.
    int counter;
    bool falls;
};
SB_PRINTABLE_CASE(CountedCase)

class CountedBuilding : public Smash, public ::testing::WithParamInterface<CountedCase> {};

TEST_P(CountedBuilding, ItFallsOnlyAfterMoreThanFourBlows) {
    Ref<GameObject> building = &Spawn("Building", {0, 0, 8});
    // Adding this component is what makes the count matter: the plain Building in the HitBoxStrike
    // table falls at its first blow.
    building->AddComponent<BuildingDetection>().counter = GetParam().counter;
    Strike(*building);
    EndFrame();
    EXPECT_EQ(!Exists(building), GetParam().falls);
    EXPECT_EQ(Count(kRubble), GetParam().falls ? 1 : 0);
    EXPECT_FLOAT_EQ(PowerGained(), GetParam().falls ? 5.0f : 0.0f);
    EXPECT_EQ(SecondsGained(), GetParam().falls ? 20 : 0);
    // Every blow still shakes, rumbles and flashes.
    EXPECT_EQ(CameraShake::ShakeCount(), 1);
    EXPECT_EQ(Sounds("BuildingColapse"), 1);
    EXPECT_EQ(Count(kHitFlash), 1);
    EXPECT_EQ(Count(kSparks), 1);
}

// Four and five sit on either side of the limit: a count of 4 is not more than four, so the
// building stands, and 5 brings it down.
INSTANTIATE_TEST_SUITE_P(Blows, CountedBuilding,
                         ::testing::Values(CountedCase{0, false}, CountedCase{4, false}, CountedCase{5, true},
                                           CountedCase{9, true}), ::sb::testing::CaseName{});

// Through the physics: the hit-box is itself a striking collider, so the
// building counts the very blow that asks whether it falls.  The blow reads
// the count as it stood before it.
class CountedBuildingStruck : public Smash, public ::testing::WithParamInterface<CountedCase> {};

// Here the attack is pressed and physics delivers the blow, instead of Strike being called
// directly. That brings in the building's own counting, which runs on the same contact.
TEST_P(CountedBuildingStruck, TheBlowReadsTheCountFromBeforeItLanded) {
    Ref<GameObject> building = &Spawn("Building", {0, 0, 5});
    auto& blows = building->AddComponent<BuildingDetection>();
    blows.counter = GetParam().counter;
    Frames(2);
    Creature().OnAttackPress();
    RunGameSeconds(1.2f);
    EXPECT_EQ(!Exists(building), GetParam().falls);
    // The component goes away with its building, so the reference is only read while the building
    // stands. Starting at 4, the blow reads 4 and spares it, and the count ends at 5.
    if (Exists(building)) {
        EXPECT_EQ(blows.counter, GetParam().counter + 1);
    }
    EXPECT_EQ(Count(kRubble), GetParam().falls ? 1 : 0);
    // The sound is expected whether or not the building falls, so it proves that exactly one blow
    // landed. Without it, a swing that missed would look like a building that held.
    EXPECT_EQ(Sounds("BuildingColapse"), 1);
}

INSTANTIATE_TEST_SUITE_P(Blows, CountedBuildingStruck,
                         ::testing::Values(CountedCase{0, false}, CountedCase{4, false}, CountedCase{5, true}),
                         [](const ::testing::TestParamInfo<CountedCase>& info) {
                             // Test names are built from the counter alone and must be unique
                             // within a suite, so two rows may not share a counter.
                             return "Count" + std::to_string(info.param.counter);
                         });

struct BonusCase {
    float power;
    float clock;
    float powerAfter;
    float clockAfter;
};
SB_PRINTABLE_CASE(BonusCase)

class SmashBonus : public Smash, public ::testing::WithParamInterface<BonusCase> {};

// The two bonuses are decided separately. Power gains 5 only if the result stays within 100, and
// the clock gains 20 only while it is below 150, though the payment itself may carry it past that.
TEST_P(SmashBonus, NeverPastFullPowerAndOnlyBelowHundredFiftySeconds) {
    const BonusCase c = GetParam();
    GameObject& target = Spawn("SmallBuilding", {0, 0, 8});
    Creature().gorillaPower = c.power;
    Level().TimeValue = c.clock;
    Strike(target);
    // No EndFrame comes before these checks, so the clock has lost no frame time and can be
    // compared tightly.
    EXPECT_FLOAT_EQ(Creature().gorillaPower, c.powerAfter);
    EXPECT_FLOAT_EQ(Level().TimeValue, c.clockAfter);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, SmashBonus,
                         ::testing::Values(BonusCase{95, 149.9f, 100, 169.9f}, BonusCase{95.5f, 150, 95.5f, 150},
                                           BonusCase{96, 10, 96, 30}, BonusCase{0, 0, 5, 20}),
                         ::sb::testing::CaseName{});

// ---- the body --------------------------------------------------------------------

struct BodyCase {
    const char* tag;
    float power;
    bool removed;
    int sparks;
    float powerAfter;
};
SB_PRINTABLE_CASE(BodyCase)

class BodyContact : public Smash, public ::testing::WithParamInterface<BodyCase> {};

// Bump stands for contact with the gorilla's body, which pays and removes by other rules than the
// hit-box. No tag leaves rubble this way, and buildings and dinos are not harmed.
TEST_P(BodyContact, TheBodyFlattensVehiclesAndPeople) {
    const BodyCase c = GetParam();
    Creature().gorillaPower = c.power;
    Ref<GameObject> target = &Spawn(c.tag, {0, 0, 8});
    Bump(*target);
    EndFrame();
    EXPECT_EQ(!Exists(target), c.removed);
    EXPECT_EQ(Count(kSparks), c.sparks);
    EXPECT_FLOAT_EQ(Creature().gorillaPower, c.powerAfter);
    EXPECT_EQ(Count(kRubble) + Count(kSmallRubble), 0);
}

// Only AICar pays, and it pays 2: from 98 that reaches 100, while from 98.5 it would pass 100, so
// nothing is added. The car is destroyed in both cases.
INSTANTIATE_TEST_SUITE_P(Tag, BodyContact,
                         ::testing::Values(BodyCase{"AICar", 98, true, 1, 100}, BodyCase{"AICar", 98.5f, true, 1, 98.5f},
                                           BodyCase{"StaticCar", 50, true, 1, 50}, BodyCase{"car", 50, true, 1, 50},
                                           BodyCase{"Human", 50, true, 0, 50}, BodyCase{"Building", 50, false, 0, 50},
                                           BodyCase{"DinoChild3", 50, false, 0, 50}),
                         ::sb::testing::CaseName{});

TEST_F(Smash, ACarOnItsPathStopsBeforeItGoes) {
    GameObject& car = Spawn("car", {0, 0, 8});
    TweenPath* path = car.GetComponent<TweenPath>();
    Bump(car);
    // The check must come before the frame ends, because the car is then removed and the path
    // pointer goes with it.
    EXPECT_TRUE(path->paused);
}

// ---- the blast ---------------------------------------------------------------------

struct BlastCase {
    const char* tag;
    float power;
    float powerAfter;
    const char* replacement;
    int sparks;
    int wreckage;
    int blastSounds;
};
SB_PRINTABLE_CASE(BlastCase)

class Blast : public Smash, public ::testing::WithParamInterface<BlastCase> {};

TEST_P(Blast, EverythingWithinTheRadiusIsWreckedByItsTag) {
    const BlastCase c = GetParam();
    Creature().gorillaPower = c.power;
    Ref<GameObject> target = &Spawn(c.tag, {4, 0, 4});
    Creature().BombEffect();
    EndFrame();
    EXPECT_FALSE(Exists(target));
    EXPECT_FLOAT_EQ(Creature().gorillaPower, c.powerAfter);
    EXPECT_EQ(Count(kRubble) + Count(kSmallRubble), c.replacement ? 1 : 0);
    if (c.replacement) {
        EXPECT_EQ(Count(c.replacement), 1);
    }
    EXPECT_EQ(Count(kSparks), c.sparks);
    EXPECT_EQ(Count(kWreckage), c.wreckage);
    EXPECT_EQ(Sounds("Blast"), c.blastSounds);
    // The blast pays power only. The 20 seconds that a building earns from the hit-box are not
    // given here.
    EXPECT_EQ(SecondsGained(), 0);
}

// Launchers and buildings pay 5, and the launcher rows put the limit between 95 and 96. A car pays
// 2 yet is already refused at 95.5, although 97.5 would still fit. A human pays 5 only below 90.
// The launcher is wrecked without the Blast sound that buildings make.
INSTANTIATE_TEST_SUITE_P(
    Tag, Blast,
    ::testing::Values(BlastCase{"MissileLauncher", 95, 100, kSmallRubble, 1, 1, 0},
                      BlastCase{"MissileLauncher", 96, 96, kSmallRubble, 1, 1, 0},
                      BlastCase{"Building", 50, 55, kRubble, 1, 1, 1},
                      BlastCase{"SmallBuilding", 50, 55, kSmallRubble, 1, 1, 1},
                      BlastCase{"car", 95, 97, nullptr, 1, 0, 0}, BlastCase{"car", 95.5f, 95.5f, nullptr, 1, 0, 0},
                      BlastCase{"AICar", 50, 50, nullptr, 1, 0, 0}, BlastCase{"StaticCar", 50, 50, nullptr, 1, 0, 0},
                      BlastCase{"Human", 89.9f, 94.9f, nullptr, 0, 0, 0}, BlastCase{"Human", 90, 90, nullptr, 0, 0, 0}),
    ::sb::testing::CaseName{});

TEST_F(Smash, ASmallBuildingsWreckageShowsAtTheGorilla) {
    Spawn("SmallBuilding", {5, 0, 0});
    Creature().BombEffect();
    // The building stood at x = 5, so wreckage placed at the target would fail this check.
    EXPECT_EQ(FindWithTag(kWreckage)->transform().Position(), Creature().transform().Position());
}

TEST_F(Smash, OutsideTheRadiusNothingHappens) {
    // The distance is taken from the creature's own radius, so the test holds if that value is
    // tuned. The extra 10 keeps the building's extent clear of the edge.
    Ref<GameObject> far = &Spawn("Building", {Creature().redius + 10, 0, 0});
    Creature().BombEffect();
    EndFrame();
    EXPECT_TRUE(Exists(far));
    EXPECT_FLOAT_EQ(PowerGained(), 0);
}

// The blast handles colliders, not objects. One building with two colliders is therefore wrecked
// twice in the same blast, with two sets of effects and 2 x 5 = 10 power.
TEST_F(Smash, EachColliderOfOneObjectCountsOnItsOwn) {
    GameObject& building = Spawn("Building", {4, 0, 0});
    auto& annex = building.AddComponent<BoxCollider>();
    annex.size = {2, 2, 2};
    annex.center = {0, 1, 4};
    Creature().BombEffect();
    EndFrame();
    EXPECT_EQ(Count(kRubble), 2);
    EXPECT_EQ(Count(kSparks), 2);
    EXPECT_EQ(Sounds("Blast"), 2);
    EXPECT_FLOAT_EQ(PowerGained(), 10);
}

TEST_F(Smash, TheBlastThrowsAnyBodyEvenWhenItsTagMeansNothing) {
    GameObject& crate = Spawn(testing::kSparks, {3, 0.5f, 0});
    // Clearing the tag takes the crate out of every tag rule, so whatever happens to it comes from
    // the push alone.
    crate.SetTag("Untagged");
    crate.AddComponent<BoxCollider>();
    auto& body = crate.AddComponent<Rigidbody>();
    body.useGravity = false;
    Frames(1);
    Creature().BombEffect();
    Frames(3);
    // The crate stands on the +x side of the gorilla, so a push outwards gives a positive x
    // velocity. The small limit checks the direction, not the strength.
    EXPECT_GT(body.velocity().x, 0.1f);
}

// ---- targets ---------------------------------------------------------------------

// The smash bonus comes first; the target pays when it is actually removed.
TEST_F(Smash, ATargetPaysAfterTheSmashBonus) {
    GameObject& target = Spawn("SmallBuilding", {0, 0, 8});
    target.AddComponent<MapMarker>();
    Frames(1);
    Creature().gorillaPower = 72;
    Level().TimeValue = 90;
    Strike(target);
    EXPECT_EQ(Level().TargetAchived, 0);
    // This has to be checked before the frame ends. Power ends at 97 in either order, since 72 +
    // 25 is also 97 and would then be too high for the smash bonus.
    EXPECT_FLOAT_EQ(Creature().gorillaPower, 77);
    EndFrame();
    EXPECT_EQ(Level().TargetAchived, 1);
    EXPECT_FLOAT_EQ(Creature().gorillaPower, 97);
    EXPECT_NEAR(Level().TimeValue, 110, 0.05f);
}

struct TargetCase {
    float clock;
    float power;
    float clockAfter;
    float powerAfter;
};
SB_PRINTABLE_CASE(TargetCase)

class TargetPayment : public Smash, public ::testing::WithParamInterface<TargetCase> {};

// Destroy is called directly on a target far from the gorilla, so no smash bonus mixes with the
// payment. The payment must come from the removal itself.
TEST_P(TargetPayment, ADestroyedTargetPaysTimeAndPowerByThresholds) {
    const TargetCase c = GetParam();
    GameObject& target = Spawn("StaticCar", {30, 0, 30});
    target.AddComponent<MapMarker>();
    Frames(1);
    // The clock and power are set after the warm-up frame, so only the frame that removes the
    // target can take time off. The 0.05 tolerance below covers that one.
    Level().TimeValue = c.clock;
    Creature().gorillaPower = c.power;
    Destroy(&target);
    EndFrame();
    EXPECT_EQ(Level().TargetAchived, 1);
    EXPECT_NEAR(Level().TimeValue, c.clockAfter, 0.05f);
    EXPECT_FLOAT_EQ(Creature().gorillaPower, c.powerAfter);
}

// Below 75 power the target pays 25, so 74 becomes 99. At 75 and 76 it pays 20, and at 80 nothing.
// Time pays 20 at 99.9 and nothing at 100.5, independently of power.
INSTANTIATE_TEST_SUITE_P(Thresholds, TargetPayment,
                         ::testing::Values(TargetCase{30, 76, 50, 96}, TargetCase{30, 74, 50, 99},
                                           TargetCase{30, 75, 50, 95}, TargetCase{30, 80, 50, 80},
                                           TargetCase{99.9f, 10, 119.9f, 35}, TargetCase{100.5f, 50, 100.5f, 75}),
                         ::sb::testing::CaseName{});

}  // namespace
}  // namespace sb
