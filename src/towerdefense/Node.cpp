/*
 * Turns pointer events on a tile into builds, selections and tints, and carries out the upgrade or
 * sale of the turret standing there. Start caches the renderer, its colour and the build manager,
 * which the pointer handlers then rely on. Building and upgrading both check the price, pay, then
 * create the turret; selling pays back and empties the tile. The shared PlayerStats counters hold
 * the money throughout.
 */
#include "towerdefense/Node.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SaturatingCount.h"
#include "platform/services/DebugLog.h"
#include "platform/ui/UiSystem.h"
#include "towerdefense/PlayerStats.h"
#include "towerdefense/TowerDefenseSound.h"

namespace sb {

// The turretBlueprint property reads as the base template's name, or an empty string on a tile
// without one; its setter refuses every value, so the blueprint changes only through building and
// selling.
void Node::Bind(TypeBuilder<Node>& t) {
    t.SB_FIELD(hoverColor)
        .SB_FIELD(notEnoughMoneyColor)
        .SB_FIELD(positionOffset)
        .SB_FIELD(turret)
        .Property(
            "turretBlueprint",
            [](Node& n) { return n.turretBlueprint ? n.turretBlueprint->turretTemplate.name : std::string(); },
            [](Node&, const Value&) { return false; })
        .SB_FIELD(isUpgraded)
        .SB_FIELD(rend)
        .SB_FIELD(buildManager)
        .SB_OP(UpgradeTurret)
        .SB_OP(SellTurret);
}

SB_REGISTER(Node)

namespace {

constexpr float kEffectLifetime = 5;
const glm::quat kNoRotation{1, 0, 0, 0};

bool PointerOverInterface() { return UiSystem::Get().IsPointerOverUi(); }

// A build or an upgrade: the purse pays, and the result panels count it as spent.
void Pay(int cost) {
    // With 400 in the purse, a cost of 100 leaves 300 and raises MoneySpent by 100.
    PlayerStats::Money = SaturatingSubtract(PlayerStats::Money, cost, "Money");
    PlayerStats::MoneySpent = SaturatingAdd(PlayerStats::MoneySpent, cost, "MoneySpent");
}

}  // namespace

void Node::Start() {
    rend = GetComponent<MeshRenderer>();
    // Read before any hover tint, since OnPointerExit restores this colour.
    if (MeshRenderer* r = rend.Get()) startColor = r->color;
    buildManager = BuildManager::Instance();
}

glm::vec3 Node::GetBuildPosition() const { return transform().Position() + positionOffset; }

void Node::OnPointerDown(const PointerEventData&) {
    // A press on the interface must not also build on or select the tile behind it.
    if (PointerOverInterface()) return;
    BuildManager* manager = buildManager.Get();
    if (!manager) return;
    if (turret) {
        manager->SelectNode(*this);
        return;
    }
    // No chosen turret means the press does nothing.
    if (const TurretBlueprint* chosen = manager->GetTurretToBuild()) BuildTurret(*chosen);
}

void Node::OnPointerEnter(const PointerEventData&) {
    if (PointerOverInterface()) return;
    const BuildManager* manager = buildManager.Get();
    if (!manager || !manager->CanBuild()) return;
    Tint(manager->HasMoney() ? hoverColor : notEnoughMoneyColor);
}

// Unlike entering, leaving has no interface check, so a tint is undone even when the pointer moves
// onto a panel.
void Node::OnPointerExit(const PointerEventData&) { Tint(startColor); }

void Node::BuildTurret(const TurretBlueprint& blueprint) {
    // A purse exactly equal to the cost is enough.
    if (PlayerStats::Money < blueprint.cost) {
        Debug::Log("Not enough money to build that!");
        return;
    }
    Pay(blueprint.cost);
    turret = Instantiate(blueprint.turretTemplate.name, GetBuildPosition(), kNoRotation);
    // The tile keeps its own copy, which later upgrades and sales take their prices from.
    turretBlueprint = blueprint;
    if (const BuildManager* manager = buildManager.Get()) LeaveEffect(manager->buildEffect);
    TowerDefenseSound::Cue(SoundCues::kTDBuild);
    Debug::Log("Turret build!");
}

void Node::UpgradeTurret() {
    if (!turretBlueprint) return;
    if (PlayerStats::Money < turretBlueprint->upgradeCost) {
        Debug::Log("Not enough money to upgrade that!");
        return;
    }
    Pay(turretBlueprint->upgradeCost);
    // The old turret goes before the reference is overwritten; afterwards the tile would have no
    // way to reach it.
    Destroy(turret.Get());
    turret = Instantiate(turretBlueprint->upgradedTemplate.name, GetBuildPosition(), kNoRotation);
    if (const BuildManager* manager = buildManager.Get()) LeaveEffect(manager->buildEffect);
    isUpgraded = true;
    TowerDefenseSound::Cue(SoundCues::kTDUpgrade);
    Debug::Log("Turret upgraded!");
}

void Node::SellTurret() {
    if (!turretBlueprint) return;
    // The sell amount comes from the blueprint, so it is read before the reset below. That reset
    // also makes a second sale return at the guard above. MoneySpent stays as it was.
    PlayerStats::Money = SaturatingAdd(PlayerStats::Money, turretBlueprint->GetSellAmount(), "Money");
    if (const BuildManager* manager = buildManager.Get()) LeaveEffect(manager->sellEffect);
    TowerDefenseSound::Cue(SoundCues::kTDSell);
    Destroy(turret.Get());
    turret = nullptr;
    turretBlueprint.reset();
    // The next turret built here starts plain, so the panel offers its upgrade again.
    isUpgraded = false;
}

void Node::LeaveEffect(const Prefab& effect) const {
    if (!effect.IsSet()) return;
    // The effect is removed after kEffectLifetime; a failed creation leaves nothing to remove.
    if (GameObject* made = Instantiate(effect.name, GetBuildPosition(), kNoRotation)) Destroy(made, kEffectLifetime);
}

void Node::Tint(glm::vec4 colour) {
    if (MeshRenderer* r = rend.Get()) r->color = colour;
}

}  // namespace sb
