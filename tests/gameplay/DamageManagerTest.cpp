// Hit points: what each hit records and answers, the death into a ragdoll
// that takes the body's pose, the score it pays and the kill camera.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "gameplay/DamageManager.h"
#include "platform/engine/Templates.h"
#include "platform/packages/ShooterKitActionCamera.h"
#include "platform/packages/ShooterKitScore.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "support/CaseNames.h"
#include "support/EngineFixture.h"

namespace sb {

// Counts the "OnHit" messages its object hears.
class HitListener : public Behaviour {
    SB_TYPE(HitListener, Behaviour)
public:
    int heard = 0;
    void OnHit() { ++heard; }
    static void Bind(TypeBuilder<HitListener>& t) { t.SB_OP(OnHit); }
};
SB_REGISTER(HitListener)

namespace {

// One string serves as template name, object name and tag, so the tests can both ask for the
// ragdoll and count it.
constexpr const char* kRagdoll = "test.Ragdoll";

// A ragdoll with a torso (with a body) and a head, as a soldier's.
GameObject& BuildRagdoll() {
    GameObject& o = Engine::Get().CreateObject(kRagdoll);
    o.SetTag(kRagdoll);
    GameObject& torso = Engine::Get().CreateObject("Torso", &o.transform());
    // Without gravity the torso's velocity can come only from the hit, which the throwing tests
    // compare with 6 and with zero.
    torso.AddComponent<Rigidbody>().useGravity = false;
    torso.AddComponent<BoxCollider>();
    // The head hangs under the torso just as in the body built by SetUp, because the pose is
    // matched part by part along the hierarchy.
    Engine::Get().CreateObject("Head", &torso.transform());
    return o;
}

class HitPoints : public testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Templates::Register(kRagdoll, BuildRagdoll);
        body = &Make("Soldier");
        // The place, the turn and the torso's tilt below all differ from a new ragdoll's, so a
        // pose that was not copied cannot pass for one that was.
        body->transform().SetPosition({3, 0, 4});
        body->transform().SetEulerAngles({0, 90, 0});
        GameObject& torso = Make("Torso");
        torso.transform().SetParent(&body->transform());
        torso.transform().SetLocalPosition({0, 1.2f, 0});
        torso.transform().SetLocalEulerAngles({10, 0, 0});
        GameObject& head = Make("Head");
        head.transform().SetParent(&torso.transform());
        head.transform().SetLocalPosition({0, 0.5f, 0});
        hp = &body->AddComponent<DamageManager>();
    }
    // Uses the short form with no struck part and no velocity; the answer is true once the object
    // is dead.
    bool Hit(int damage) { return hp->ApplyDamage(damage, glm::vec3(0), nullptr, 0); }
    static int Ragdolls() { return Engine::Get().CountWithTag(kRagdoll); }

    GameObject* body = nullptr;
    DamageManager* hp = nullptr;
};

struct HitsCase {
    int hp;
    std::vector<int> hits;
    std::vector<bool> dead;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside HitsCase.
void PrintTo(const HitsCase& c, std::ostream* os) { *os << "hp " << c.hp << ", " << c.hits.size() << " hits"; }

class HitPointsAnswer : public HitPoints, public ::testing::WithParamInterface<HitsCase> {};

TEST_P(HitPointsAnswer, WhetherTheObjectIsDeadAfterEachHit) {
    hp->hp = GetParam().hp;
    std::vector<bool> answers;
    for (int damage : GetParam().hits) answers.push_back(Hit(damage));
    EXPECT_EQ(answers, GetParam().dead);
}

// With 100 points, hits of 30 leave 70, 40, 10 and then -20, which is the first true; the fifth
// hit lands on the dead and still answers true. Exactly 0 counts as dead, as 10 less 10 shows.
INSTANTIATE_TEST_SUITE_P(Hits, HitPointsAnswer,
                         ::testing::Values(HitsCase{15, {10, 10}, {false, true}},
                                           HitsCase{10, {10}, {true}},
                                           HitsCase{100, {30, 30, 30, 30, 30}, {false, false, false, true, true}},
                                           HitsCase{0, {5}, {true}},
                                           HitsCase{20, {-5, 10}, {false, false}}),
                         ::sb::testing::CaseName{});

TEST_F(HitPoints, EachHitIsRecordedAndHeardByTheObject) {
    HitListener& ears = body->AddComponent<HitListener>();
    GameObject& torso = body->transform().Find("Torso")->gameObject();
    // The five-argument form also sets deadsuffix; 90 points afterwards means the object started
    // with 100.
    hp->ApplyDamage(10, {1, 2, 3}, &torso, 12.5f, 4);
    EXPECT_EQ(hp->hp, 90);
    EXPECT_EQ(hp->hitvelocity, glm::vec3(1, 2, 3));
    EXPECT_EQ(hp->hitobject.Get(), &torso);
    EXPECT_FLOAT_EQ(hp->distancedamage, 12.5f);
    EXPECT_EQ(hp->deadsuffix, 4);
    hp->ApplyDamage(10, {0, 0, 0}, nullptr, 3);
    EXPECT_EQ(hp->deadsuffix, 4);  // the short form leaves the kind of hit alone
    // Each hit replaces the struck part, so a hit without one clears the torso recorded before.
    EXPECT_EQ(hp->hitobject.Get(), nullptr);
    EXPECT_EQ(ears.heard, 2);
}

TEST_F(HitPoints, HitsOnTheDeadAreIgnored) {
    HitListener& ears = body->AddComponent<HitListener>();
    hp->hp = 10;
    Hit(10);
    // The values differ from those of the killing hit, so any field written by this second call
    // would show in the checks below.
    EXPECT_TRUE(hp->ApplyDamage(50, {9, 9, 9}, nullptr, 99, 7));
    EXPECT_EQ(hp->hp, 0);
    EXPECT_EQ(hp->hitvelocity, glm::vec3(0));
    EXPECT_EQ(hp->deadsuffix, 0);
    EXPECT_EQ(ears.heard, 1);
}

// Follows one death in time: 15 points drop to 5 and the body stays, then to -5, and the swap
// waits for the next frame. The body is switched off at once but destroyed about a second later,
// while the ragdoll keeps its own, longer lifetime.
TEST_F(HitPoints, TheDeadGiveWayToARagdollInTheNextFrameAndGoASecondLater) {
    hp->deadbody = {{kRagdoll}};
    hp->DeadBodyLifeTime = 3;
    hp->hp = 15;
    Hit(10);
    Frames(1);
    EXPECT_TRUE(body->activeSelf());
    EXPECT_TRUE(Hit(10));
    Frames(1);
    // The reference turns false when the object is destroyed, whereas the raw body pointer would
    // be left dangling.
    Ref<GameObject> alive(body);
    EXPECT_FALSE(body->activeSelf());
    ASSERT_EQ(Ragdolls(), 1);
    GameObject& ragdoll = *Engine::Get().FindWithTag(kRagdoll);
    EXPECT_EQ(ragdoll.transform().Position(), glm::vec3(3, 0, 4));
    RunSeconds(1.05f);
    EXPECT_FALSE(alive);
    EXPECT_EQ(Ragdolls(), 1);
    // About 3.05 seconds have now passed since the ragdoll appeared, just over its lifetime of 3.
    RunSeconds(2);
    EXPECT_EQ(Ragdolls(), 0);
}

TEST_F(HitPoints, WithoutRagdollsTheDeadStillGo) {
    Ref<GameObject> alive(body);
    // No hit is made here: the frame update itself notices that the points have run out.
    hp->hp = 0;
    Frames(1);
    EXPECT_FALSE(body->activeSelf());
    RunSeconds(1.05f);
    EXPECT_FALSE(alive);
}

TEST_F(HitPoints, AnUnknownRagdollLeavesNothingBehindButTheDeadStillGo) {
    Ref<GameObject> alive(body);
    hp->deadbody = {{"no such ragdoll"}};
    hp->hp = 0;
    RunSeconds(1.1f);
    EXPECT_FALSE(alive);
}

struct ScoreCase {
    bool isPlayer;
    int score;
};

void PrintTo(const ScoreCase& c, std::ostream* os) { *os << (c.isPlayer ? "the player" : "a soldier"); }

class HitPointsScore : public HitPoints, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(HitPointsScore, ADeathPaysTheCounterUnlessItIsThePlayersOwnBody) {
    ShooterKitScore& counter = Make("Score").AddComponent<ShooterKitScore>();
    hp->IsPlayer = GetParam().isPlayer;
    hp->GiveScore = 25;
    // One hit of 100 uses up all the default points, and its distance 40 and kind 2 are what the
    // counter should receive with the score.
    hp->ApplyDamage(100, glm::vec3(0), nullptr, 40, 2);
    // The score is paid when a frame handles the death, not inside ApplyDamage.
    Frames(2);
    EXPECT_EQ(counter.score, GetParam().score);
    // For the player's own body nothing was paid, so there is no last kill to check.
    if (GetParam().score == 0) return;
    EXPECT_FLOAT_EQ(counter.lastDistance, 40);
    EXPECT_EQ(counter.lastKind, 2);
    EXPECT_EQ(counter.kills, 1);
}

INSTANTIATE_TEST_SUITE_P(Score, HitPointsScore, ::testing::Values(ScoreCase{false, 25}, ScoreCase{true, 0}),
                                                ::sb::testing::CaseName{});

// Copying the pose onto a ragdoll, part by part.
class RagdollPose : public HitPoints {
protected:
    void SetUp() override {
        HitPoints::SetUp();
        // Built directly rather than through a death, so the copy can be called on its own with no
        // frame in between.
        ragdoll = &BuildRagdoll();
        Engine::Get().CreateObject("Spare", &ragdoll->transform());  // the body has no such part
    }
    Transform& Torso() const { return *body->transform().Find("Torso"); }
    Transform& RagTorso() const { return *ragdoll->transform().Find("Torso"); }
    GameObject* ragdoll = nullptr;
};

TEST_F(RagdollPose, EveryPartOfTheSameNameTakesTheBodysPose) {
    hp->CopyTransformsRecurse(body->transform(), *ragdoll);
    EXPECT_EQ(ragdoll->transform().Position(), body->transform().Position());
    EXPECT_NEAR(glm::dot(ragdoll->transform().Rotation(), body->transform().Rotation()), 1, 1e-5f);
    EXPECT_NEAR(glm::distance(RagTorso().Position(), Torso().Position()), 0, 1e-5f);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(RagTorso().Rotation(), Torso().Rotation())), 1, 1e-5f);
    const Transform& head = *Torso().Find("Head");
    EXPECT_NEAR(glm::distance(RagTorso().Find("Head")->Position(), head.Position()), 0, 1e-5f);
    // A part with no namesake in the body keeps its own local place.
    EXPECT_EQ(ragdoll->transform().Find("Spare")->LocalPosition(), glm::vec3(0));
}

TEST_F(RagdollPose, TheBodysEffectsMoveOverToTheRagdoll) {
    GameObject& fx = Make("FX");
    fx.transform().SetParent(&body->transform());
    hp->CopyTransformsRecurse(body->transform(), *ragdoll);
    // The object itself changes parent instead of having its pose copied, so it no longer goes
    // with the body when that is destroyed.
    EXPECT_EQ(fx.transform().Parent(), &ragdoll->transform());
}

TEST_F(RagdollPose, TheStruckPartIsThrownByTheHitAndWatchedByTheKillCamera) {
    ShooterKitActionCamera& camera = Make("Kill camera").AddComponent<ShooterKitActionCamera>();
    // This hit leaves 90 points; the copy needs only the velocity and struck part it records, not
    // a death.
    hp->ApplyDamage(10, {0, 0, 6}, &Torso().gameObject(), 20);
    hp->CopyTransformsRecurse(body->transform(), *ragdoll);
    // The camera watches the ragdoll's torso, the namesake of the part that was struck, not the
    // body's own.
    EXPECT_EQ(camera.lookAt.Get(), &RagTorso().gameObject());
    EXPECT_NEAR(RagTorso().gameObject().GetComponent<Rigidbody>()->velocity().z, 6, 1e-3f);
}

TEST_F(RagdollPose, WithoutAStruckPartNothingIsThrownOrWatched) {
    ShooterKitActionCamera& camera = Make("Kill camera").AddComponent<ShooterKitActionCamera>();
    hp->ApplyDamage(10, {0, 0, 6}, nullptr, 20);
    hp->CopyTransformsRecurse(body->transform(), *ragdoll);
    EXPECT_EQ(camera.lookAt.Get(), nullptr);
    // The hit did record a velocity of 6, but without a struck part it is applied to nothing.
    EXPECT_EQ(RagTorso().gameObject().GetComponent<Rigidbody>()->velocity(), glm::vec3(0));
}

}  // namespace
}  // namespace sb
