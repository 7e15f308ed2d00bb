// The sandbox level for gameplay tests: a fresh store and sound log, the
// gorilla at the origin with its HUD and a level controller, plus stand-in
// effect templates tagged by their own names so a test can count what the
// smashing spawned and see where.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "gameplay/InGameUIManager.h"
#include "gameplay/PlayerManager.h"
#include "gameplay/attackCollider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Time.h"
#include "platform/packages/CameraShake.h"
#include "platform/packages/Joystick.h"
#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/SoundPlayer.h"
#include "support/EngineFixture.h"

namespace sb::testing {

// Names (and tags) of the stand-in effect templates.
inline constexpr const char* kRubble = "test.Rubble";
inline constexpr const char* kSmallRubble = "test.SmallRubble";
inline constexpr const char* kSparks = "test.Sparks";
inline constexpr const char* kHitFlash = "test.HitFlash";
inline constexpr const char* kWreckage = "test.Wreckage";
inline constexpr const char* kImpact = "test.Impact";
void RegisterStandInEffects();

class SandboxTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        RegisterStandInEffects();
        CameraShake::Reset();
        PlayerPrefs::SetInt("CurrentLevel", 1);
        PlayerPrefs::SetInt("TargetValue", 3);
        PlayerPrefs::SetInt("GorillaMat", 0);
    }

    // Loads the sandbox and runs the frame in which everything starts; the
    // gorilla spawns the counted stand-ins instead of its real effects.
    void OpenSandbox() {
        SceneManager::LoadScene("Sandbox");
        Frames(2);
        PlayerManager& c = Creature();
        c.DummyBuilding = {kRubble};
        c.smallDummyBuilding = {kSmallRubble};
        c.ElectricDamageEffect = {kSparks};
        c.DestructionEffect = {kWreckage};
        c.SpecialEffectParticle = {kImpact};
        attackCollider& box = HitBox();
        box.ElectricDamageEffect = {kSparks};
        box.basicHitExp = {kHitFlash};
        SoundPlayer::Instance()->ClearEvents();
        Debug::ClearCaptured();
    }

    static PlayerManager& Creature() { return *PlayerManager::Instance(); }
    static InGameUIManager& Level() { return *InGameUIManager::Instance(); }
    static attackCollider& HitBox() {
        return *Creature().AttackCollider.Get()->GetComponent<attackCollider>();
    }

    static GameObject& Spawn(const char* templateName, glm::vec3 at, float yaw = 0) {
        GameObject* o = Instantiate(templateName, at, EulerToQuat({0, yaw, 0}));
        EXPECT_NE(o, nullptr) << templateName;
        return *o;
    }
    static bool Exists(const Ref<GameObject>& o) { return o.Get() != nullptr; }
    static bool Shown(const Ref<GameObject>& o) { return o && o->activeSelf(); }
    static int Count(const char* tag) { return Engine::Get().CountWithTag(tag); }

    static int Sounds(std::string_view clip) { return Cues(SoundEvent::Kind::Sound, clip); }
    static int Cues(SoundEvent::Kind kind, std::string_view clip) {
        const auto& events = SoundPlayer::Instance()->Events();
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [&](const SoundEvent& e) { return e.kind == kind && e.clip == clip; }));
    }
    static int Logged(std::string_view line) {
        const auto& lines = Debug::Captured();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    static bool Triggered(std::string_view trigger) { return TriggerCount(trigger) > 0; }
    static int TriggerCount(std::string_view trigger) {
        const auto& set = Creature().animator->TriggersSet();
        return static_cast<int>(std::count(set.begin(), set.end(), trigger));
    }

    // Frames covering the given game seconds at the time scale now in force.
    static void RunGameSeconds(float seconds) {
        Frames(static_cast<int>(seconds * 60.0f / Time::timeScale() + 0.5f));
    }
    // A kit button pressed now reads as pressed in the next frame.
    static void Press(const char* button) {
        Joystick::PressButton(button);
        Frames(1);
    }
    static void Strike(GameObject& target) {
        Collision hit;
        hit.gameObject = &target;
        HitBox().OnCollisionEnter(hit);
    }
    static void Bump(GameObject& target) {
        Collision hit;
        hit.gameObject = &target;
        Creature().OnCollisionEnter(hit);
    }
};

}  // namespace sb::testing
