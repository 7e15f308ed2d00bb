// A build tile of the tower-defence level.  Pressing an empty tile builds the
// turret chosen in the shop, if the player can pay for it; pressing a tile
// with a turret selects it for the node panel (upgrade or sell).  Hovering
// tints it by whether the chosen turret is affordable.
#pragma once

#include <glm/vec4.hpp>
#include <optional>

#include "platform/packages/BuildManager.h"
#include "platform/packages/BuildManagerSite.h"
#include "platform/render/MeshRenderer.h"

namespace sb {

class Node : public BuildSite {
    SB_TYPE(Node, BuildSite)
public:
    glm::vec4 hoverColor{1, 1, 1, 1};
    glm::vec4 notEnoughMoneyColor{1, 0, 0, 1};
    glm::vec3 positionOffset{0};
    Ref<GameObject> turret;
    std::optional<TurretBlueprint> turretBlueprint;
    bool isUpgraded = false;
    Ref<MeshRenderer> rend;
    glm::vec4 startColor{1, 1, 1, 1};
    Ref<BuildManager> buildManager;

    void Start() override;
    void OnPointerDown(const PointerEventData&) override;
    void OnPointerEnter(const PointerEventData&) override;
    void OnPointerExit(const PointerEventData&) override;

    glm::vec3 GetBuildPosition() const override;
    void BuildTurret(const TurretBlueprint& blueprint);
    void UpgradeTurret() override;
    void SellTurret() override;

    const TurretBlueprint* BuiltBlueprint() const override { return turretBlueprint ? &*turretBlueprint : nullptr; }
    bool IsUpgraded() const override { return isUpgraded; }

    static void Bind(TypeBuilder<Node>& t);

private:
    void LeaveEffect(const Prefab& effect) const;
    void Tint(glm::vec4 colour);
};

}  // namespace sb
