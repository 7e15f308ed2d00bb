/*
 * Drives the gorilla through flags that timed coroutines clear again. Each frame Update redraws
 * the power bar, checks for death and polls the buttons. An attack that goes ahead hides the
 * buttons, freezes the body and starts a coroutine that undoes both when its time is up:
 * DelayCollider for the basic attacks, DelayAnimation for the leap. The waits run in game time, so
 * a change of time scale, here or in InGameUIManager, stretches them. The level's roaring flag is
 * read before the buttons return, so a win during an attack keeps them hidden.
 */
#include "gameplay/PlayerManager.h"

#include <algorithm>
#include <cstdio>

#include "ads/AdsManager.h"
#include "gameplay/Blast.h"
#include "gameplay/BodySmash.h"
#include "gameplay/Cues.h"
#include "gameplay/HudVisibility.h"
#include "gameplay/InGameUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/packages/Joystick.h"
#include "platform/services/DebugLog.h"
#include "platform/services/PlayerPrefs.h"
#include "progress/ChosenSkin.h"

namespace sb {
namespace {

// Only a threshold: nothing here subtracts it, so a power of 6 is refused while 6.5 attacks and
// stays 6.5.
constexpr float kAttackCost = 6;          // attacks need more power than this
constexpr float kCooldownSeconds = 0.7f;  // between polled button presses
constexpr float kSpecialTimeScale = 0.4f;
const glm::vec3 kImpactBelowFeet{0, -1.2f, 0};

// False when there is no level controller, so the controls still come back in a scene without one.
bool IsRoaring() {
    InGameUIManager* level = InGameUIManager::Instance();
    return level && level->isRoaring;
}

}  // namespace

SB_REGISTER(PlayerManager)

void PlayerManager::Bind(TypeBuilder<PlayerManager>& t) {
    t.SB_FIELD(Attack1)
        .SB_FIELD(Attack2)
        .SB_FIELD(Attack3)
        .SB_FIELD(CameraTR)
        .SB_FIELD(CameraMain)
        .SB_FIELD(DummyBuilding)
        .SB_FIELD(smallDummyBuilding)
        .SB_FIELD(dummyButtons)
        .SB_FIELD(DummyJoystick)
        .SB_FIELD(AttackVideowatch)
        .SB_FIELD(AttackCollider)
        .SB_FIELD(boomeffect)
        .SB_FIELD(DestructionEffect)
        .SB_FIELD(ElectricDamageEffect)
        .SB_FIELD(SpecialEffectParticle)
        .SB_FIELD(isAttacked)
        .SB_FIELD(GorillaSkin)
        .SB_FIELD(GorillaMat)
        .SB_FIELD(GorillaFace)
        .SB_FIELD(animator)
        .SB_FIELD(rigidBody)
        .SB_FIELD(FilledPower)
        .SB_FIELD(isSpecialAttackOn)
        .SB_FIELD(power)
        .SB_FIELD(redius)
        .SB_FIELD(upforce)
        .SB_FIELD(gorillaPower)
        .SB_FIELD(SpecialEffectsCounter)
        .SB_FIELD(GorillaSpecialEffectCount)
        .SB_FIELD(isjump)
        .SB_FIELD(isdead)
        .SB_FIELD(isAttack)
        .SB_FIELD(isattackenabled)
        .SB_OP(OnJumpPress)
        .SB_OP(OnAttackPress)
        .SB_OP(OnAttackk2Press)
        .SB_OP(MoveStart)
        .SB_OP(MoveStop)
        .SB_OP(WatchVidTOEarnEffect)
        .SB_OP(BombEffect);
}

// ---- start and every frame -------------------------------------------------

void PlayerManager::Start() {
    WearStoredSkin();
    rigidBody = GetComponent<Rigidbody>();
    if (!rigidBody) Debug::Log("A RigidBody component is required on this game object.");
}

// The skin also sets the starting charges, replacing whatever value the counter held: index 0
// gives 1 charge, index 2 gives 3. With skin colours present, ChosenCreature picks the index from
// their number, and its result must lie inside GorillaMat because it is used unchecked. With none,
// the raw stored number alone sets the count.
void PlayerManager::WearStoredSkin() {
    int chosen = PlayerPrefs::GetInt("GorillaMat");
    if (!GorillaMat.empty()) {
        chosen = ChosenCreature(GorillaMat.size());
        // GorillaFace may be shorter than GorillaMat; a skin past its end is worn without a face
        // colour instead of reading out of range.
        const std::optional<glm::vec4> face =
            chosen < static_cast<int>(GorillaFace.size()) ? std::optional(GorillaFace[chosen]) : std::nullopt;
        if (GameObject* skin = GorillaSkin.Get()) WearSkin(*skin, GorillaMat[chosen], face);
    }
    SpecialEffectsCounter = chosen + 1;
    ShowSpecialEffectsCount();
}

void PlayerManager::Update() {
    // A power of 50 gives a fill of 0.5, so 100 is a full bar.
    if (Image* bar = FilledPower.Get()) bar->fillAmount = gorillaPower / 100;
    CheckDeath();
    PollSpecialAttack();
    PollAttack("Attack1", "isAttack", true);
    PollAttack("Attack2", "isAttack2", false);
}

// Any power below 1 is death, so 0.5 already counts although the bar is not quite empty. The
// isdead flag lets the sequence start once; without it every later frame would start another
// GorillaDeath.
void PlayerManager::CheckDeath() {
    if (gorillaPower >= 1 || isdead) return;
    PlayCue("Hit");
    isdead = true;
    isAttack = true;
    HideAttackButtons();
    Trigger("isDeath");
    StartCoroutine(GorillaDeath());
}

// The cooldown starts at once, so only one polled button acts per frame.
void PlayerManager::PollSpecialAttack() {
    if (!Joystick::GetButtonDown("SpecialAttack") || isattackenabled) return;
    StartCoroutine(AttackEnabled());
    isAttack = true;
    Hide(Attack1);
    Roar();
    // SpendCharge must stay first, since the later tests decide only whether the leap follows.
    // With 1 charge and a power of 5 the counter drops to 0 and no leap starts; with 0 charges the
    // test stops there.
    if (SpendCharge() && gorillaPower > kAttackCost && isjump) ReleaseSpecialPower();
}

// A press during the cooldown is dropped, not remembered for later. The button and the animator
// trigger have separate names: "Attack1" fires "isAttack", "Attack2" fires "isAttack2".
void PlayerManager::PollAttack(std::string_view button, std::string_view trigger, bool hidesAttack1) {
    if (!Joystick::GetButtonDown(button) || isattackenabled) return;
    StartCoroutine(AttackEnabled());
    if (hidesAttack1) Hide(Attack1);
    isAttack = true;
    Roar();
    if (gorillaPower > kAttackCost) StartBasicAttack(trigger);
}

// ---- buttons ---------------------------------------------------------------

void PlayerManager::OnJumpPress() {
    Roar();
    if (SpendCharge() && gorillaPower > kAttackCost && isjump) ReleaseSpecialPower();
}

void PlayerManager::OnAttackPress() {
    Roar();
    if (gorillaPower > kAttackCost) StartBasicAttack("isAttack");
}

void PlayerManager::OnAttackk2Press() {
    Roar();
    if (gorillaPower > kAttackCost) StartBasicAttack("isAttack2");
}

void PlayerManager::MoveStart() { Trigger("isWalk"); }

void PlayerManager::MoveStop() { Trigger("isIdle"); }

void PlayerManager::WatchVidTOEarnEffect() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowRewardedVideo(RewardType::WatchForSpecialPower);
}

// ---- attacks ---------------------------------------------------------------

// A charge goes whenever there is one, even if the power or a running leap
// then stops the special power.
bool PlayerManager::SpendCharge() {
    if (SpecialEffectsCounter <= 0) return false;
    --SpecialEffectsCounter;
    ShowSpecialEffectsCount();
    return true;
}

// Callers check the power first. The freeze and the hidden buttons last until DelayCollider lifts
// them, so the two must be changed together.
void PlayerManager::StartBasicAttack(std::string_view trigger) {
    HideAttackButtons();
    HoldInPlace();
    Trigger(trigger);
    isAttacked = true;
    StartCoroutine(DelayCollider());
}

// Callers must have spent a charge and found isjump true. Clearing isjump below blocks a second
// leap until DelayAnimation sets it again, and that coroutine also restores the time scale, the
// cameras and the body's freedom.
void PlayerManager::ReleaseSpecialPower() {
    isSpecialAttackOn = true;
    isAttacked = true;
    HideAttackButtons();
    HoldInPlace();
    Time::SetTimeScale(kSpecialTimeScale);
    Hide(CameraMain);
    if (GameObject* camera = CameraTR.Get()) {
        camera->SetActive(true);
        if (auto* cameraAnimator = camera->GetComponent<Animator>()) cameraAnimator->SetTrigger("isSpecialOn");
    }
    StartCoroutine(DelayAnimation());
    isjump = false;
}

void PlayerManager::BombEffect() { BlastAround(*this); }

void PlayerManager::OnCollisionEnter(const Collision& collision) {
    if (collision.gameObject) SmashWithBody(*this, *collision.gameObject);
}

// ---- HUD -------------------------------------------------------------------

void PlayerManager::ShowSpecialEffectsCount() {
    Text* label = GorillaSpecialEffectCount.Get();
    if (!label) return;
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", SpecialEffectsCounter);
    label->text = digits;
}

// Called after the controls are restored at the end of each attack; with charges left it changes
// nothing.
void PlayerManager::OfferVideoWhenOutOfCharges() {
    if (SpecialEffectsCounter > 0) return;
    Hide(Attack3);
    Show(AttackVideowatch);
}

void PlayerManager::HideAttackButtons() {
    Hide(Attack1);
    Hide(Attack2);
    Show(dummyButtons);
    Show(DummyJoystick);
}

void PlayerManager::ShowAttackButtons() {
    Show(Attack1);
    Show(Attack2);
    Hide(dummyButtons);
    Hide(DummyJoystick);
}

// Once the level is won the buttons stay hidden behind the celebration.
void PlayerManager::RestoreControlsUnlessRoaring() {
    if (!IsRoaring()) ShowAttackButtons();
}

// ---- body and animation ----------------------------------------------------

void PlayerManager::HoldInPlace() {
    if (Rigidbody* body = rigidBody.Get()) body->SetConstraints(RigidbodyConstraints::FreezeAll);
}

// Ends with movement free and rotation still locked, so collisions cannot tip the gorilla over.
void PlayerManager::FreeToMove() {
    if (Rigidbody* body = rigidBody.Get()) {
        body->SetConstraints(RigidbodyConstraints::None);
        body->SetConstraints(RigidbodyConstraints::FreezeRotation);
    }
}

void PlayerManager::Trigger(std::string_view name) {
    if (Animator* a = animator.Get()) a->SetTrigger(name);
}

void PlayerManager::Roar() { PlayCue("Gorilla2"); }

// ---- timed sequences -------------------------------------------------------

Task PlayerManager::AttackEnabled() {
    // True means blocked, the reverse of what the name suggests. The 0.7 seconds are game time: in
    // the leap's 0.4 slow motion they last 1.75 real seconds.
    isattackenabled = true;
    co_await Wait::Seconds(kCooldownSeconds);
    isattackenabled = false;
}

// The hit-box is live for one game second, and the body stays frozen for the same time.
Task PlayerManager::DelayCollider() {
    Show(AttackCollider);
    co_await Wait::Seconds(1);
    Hide(AttackCollider);
    FreeToMove();
    isAttack = false;
    RestoreControlsUnlessRoaring();
    OfferVideoWhenOutOfCharges();
    isAttacked = false;
}

// Three and a half game seconds: the first two and a half in slow motion.
Task PlayerManager::DelayAnimation() {
    Debug::Log("Special Attack press");
    // At a scale of 0.4 the first 2.5 game seconds take 6.25 real ones, and the last second runs
    // at normal speed: 7.25 in all if nothing else changes the scale.
    co_await Wait::Seconds(0.5f);
    Trigger("isJump");
    co_await Wait::Seconds(1);
    Show(boomeffect);
    const Transform& body = transform();
    if (SpecialEffectParticle.IsSet())
        Instantiate(SpecialEffectParticle.name, body.Position() + kImpactBelowFeet, body.Rotation());
    // The blast goes off 1.5 game seconds after the release, one second after the jump trigger.
    BombEffect();
    co_await Wait::Seconds(1);
    isSpecialAttackOn = false;
    Time::SetTimeScale(1);
    Hide(boomeffect);
    co_await Wait::Seconds(1);
    isjump = true;
    FreeToMove();
    isSpecialAttackOn = false;
    isAttacked = false;
    RestoreControlsUnlessRoaring();
    Show(CameraMain);
    Hide(CameraTR);
    isAttack = false;
    OfferVideoWhenOutOfCharges();
}

// Without a level controller no panel is shown, but the cue still plays and the game still stops.
Task PlayerManager::GorillaDeath() {
    PlayerManager* creature = Instance();
    (creature ? creature : this)->isAttack = true;
    co_await Wait::Seconds(5);
    if (InGameUIManager* level = InGameUIManager::Instance()) {
        Show(level->LooseScreen);
        Hide(level->MiniMapOnOff);
    }
    PlayCue("levelFailed");
    Time::SetTimeScale(0);
}

}  // namespace sb
