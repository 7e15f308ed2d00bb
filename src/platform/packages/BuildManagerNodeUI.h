// The build-manager kit's node panel: shown over the selected tile with the
// upgrade price (or "DONE" once upgraded, with the upgrade button off) and the
// sale price; its buttons upgrade or sell the tile's turret and close the panel.
#pragma once

#include "platform/engine/Binding.h"
#include "platform/packages/BuildManagerSite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace sb {

class NodeUI : public Behaviour {
    SB_TYPE(NodeUI, Behaviour)
public:
    Ref<GameObject> ui;  // the panel; its rect's pivot is put on the tile's build position
    Ref<Text> upgradeCost;
    Ref<Button> upgradeButton;
    Ref<Text> sellAmount;

    void SetTarget(BuildSite& node);
    void Hide();
    void LateUpdate() override;

    void Upgrade();
    void Sell();

    static void Bind(TypeBuilder<NodeUI>& t);

private:
    void ShowPrices(const BuildSite& node);
    void FollowTarget();

    Ref<BuildSite> target_;
};

}  // namespace sb
