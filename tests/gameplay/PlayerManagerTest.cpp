// The gorilla in the sandbox: its start, the polled buttons and their
// cooldown, basic attacks, the special power's timeline, and death.
#include "gameplay/LevelFixture.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/CaseNames.h"

namespace sb {
namespace {

// Plays the gorilla in the sandbox by pressing polled buttons or calling its operations directly,
// then checks triggers, flags, buttons, body constraints and sounds as time passes. Polled presses
// pass through a cooldown that direct calls skip, so the two routes are tested apart. Many tests
// look just before and just after a deadline to pin down its length. RunSeconds counts real time
// and RunGameSeconds game time, which differ during the leap's slow motion.
class Gorilla : public testing::SandboxTest {
protected:
    void Open() {
        OpenSandbox();
        // Keep the level out of the way: no offers, no win.
        Level().isTimeOrHealth = true;
        // Far more than any test here runs, so the level cannot time out in the middle of an
        // attack.
        Level().TimeValue = 1000;
    }
    static bool AttackButtonsShown() {
        PlayerManager& c = Creature();
        return Shown(c.Attack1) && Shown(c.Attack2) && !Shown(c.dummyButtons) && !Shown(c.DummyJoystick);
    }
    // Not the opposite of AttackButtonsShown: each demands all four objects in a definite state,
    // so a half-switched HUD fails both.
    static bool AttackButtonsHidden() {
        PlayerManager& c = Creature();
        return !Shown(c.Attack1) && !Shown(c.Attack2) && Shown(c.dummyButtons) && Shown(c.DummyJoystick);
    }
    static RigidbodyConstraints Constraints() { return Creature().rigidBody->constraints(); }
};

// ---- start -------------------------------------------------------------------

// A stored creature we have no skin for plays as the nearest one we have.
struct SkinCase {
    int stored;
    int wornSkin;
    int charges;
    bool complains;
};
SB_PRINTABLE_CASE(SkinCase)

class GorillaSkin : public Gorilla, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(GorillaSkin, TheStoredCreatureSetsSkinAndCharges) {
    const SkinCase c = GetParam();
    PlayerPrefs::SetInt("GorillaMat", c.stored);
    SceneManager::LoadScene("Sandbox");
    // Loaded without Open, since OpenSandbox would clear the captured line about the missing skin.
    Frames(2);
    PlayerManager& creature = Creature();
    EXPECT_EQ(creature.SpecialEffectsCounter, c.charges);
    EXPECT_EQ(creature.GorillaSpecialEffectCount->text, std::to_string(c.charges));
    const glm::vec4 tint = creature.GorillaSkin->GetComponent<FigureRenderer>()->tint;
    EXPECT_EQ(tint, creature.GorillaMat[static_cast<size_t>(c.wornSkin)]);
    EXPECT_EQ(Logged("GorillaMat " + std::to_string(c.stored) + " has no skin; playing creature " +
                     std::to_string(c.wornSkin)),
              c.complains ? 1 : 0);
}

// Skins run from 0 to 4. A stored 5 or 1000 plays as 4 with five charges, and -1 plays as 0 with
// one; just these three log a complaint.
INSTANTIATE_TEST_SUITE_P(Stored, GorillaSkin,
                         ::testing::Values(SkinCase{0, 0, 1, false}, SkinCase{2, 2, 3, false},
                                           SkinCase{4, 4, 5, false}, SkinCase{5, 4, 5, true},
                                           SkinCase{-1, 0, 1, true}, SkinCase{1000, 4, 5, true}),
                         ::sb::testing::CaseName{});

TEST_F(Gorilla, StartsWithItsRigidBodyAndAFullBar) {
    Open();
    EXPECT_EQ(Creature().rigidBody.Get(), Creature().GetComponent<Rigidbody>());
    EXPECT_FLOAT_EQ(Creature().FilledPower->fillAmount, 1.0f);
    // The bar shows power as a share of 100, so 40 fills 0.4 of it.
    Creature().gorillaPower = 40;
    Frames(1);
    EXPECT_FLOAT_EQ(Creature().FilledPower->fillAmount, 0.4f);
}

TEST_F(Gorilla, WithoutARigidBodyItSaysSo) {
    // Built by hand with no Rigidbody beside the PlayerManager, so its start has to report the
    // gap.
    GameObject& o = Make("Bare creature");
    o.AddComponent<PlayerManager>();
    Frames(1);
    EXPECT_EQ(Logged("A RigidBody component is required on this game object."), 1);
}

// ---- polled buttons --------------------------------------------------------

TEST_F(Gorilla, OnlyOnePolledButtonActsInAFrameAndTheLeapGoesFirst) {
    Open();
    Joystick::PressButton("Attack1");
    Joystick::PressButton("Attack2");
    // Pressed last but served first. All three presses are pending in one frame, and the leap
    // takes it alone: the single charge is spent, one roar sounds and neither attack trigger is
    // set.
    Joystick::PressButton("SpecialAttack");
    Frames(1);
    EXPECT_TRUE(Creature().isSpecialAttackOn);
    EXPECT_EQ(Creature().SpecialEffectsCounter, 0);
    EXPECT_FALSE(Triggered("isAttack"));
    EXPECT_FALSE(Triggered("isAttack2"));
    EXPECT_EQ(Sounds("Gorilla2"), 1);
}

struct CooldownCase {
    // Game seconds between the first press's frame and the second press.
    float secondPressAfter;
    bool acts;
};
SB_PRINTABLE_CASE(CooldownCase)

class PolledCooldown : public Gorilla, public ::testing::WithParamInterface<CooldownCase> {};

TEST_P(PolledCooldown, ASecondPolledPressWaitsSevenTenthsOfASecond) {
    Open();
    Press("Attack1");
    EXPECT_TRUE(Creature().isattackenabled);
    EXPECT_TRUE(Triggered("isAttack"));
    RunGameSeconds(GetParam().secondPressAfter);
    Press("Attack2");
    // At 0.8 s the one-second attack is still running, yet the second press acts. It is the 0.7 s
    // cooldown that decides, not the end of the attack.
    EXPECT_EQ(Triggered("isAttack2"), GetParam().acts);
    // A press swallowed by the cooldown makes no roar, so the count stays at one.
    EXPECT_EQ(Sounds("Gorilla2"), GetParam().acts ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Gap, PolledCooldown,
                         ::testing::Values(CooldownCase{0.1f, false}, CooldownCase{0.6f, false},
                                           CooldownCase{0.8f, true}, CooldownCase{1.5f, true}),
                         ::sb::testing::CaseName{});

TEST_F(Gorilla, ButtonOperationsNeedNoCooldown) {
    Open();
    Creature().OnAttackPress();
    // Called straight after the first attack with no frame between. Both triggers are set, and
    // neither call touches isattackenabled or isAttack, which a polled press does set.
    Creature().OnAttackk2Press();
    EXPECT_TRUE(Triggered("isAttack"));
    EXPECT_TRUE(Triggered("isAttack2"));
    EXPECT_FALSE(Creature().isattackenabled);
    EXPECT_FALSE(Creature().isAttack);
}

// ---- basic attack ------------------------------------------------------------

TEST_F(Gorilla, ABasicAttackHoldsTheGorillaAndArmsTheHitBoxForOneSecond) {
    Open();
    Press("Attack1");
    PlayerManager& c = Creature();
    EXPECT_TRUE(c.isAttack);
    EXPECT_TRUE(c.isAttacked);
    EXPECT_TRUE(Shown(c.AttackCollider));
    EXPECT_TRUE(AttackButtonsHidden());
    EXPECT_EQ(Constraints(), RigidbodyConstraints::FreezeAll);
    // Stops at 0.9 s, where the hit box must still be armed; the 0.2 s after it crosses the
    // one-second end, when box, flags, buttons and constraints are all put back.
    RunGameSeconds(0.9f);
    EXPECT_TRUE(Shown(c.AttackCollider));
    RunGameSeconds(0.2f);
    EXPECT_FALSE(Shown(c.AttackCollider));
    EXPECT_FALSE(c.isAttack);
    EXPECT_FALSE(c.isAttacked);
    EXPECT_TRUE(AttackButtonsShown());
    EXPECT_EQ(Constraints(), RigidbodyConstraints::FreezeRotation);
}

TEST_F(Gorilla, AWeakGorillaOnlyRoarsAtTheButtons) {
    Open();
    // Too little power for an attack. The direct operation still roars but leaves flags and
    // buttons as they were.
    Creature().gorillaPower = 6;
    Creature().OnAttackPress();
    EXPECT_EQ(Sounds("Gorilla2"), 1);
    EXPECT_FALSE(Triggered("isAttack"));
    EXPECT_TRUE(AttackButtonsShown());
    EXPECT_FALSE(Creature().isAttack);
}

// A weak polled press locks the controls and nothing ends that lock.
TEST_F(Gorilla, AWeakPolledPressLeavesTheControlsLocked) {
    Open();
    Creature().gorillaPower = 6;
    Press("Attack1");
    EXPECT_EQ(Sounds("Gorilla2"), 1);
    EXPECT_TRUE(Creature().isattackenabled);
    EXPECT_TRUE(Creature().isAttack);
    EXPECT_FALSE(Shown(Creature().Attack1));
    EXPECT_FALSE(Triggered("isAttack"));
    RunGameSeconds(3);
    EXPECT_TRUE(Creature().isAttack);
    EXPECT_FALSE(Shown(Creature().Attack1));
    // The cooldown flag clears on its own timer, separate from the attack, so it is down after
    // three seconds while isAttack is still up.
    EXPECT_FALSE(Creature().isattackenabled);
}

// ---- charges -----------------------------------------------------------------

struct ChargeCase {
    const char* what;
    int charges;
    float power;
    // True stands for a leap in progress, which is the opposite of isjump: that field is true when
    // a leap may begin.
    bool leapRunning;
    int chargesAfter;
    bool leaps;
};
SB_PRINTABLE_CASE(ChargeCase)

class SpecialCharge : public Gorilla, public ::testing::WithParamInterface<ChargeCase> {};

TEST_P(SpecialCharge, AChargeGoesWheneverThereIsOne) {
    const ChargeCase c = GetParam();
    Open();
    Creature().SpecialEffectsCounter = c.charges;
    // Writing the counter directly does not refresh the label, so it is redrawn by hand before the
    // press.
    Creature().ShowSpecialEffectsCount();
    Creature().gorillaPower = c.power;
    Creature().isjump = !c.leapRunning;
    Creature().OnJumpPress();
    EXPECT_EQ(Creature().SpecialEffectsCounter, c.chargesAfter) << c.what;
    EXPECT_EQ(Creature().GorillaSpecialEffectCount->text, std::to_string(c.chargesAfter)) << c.what;
    EXPECT_EQ(Creature().isSpecialAttackOn, c.leaps) << c.what;
    EXPECT_FLOAT_EQ(Time::timeScale(), c.leaps ? 0.4f : 1.0f) << c.what;
    // The roar comes with every press, even when no leap follows.
    EXPECT_EQ(Sounds("Gorilla2"), 1) << c.what;
}

// A charge is spent before anything else is decided: too weak or already leaping, 2 still drops to
// 1 without a leap. With none left the counter stays at 0 and does not go negative.
INSTANTIATE_TEST_SUITE_P(
    Press, SpecialCharge,
    ::testing::Values(ChargeCase{"ready", 2, 100, false, 1, true},
                      ChargeCase{"too weak", 2, 6, false, 1, false},
                      ChargeCase{"already leaping", 2, 100, true, 1, false},
                      ChargeCase{"no charge left", 0, 100, false, 0, false}), ::sb::testing::CaseName{});

TEST_F(Gorilla, APolledLeapAtLowPowerStillSpendsItsCharge) {
    Open();
    Creature().gorillaPower = 5;
    Press("SpecialAttack");
    // The sandbox starts with creature 0 and so one charge, which the press uses up although no
    // leap starts.
    EXPECT_EQ(Creature().SpecialEffectsCounter, 0);
    EXPECT_FALSE(Creature().isSpecialAttackOn);
    EXPECT_TRUE(Creature().isAttack);
    EXPECT_TRUE(Creature().isattackenabled);
}

// ---- the special power's timeline -----------------------------------------------

TEST_F(Gorilla, TheLeapRunsThreeAndAHalfGameSecondsMostlyInSlowMotion) {
    Open();
    PlayerManager& c = Creature();
    c.OnJumpPress();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.4f);
    EXPECT_FALSE(Shown(c.CameraMain));
    EXPECT_TRUE(Shown(c.CameraTR));
    const auto& cameraTriggers = c.CameraTR->GetComponent<Animator>()->TriggersSet();
    EXPECT_EQ(std::count(cameraTriggers.begin(), cameraTriggers.end(), "isSpecialOn"), 1);
    EXPECT_EQ(Logged("Special Attack press"), 1);
    EXPECT_TRUE(AttackButtonsHidden());
    EXPECT_EQ(Constraints(), RigidbodyConstraints::FreezeAll);

    // At a scale of 0.4 each real second gives 0.4 game seconds. The trailing comments keep the
    // running total in game time, and the checks sit on either side of each step.
    RunSeconds(1.0f);  // 0.4 game seconds
    EXPECT_FALSE(Triggered("isJump"));
    RunSeconds(0.5f);  // 0.6
    EXPECT_TRUE(Triggered("isJump"));
    RunSeconds(2.0f);  // 1.4
    EXPECT_FALSE(Shown(c.boomeffect));
    EXPECT_EQ(Count(testing::kImpact), 0);
    RunSeconds(0.5f);  // 1.6: landed
    EXPECT_TRUE(Shown(c.boomeffect));
    ASSERT_EQ(Count(testing::kImpact), 1);
    // The impact effect appears 1.2 below the gorilla, which stands at the origin.
    EXPECT_NEAR(FindWithTag(testing::kImpact)->transform().Position().y, -1.2f, 1e-3f);
    RunSeconds(2.0f);  // 2.4
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.4f);
    // From 2.4 the last 0.1 of slow motion takes 0.25 real seconds; the other 0.25 runs at normal
    // speed, giving 2.75. From here on real and game time are equal again.
    RunSeconds(0.5f);  // 2.75: back to normal speed since 2.5
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(Shown(c.boomeffect));
    EXPECT_FALSE(c.isSpecialAttackOn);
    EXPECT_FALSE(c.isjump);
    RunSeconds(0.65f);  // 3.4
    // The slow motion is over, but a new leap is not allowed until 3.5, when the cameras, buttons
    // and constraints also return.
    EXPECT_FALSE(c.isjump);
    EXPECT_TRUE(c.isAttacked);
    RunSeconds(0.2f);  // 3.6
    EXPECT_TRUE(c.isjump);
    EXPECT_FALSE(c.isAttacked);
    EXPECT_TRUE(Shown(c.CameraMain));
    EXPECT_FALSE(Shown(c.CameraTR));
    EXPECT_TRUE(AttackButtonsShown());
    EXPECT_EQ(Constraints(), RigidbodyConstraints::FreezeRotation);
}

TEST_F(Gorilla, APauseHaltsTheLeapAndResumingRunsTheRestAtNormalSpeed) {
    Open();
    PlayerManager& c = Creature();
    c.OnJumpPress();
    RunSeconds(2.0f);  // 0.8 game seconds in
    Level().PausePress();
    // The time scale is zero, so five real seconds add nothing to the leap's 0.8.
    RunSeconds(5.0f);
    EXPECT_FALSE(Shown(c.boomeffect));
    EXPECT_FALSE(c.isjump);
    Level().ResumePress();
    // ResumePress sets the scale to 1, not back to 0.4, so real seconds now count in full: 0.8
    // plus 0.8 reaches 1.6, just past the landing.
    RunSeconds(0.8f);  // 1.6 game seconds in
    EXPECT_TRUE(Shown(c.boomeffect));
    RunSeconds(1.8f);  // 3.4
    EXPECT_FALSE(c.isjump);
    RunSeconds(0.2f);  // 3.6
    EXPECT_TRUE(c.isjump);
}

TEST_F(Gorilla, TheLastChargeSwapsTheLeapButtonForTheVideoOffer) {
    Open();
    PlayerManager& c = Creature();
    ASSERT_EQ(c.SpecialEffectsCounter, 1);
    c.OnJumpPress();
    EXPECT_TRUE(Shown(c.Attack3));
    // The leap takes 2.5 game seconds at 0.4, or 6.25 real ones, plus one more at normal speed:
    // 7.25 in all, so 8 sees it finished. Until then the leap button stays on screen.
    RunSeconds(8);
    EXPECT_FALSE(Shown(c.Attack3));
    EXPECT_TRUE(Shown(c.AttackVideowatch));
}

TEST_F(Gorilla, ABasicAttackAlsoOffersTheVideoOnceTheChargesAreGone) {
    Open();
    Creature().SpecialEffectsCounter = 0;
    Creature().OnAttackPress();
    // The swap for the video offer happens as the attack ends after one second, so the run goes
    // slightly past it.
    RunGameSeconds(1.1f);
    EXPECT_FALSE(Shown(Creature().Attack3));
    EXPECT_TRUE(Shown(Creature().AttackVideowatch));
}

// ---- after the win -------------------------------------------------------------

struct EndingCase {
    bool special;
    bool roaring;
};
SB_PRINTABLE_CASE(EndingCase)

class AttackEnding : public Gorilla, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(AttackEnding, TheButtonsComeBackOnlyWhileTheLevelIsNotWon) {
    Open();
    if (GetParam().special) Creature().OnJumpPress();
    else Creature().OnAttackPress();
    // Set after the press, so the attack starts as usual and only its ending meets the won level.
    Level().isRoaring = GetParam().roaring;
    RunSeconds(8);
    // The attack itself ends in either case; winning only keeps the buttons from coming back.
    EXPECT_FALSE(Creature().isAttack);
    EXPECT_TRUE(GetParam().roaring ? AttackButtonsHidden() : AttackButtonsShown());
}

INSTANTIATE_TEST_SUITE_P(Kind, AttackEnding,
                         ::testing::Values(EndingCase{false, false}, EndingCase{false, true},
                                           EndingCase{true, false}, EndingCase{true, true}),
                         ::sb::testing::CaseName{});

// ---- death ---------------------------------------------------------------------

struct DeathCase {
    float power;
    bool dies;
};
SB_PRINTABLE_CASE(DeathCase)

class Death : public Gorilla, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(Death, BelowOnePowerTheGorillaDiesOnce) {
    Open();
    Creature().gorillaPower = GetParam().power;
    Frames(1);
    EXPECT_EQ(Creature().isdead, GetParam().dies);
    // Power stays below one for these frames, so a death that was not guarded would repeat its
    // sound and trigger.
    Frames(30);
    EXPECT_EQ(Sounds("Hit"), GetParam().dies ? 1 : 0);
    EXPECT_EQ(TriggerCount("isDeath"), GetParam().dies ? 1 : 0);
}

// The limit is exclusive: exactly 1.0 lives, 0.9 dies, and a value already below zero counts as
// dead too.
INSTANTIATE_TEST_SUITE_P(Power, Death,
                         ::testing::Values(DeathCase{0.9f, true}, DeathCase{-0.3f, true}, DeathCase{1.0f, false},
                                           DeathCase{40, false}), ::sb::testing::CaseName{});

TEST_F(Gorilla, TheFailPanelFollowsDeathFiveGameSecondsLater) {
    Open();
    Creature().gorillaPower = 0.9f;
    Frames(1);
    EXPECT_TRUE(Creature().isAttack);
    EXPECT_TRUE(AttackButtonsHidden());
    // 4.9 s is just short of the five-second delay and the next 0.2 s passes it. The panel then
    // stops time, so nothing further can be measured with RunGameSeconds.
    RunGameSeconds(4.9f);
    EXPECT_FALSE(Shown(Level().LooseScreen));
    RunGameSeconds(0.2f);
    EXPECT_TRUE(Shown(Level().LooseScreen));
    EXPECT_FALSE(Shown(Level().MiniMapOnOff));
    EXPECT_EQ(Sounds("levelFailed"), 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(Gorilla, WalkAndIdleFollowTheStick) {
    Open();
    Creature().MoveStart();
    Creature().MoveStop();
    const auto& set = Creature().animator->TriggersSet();
    ASSERT_GE(set.size(), 2u);
    // Read from the end of the list, because triggers set earlier may come before these two.
    EXPECT_EQ(set[set.size() - 2], "isWalk");
    EXPECT_EQ(set.back(), "isIdle");
}

}  // namespace
}  // namespace sb
