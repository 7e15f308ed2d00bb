/*
 * Leads the player through a fixed sequence of prompts by polling the game state each frame. Start
 * notes the time and the gorilla's position, hides the banner and shows the current step's prompt;
 * Update tests that step alone and moves on by at most one step per frame. The banner follows the
 * clock, whatever step has been reached.
 */
#include "flow/TutorialPrompt.h"

#include <array>

#include <glm/geometric.hpp>

#include "gameplay/InGameUIManager.h"
#include "gameplay/PlayerManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/packages/MapMarker.h"

namespace sb {

SB_REGISTER(TutorialPrompt)

namespace {

// Indexed by step, so the order must match the Step enum, with the closing line at Done.
constexpr std::array<const char*, TutorialPrompt::Done + 1> kPrompts = {
    "WALK: push the stick, or press W A S D",
    "SMASH: press J or K, or tap SMASH or SWIPE",
    "LEAP: press L, or tap LEAP",
    "FIND THE TARGET: gold marks targets, red rings mark guards that shoot",
    "WELL DONE! Smash the marked targets before time runs out",
};

}  // namespace

void TutorialPrompt::Bind(TypeBuilder<TutorialPrompt>& t) {
    t.SB_FIELD(prompt)
        .SB_FIELD(banner)
        .SB_FIELD(bannerAt)
        .SB_FIELD(walkDistance)
        .SB_FIELD(findDistance)
        .SB_FIELD(step);
}

void TutorialPrompt::Start() {
    startedAt_ = Time::time();
    if (const PlayerManager* creature = PlayerManager::Instance()) walkFrom_ = creature->transform().Position();
    if (GameObject* b = banner.Get()) b->SetActive(false);
    ShowStep();
}

void TutorialPrompt::Update() {
    if (step < Done && StepDone()) {
        ++step;
        ShowStep();
    }
    GameObject* b = banner.Get();
    if (b && !b->activeSelf() && Time::time() - startedAt_ >= bannerAt) b->SetActive(true);
}

void TutorialPrompt::ShowStep() {
    if (Text* text = prompt.Get()) text->text = kPrompts[static_cast<size_t>(step)];
}

bool TutorialPrompt::StepDone() const {
    const PlayerManager* creature = PlayerManager::Instance();
    if (!creature) return false;
    switch (step) {
        // Straight-line distance from the start, not path length: with walkDistance 2, pacing 1.5
        // metres out and back never counts.
        case Walk: return glm::distance(creature->transform().Position(), walkFrom_) >= walkDistance;
        // The special attack is ruled out here so that a leap cannot pass for a smash.
        case Smash: return creature->isAttack && !creature->isSpecialAttackOn;
        case Leap: return creature->isSpecialAttackOn;
        case FindTarget: {
            const InGameUIManager* level = InGameUIManager::Instance();
            return (level && level->TargetAchived > 0) || NearATarget(creature->transform().Position());
        }
        default: return false;
    }
}

bool TutorialPrompt::NearATarget(const glm::vec3& at) const {
    bool near = false;
    Engine::Get().ForEachOfType(MapMarker::StaticType(), [&](Behaviour* b) {
        // Disabled markers are passed over; one exactly findDistance away counts.
        if (b->enabled() && glm::distance(b->transform().Position(), at) <= findDistance) near = true;
    });
    return near;
}

}  // namespace sb
