// The build-manager kit's single build manager: the turret chosen in the shop
// (kept after building, so the same turret goes on tile after tile), the tile
// selected for its node panel, whether the chosen turret is affordable, and
// the effects that building and selling leave.
#pragma once

#include <optional>

#include "platform/engine/Binding.h"
#include "platform/engine/Instance.h"
#include "platform/packages/BuildManagerBlueprint.h"
#include "platform/packages/BuildManagerSite.h"

namespace sb {

class NodeUI;

class BuildManager : public Behaviour {
    SB_TYPE(BuildManager, Behaviour)
public:
    static inline InstanceSlot<BuildManager> instance;
    static BuildManager* Instance() { return instance.Get(); }

    Prefab buildEffect;
    Prefab sellEffect;
    Ref<NodeUI> nodeUI;
    const int* money = nullptr;  // where the game keeps the player's money

    void Awake() override;

    // Selecting the selected tile again deselects it.
    void SelectNode(BuildSite& node);
    void DeselectNode();
    void SelectTurretToBuild(const TurretBlueprint& blueprint);

    const TurretBlueprint* GetTurretToBuild() const { return turretToBuild_ ? &*turretToBuild_ : nullptr; }
    BuildSite* SelectedNode() const { return selectedNode_.Get(); }
    bool CanBuild() const { return turretToBuild_.has_value(); }
    bool HasMoney() const;

    static void Bind(TypeBuilder<BuildManager>& t);

private:
    std::optional<TurretBlueprint> turretToBuild_;
    Ref<BuildSite> selectedNode_;
};

}  // namespace sb
