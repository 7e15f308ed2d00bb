/*
 * Keeps two choices that exclude each other: a turret to build and a tile selected for its panel.
 * Selecting a tile drops the turret and opens the panel on it; choosing a turret deselects the
 * tile and hides the panel. Awake publishes the object through the instance slot, which the node
 * panel uses to deselect after an upgrade or sale.
 */
#include "platform/packages/BuildManager.h"

#include "platform/packages/BuildManagerNodeUI.h"

namespace sb {

void BuildManager::Bind(TypeBuilder<BuildManager>& t) {
    t.SB_FIELD(buildEffect)
        .SB_FIELD(sellEffect)
        .SB_FIELD(nodeUI)
        .Property(
            "CanBuild", [](BuildManager& m) { return m.CanBuild(); }, [](BuildManager&, const Value&) { return false; })
        .Property(
            "HasMoney", [](BuildManager& m) { return m.HasMoney(); }, [](BuildManager&, const Value&) { return false; })
        .Property(
            "selectedNode", [](BuildManager& m) { return static_cast<Behaviour*>(m.SelectedNode()); },
            [](BuildManager&, const Value&) { return false; })
        .SB_OP(DeselectNode);
}

SB_REGISTER(BuildManager)

void BuildManager::Awake() { instance.Set(this); }

void BuildManager::SelectNode(BuildSite& node) {
    if (selectedNode_.Get() == &node) {
        DeselectNode();
        return;
    }
    selectedNode_ = &node;
    turretToBuild_.reset();
    if (NodeUI* panel = nodeUI.Get()) panel->SetTarget(node);
}

void BuildManager::DeselectNode() {
    selectedNode_ = nullptr;
    if (NodeUI* panel = nodeUI.Get()) panel->Hide();
}

void BuildManager::SelectTurretToBuild(const TurretBlueprint& blueprint) {
    // Stored as a copy, so later changes to the caller's blueprint do not reach it.
    turretToBuild_ = blueprint;
    DeselectNode();
}

// False with no turret chosen or no money source set; money equal to the cost is enough.
bool BuildManager::HasMoney() const { return turretToBuild_ && money && *money >= turretToBuild_->cost; }

}  // namespace sb
