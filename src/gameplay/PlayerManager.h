// The gorilla: its power (which is also its health), its special-power
// charges, the attack state machine with the polled-button cooldown, the
// leap-and-blast special power, death, the chosen skin and its own HUD
// controls.  One per level; everyone else reaches it through Instance().
#pragma once

#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/engine/Binding.h"
#include "platform/engine/Instance.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Task.h"
#include "platform/packages/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sb {

class PlayerManager : public Behaviour {
    SB_TYPE(PlayerManager, Behaviour)
public:
    Ref<GameObject> Attack1;
    Ref<GameObject> Attack2;
    Ref<GameObject> Attack3;
    Ref<GameObject> CameraTR;    // the special-power camera, with its own animator ("isSpecialOn")
    Ref<GameObject> CameraMain;
    Prefab DummyBuilding;        // collapsed large building
    Prefab smallDummyBuilding;   // collapsed small building or launcher
    Ref<GameObject> dummyButtons;
    Ref<GameObject> DummyJoystick;
    Ref<GameObject> AttackVideowatch;
    Ref<GameObject> AttackCollider;  // the smash hit-box, live only during a basic attack
    Ref<GameObject> boomeffect;
    Prefab DestructionEffect;
    Prefab ElectricDamageEffect;
    Prefab SpecialEffectParticle;
    bool isAttacked = false;
    std::vector<glm::vec4> GorillaMat;  // skin colours, indexed by the stored "GorillaMat"
    std::vector<glm::vec4> GorillaFace;  // the bare face and chest of each skin, by the same index
    Ref<GameObject> GorillaSkin;
    Ref<Animator> animator;
    Ref<Rigidbody> rigidBody;
    Ref<Image> FilledPower;
    bool isSpecialAttackOn = false;
    float power = 0;    // explosion force of the blast
    float redius = 0;   // blast radius
    float upforce = 0;  // upward modifier of the blast
    float gorillaPower = 0;
    int SpecialEffectsCounter = 0;
    Ref<Text> GorillaSpecialEffectCount;
    bool isjump = true;
    bool isdead = false;
    bool isAttack = false;
    bool isattackenabled = false;

    static inline InstanceSlot<PlayerManager> instance;
    static PlayerManager* Instance() { return instance.Get(); }
    static void SetInstance(PlayerManager* p) { instance.Set(p); }

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

    void OnJumpPress();
    void OnAttackPress();
    void OnAttackk2Press();
    void MoveStart();
    void MoveStop();
    void WatchVidTOEarnEffect();
    void BombEffect();

    // Writes the charge counter into its label.
    void ShowSpecialEffectsCount();
    // Hides the special-power button for the video offer once the charges are gone.
    void OfferVideoWhenOutOfCharges();
    // The attack buttons give way to their inert pictures (and the joystick's).
    void HideAttackButtons();
    void ShowAttackButtons();

    static void Bind(TypeBuilder<PlayerManager>& t);

private:
    void WearStoredSkin();
    void CheckDeath();
    void PollSpecialAttack();
    void PollAttack(std::string_view button, std::string_view trigger, bool hidesAttack1);
    bool SpendCharge();
    void StartBasicAttack(std::string_view trigger);
    void ReleaseSpecialPower();
    void RestoreControlsUnlessRoaring();
    void HoldInPlace();
    void FreeToMove();
    void Trigger(std::string_view name);
    void Roar();

    Task AttackEnabled();
    Task DelayCollider();
    Task DelayAnimation();
    Task GorillaDeath();
};

}  // namespace sb
