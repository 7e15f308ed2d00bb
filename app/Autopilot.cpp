#include "app/Autopilot.h"

#include <cmath>
#include <limits>
#include <vector>

#include "common/SceneNames.h"
#include "gameplay/InGameUIManager.h"
#include "gameplay/PlayerManager.h"
#include "platform/console/Console.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Time.h"
#include "platform/packages/MapMarker.h"
#include "platform/ui/Button.h"

namespace sb {
namespace {

constexpr int kMenuPause = 45;              // frames a visitor looks at a screen before pressing
constexpr int kLevelFrameLimit = 60 * 240;  // the clock is 120 s; the win sequence adds a few
// From the target's middle: the hit-box reaches three units ahead of the chest, and the
// gorilla's body keeps 1.2 m off a wall, so a building's corner (4.3 m out) is still in reach.
constexpr float kStrikeReach = 5.5f;
constexpr float kFacingDegrees = 20;
constexpr int kAttackEvery = 50;            // frames; the cooldown is 0.7 s
constexpr float kBlockedStride = 0.5f;      // metres walked in kAttackEvery frames by a gorilla held up

GameObject* NearestTarget(const glm::vec3& from) {
    static std::vector<MapMarker*> markers;
    FindObjectsOfType(markers);
    GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (MapMarker* m : markers) {
        if (!m->isActiveAndEnabled()) continue;
        const float d = glm::distance(from, m->transform().Position());
        if (d < bestDistance) {
            bestDistance = d;
            best = &m->gameObject();
        }
    }
    return best;
}

// Signed angle in degrees from the gorilla's heading to the target, about +y.
float TurnTowards(const Transform& gorilla, const glm::vec3& target) {
    glm::vec3 to = target - gorilla.Position();
    to.y = 0;
    glm::vec3 forward = gorilla.Forward();
    forward.y = 0;
    if (glm::length(to) < 1e-3f || glm::length(forward) < 1e-3f) return 0;
    to = glm::normalize(to);
    forward = glm::normalize(forward);
    const float sine = forward.z * to.x - forward.x * to.z;  // positive: the target is to the right
    return glm::degrees(std::atan2(sine, glm::dot(forward, to)));
}

}  // namespace

const char* OutcomeName(Autopilot::Outcome outcome) {
    switch (outcome) {
        case Autopilot::Outcome::Running: return "running";
        case Autopilot::Outcome::Won: return "won";
        case Autopilot::Outcome::Lost: return "lost";
        case Autopilot::Outcome::Stuck: return "stuck";
    }
    return "?";
}

bool Autopilot::Press(const char* buttonName) {
    GameObject* o = Engine::Get().Find(buttonName);
    Button* b = o ? o->GetComponent<Button>() : nullptr;
    if (!b) return false;
    report_(std::string("Press: ") + buttonName);
    Do(std::string("call \"") + buttonName + "\".Button.Click");
    framesInScene_ = 0;
    return true;
}

void Autopilot::GoHome() {
    InGameUIManager* level = InGameUIManager::Instance();
    if (!level) return;
    report_("Press: HOME");
    level->HomePress();
}

Autopilot::Outcome Autopilot::Step() {
    const std::string& scene = SceneManager::GetActiveScene().name;
    if (scene != lastScene_) {
        lastScene_ = scene;
        framesInScene_ = 0;
        report_("Scene: " + scene);
    }
    ++framesInScene_;
    PlayerManager* gorilla = PlayerManager::Instance();
    InGameUIManager* level = InGameUIManager::Instance();
    if (gorilla && level) return Level(*gorilla, *level);
    Menus(scene);
    return framesInScene_ > 60 * 60 ? Outcome::Stuck : Outcome::Running;
}

void Autopilot::Menus(const std::string& scene) {
    if (framesInScene_ < kMenuPause) return;
    if (scene == SceneNames::kMainMenu) Press("StartButton");
    else if (scene == SceneNames::kGorillaSelection) Press("PlayButton");
    else if (scene == SceneNames::kLevelSelection) Press("Level2");
}

Autopilot::Outcome Autopilot::Level(PlayerManager& gorilla, InGameUIManager& level) {
    if (level.WinScreen && level.WinScreen->activeInHierarchy()) {
        report_("Result: won");
        return Outcome::Won;
    }
    if (level.LooseScreen && level.LooseScreen->activeInHierarchy()) {
        report_("Result: lost");
        return Outcome::Lost;
    }
    if (++framesInLevel_ > kLevelFrameLimit) return Outcome::Stuck;
    // An offer of a video pauses the level; the visitor declines it.
    const bool offered = (level.TimePower && level.TimePower->activeInHierarchy()) ||
                         (level.HealthPower && level.HealthPower->activeInHierarchy());
    if (offered) {
        report_("Press: CloseHealthTimerPopup");
        Do("call InGameUIManager.CloseHealthTimerPopup");
        return Outcome::Running;
    }
    GameObject* target = NearestTarget(gorilla.transform().Position());
    if (!target) {
        Steer(0, 0);
        return Outcome::Running;
    }
    WalkTo(gorilla, *target);
    return Outcome::Running;
}

void Autopilot::WalkTo(PlayerManager& gorilla, const GameObject& target) {
    const glm::vec3 at = target.transform().Position();
    const float turn = TurnTowards(gorilla.transform(), at);
    const float distance = glm::distance(gorilla.transform().Position(), at);
    const bool facing = std::abs(turn) < kFacingDegrees;
    const bool walking = facing && distance > kStrikeReach * 0.6f;
    Steer(std::clamp(turn / 45.0f, -1.0f, 1.0f), walking ? 1.0f : 0.0f);
    ++framesSinceAttack_;
    // Something in the way (a launcher, a parked car, a block) stops the gorilla: smash it.
    if (++framesSinceStride_ >= kAttackEvery) {
        const glm::vec3 here = gorilla.transform().Position();
        const bool blocked = walking && glm::distance(here, lastStride_) < kBlockedStride;
        lastStride_ = here;
        framesSinceStride_ = 0;
        if (blocked && framesSinceAttack_ >= kAttackEvery) {
            framesSinceAttack_ = 0;
            Do("press Attack1");
            return;
        }
    }
    if (!facing || distance > kStrikeReach || framesSinceAttack_ < kAttackEvery) return;
    framesSinceAttack_ = 0;
    if (!specialUsed_ && gorilla.SpecialEffectsCounter > 0) {
        specialUsed_ = true;
        report_("Press: SpecialAttack");
        Do("press SpecialAttack");
    } else {
        Do("press Attack1");
    }
}

void Autopilot::Steer(float turn, float walk) {
    if (turn != turn_) Do("axis Horizontal " + std::to_string(turn));
    if (walk != walk_) Do("axis Vertical " + std::to_string(walk));
    turn_ = turn;
    walk_ = walk;
}

// Everything it presses goes through the console, as a player's input would, so a
// recorded attract run plays back.
void Autopilot::Do(const std::string& line) {
    static console::Host host;
    console::Console::Get().Execute(line, host);
}

}  // namespace sb
