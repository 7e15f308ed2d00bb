/*
 * Drives the panel of one target tile: SetTarget fills in the prices, places the panel and shows
 * it, and LateUpdate keeps it in place. Upgrade and Sell act on the tile, then deselect it through
 * the build manager, whose DeselectNode calls back into Hide. Each widget reference may be unset
 * and is then skipped.
 */
#include "platform/packages/BuildManagerNodeUI.h"

#include <string>

#include "platform/packages/BuildManager.h"
#include "platform/packages/BuildManagerCamera.h"
#include "platform/ui/CanvasScale.h"
#include "platform/ui/RectTransform.h"

namespace sb {

void NodeUI::Bind(TypeBuilder<NodeUI>& t) {
    t.SB_FIELD(ui)
        .SB_FIELD(upgradeCost)
        .SB_FIELD(upgradeButton)
        .SB_FIELD(sellAmount)
        .SB_OP(Upgrade)
        .SB_OP(Sell)
        .SB_OP(Hide);
}

SB_REGISTER(NodeUI)

namespace {

std::string Price(int amount) { return "$" + std::to_string(amount); }

}  // namespace

void NodeUI::SetTarget(BuildSite& node) {
    target_ = &node;
    ShowPrices(node);
    // Placed before it is activated, so the panel does not appear at the previous tile's position.
    FollowTarget();
    if (GameObject* panel = ui.Get()) panel->SetActive(true);
}

void NodeUI::Hide() {
    target_ = nullptr;
    if (GameObject* panel = ui.Get()) panel->SetActive(false);
}

void NodeUI::ShowPrices(const BuildSite& node) {
    const TurretBlueprint* built = node.BuiltBlueprint();
    // A tile without a turret also fails this test, so it shows "DONE", a disabled button and a
    // sale price of $0.
    const bool canUpgrade = built && !node.IsUpgraded();
    if (Text* label = upgradeCost.Get()) label->text = canUpgrade ? Price(built->upgradeCost) : "DONE";
    if (Button* button = upgradeButton.Get()) button->interactable = canUpgrade;
    // The sale price is half the build cost even after an upgrade: a cost of 75 shows $37.
    if (Text* label = sellAmount.Get()) label->text = built ? Price(built->GetSellAmount()) : Price(0);
}

void NodeUI::LateUpdate() { FollowTarget(); }

// The camera pans and zooms, so the panel is put back over its tile every frame.
void NodeUI::FollowTarget() {
    const BuildSite* node = target_.Get();
    GameObject* panel = ui.Get();
    if (!node || !panel) return;
    auto* rect = panel->GetComponent<RectTransform>();
    glm::vec2 onScreen;
    // When the tile is behind the camera or there is no main camera, the panel stays where it was
    // last put.
    if (!rect || !BuildCamera::WorldToScreenPoint(node->GetBuildPosition(), onScreen)) return;
    // Both anchors go to one corner, so the anchored position is an offset from that point and not
    // from a stretched area.
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->anchoredPosition = CanvasScale::ToLayout(onScreen);
}

void NodeUI::Upgrade() {
    BuildSite* node = target_.Get();
    // Checked here as well as through the button's state, since the operation is also bound by
    // name.
    if (!node || !node->BuiltBlueprint() || node->IsUpgraded()) return;
    node->UpgradeTurret();
    if (BuildManager* manager = BuildManager::Instance()) manager->DeselectNode();
}

void NodeUI::Sell() {
    BuildSite* node = target_.Get();
    if (!node || !node->BuiltBlueprint()) return;
    node->SellTurret();
    if (BuildManager* manager = BuildManager::Instance()) manager->DeselectNode();
}

}  // namespace sb
