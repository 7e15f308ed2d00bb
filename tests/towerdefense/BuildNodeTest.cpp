// Build tiles and the turret economy: building when affordable, choosing once
// for many tiles, upgrading, selling for half the build cost, selecting a
// built tile for the node panel, hover tints and presses over the interface.
#include "platform/packages/BuildManagerCamera.h"
#include "platform/packages/BuildManagerNodeUI.h"
#include "platform/packages/BuildManagerPointer.h"
#include "platform/packages/BuildManagerShop.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "support/CaseNames.h"
#include "towerdefense/Node.h"
#include "towerdefense/TowerDefenseFixture.h"

namespace sb {
namespace {

using testing::kGun;
using testing::kGunUpgraded;
using testing::kPuff;

// Each colour differs from the other two, so a test that reads a tile's colour can tell which rule
// painted it.
constexpr glm::vec4 kTile{0.5f, 0.5f, 0.5f, 1};
constexpr glm::vec4 kHover{0, 1, 0, 1};
constexpr glm::vec4 kTooDear{1, 0, 0, 1};

// 100 to build and 60 to upgrade: from the fixture's 400, one build leaves 300, an upgrade after
// it 240, and four builds leave nothing.
const TurretBlueprint kGunPrint{{kGun}, 100, {kGunUpgraded}, 60};

// Tests reach a tile by calling its pointer handlers or its build, upgrade and sell methods
// directly, with no camera or input in between; PointedTiles adds that path.
class BuildTiles : public testing::TowerDefenseTest {
protected:
    void SetUp() override {
        TowerDefenseTest::SetUp();
        manager = &Make("GameMaster").AddComponent<BuildManager>();
        // The manager gets a pointer to the player's money, so a test changes what can be afforded
        // by assigning PlayerStats::Money at any moment.
        manager->money = &PlayerStats::Money;
        manager->buildEffect = {kPuff};
        manager->sellEffect = {kPuff};
        PlayerStats::Money = 400;
    }

    // Makes a tile ready to build on. The renderer gets its colour before the node is added, and
    // tests run one frame before they use the tile, so kTile is the colour it goes back to. The
    // offset puts a turret half a unit above the tile.
    Node& Tile(glm::vec3 at = glm::vec3(0)) {
        GameObject& tile = Make("Node");
        tile.transform().SetPosition(at);
        tile.AddComponent<MeshRenderer>().color = kTile;
        tile.AddComponent<BoxCollider>().size = {4, 0.5f, 4};
        Node& node = tile.AddComponent<Node>();
        node.hoverColor = kHover;
        node.notEnoughMoneyColor = kTooDear;
        node.positionOffset = {0, 0.5f, 0};
        return node;
    }
    static void Press(Node& node) { node.OnPointerDown({}); }
    static glm::vec4 Colour(const Node& node) { return node.GetComponent<MeshRenderer>()->color; }
    // Null for a tile with no turret, which is how the tests recognise an empty one.
    static GameObject* Built(const Node& node) { return node.turret.Get(); }

    BuildManager* manager = nullptr;
};

// The members' order makes the case's name in the test list: the first case below is called
// `100_100_true_0`.
struct PriceCase {
    int money;
    int cost;
    bool builds;
    int moneyAfter;
};
SB_PRINTABLE_CASE(PriceCase)

class BuildPrice : public BuildTiles, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(BuildPrice, BuildsOnlyWhatThePlayerCanPayFor) {
    const PriceCase c = GetParam();
    Node& node = Tile({5, 0, 5});
    Frames(1);
    // Replaces the 400 set by the fixture, so the case alone decides what can be paid.
    PlayerStats::Money = c.money;
    // The blueprint goes straight to the tile, without a choice in the manager, so each case can
    // set its own cost.
    node.BuildTurret({{kGun}, c.cost, {kGunUpgraded}, 60});
    EXPECT_EQ(PlayerStats::Money, c.moneyAfter);
    EXPECT_EQ(Built(node) != nullptr, c.builds);
    // Exactly one of the two messages is logged per attempt, and a refused build leaves neither an
    // effect nor a charge.
    EXPECT_EQ(Logged("Turret build!"), c.builds ? 1 : 0);
    EXPECT_EQ(Logged("Not enough money to build that!"), c.builds ? 0 : 1);
    EXPECT_EQ(Count(kPuff), c.builds ? 1 : 0);
}

// The cases sit on the border: money equal to the cost builds and leaves 0, one short (99 for 100,
// 250 for 251) refuses and keeps the purse, and a free turret can be built with nothing.
INSTANTIATE_TEST_SUITE_P(Purses, BuildPrice,
                         ::testing::Values(PriceCase{100, 100, true, 0}, PriceCase{99, 100, false, 99},
                                           PriceCase{400, 100, true, 300}, PriceCase{0, 0, true, 0},
                                           PriceCase{250, 251, false, 250}), ::sb::testing::CaseName{});

TEST_F(BuildTiles, ATurretStandsAtTheBuildPositionAndItsEffectClearsAfterFiveSeconds) {
    Node& node = Tile({5, 0, 5});
    Frames(1);
    node.BuildTurret(kGunPrint);
    ASSERT_NE(Built(node), nullptr);
    EXPECT_EQ(Built(node)->transform().Position(), glm::vec3(5, 0.5f, 5));
    // The quaternion is written w first, so this is no rotation at all.
    EXPECT_EQ(Built(node)->transform().Rotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(node.turretBlueprint->cost, 100);
    // 4.9 seconds are 294 frames and the next 0.2 are 12 more, so the effect has to vanish between
    // 4.9 and 5.1 seconds after the build, while the turret stays.
    RunSeconds(4.9f);
    EXPECT_EQ(Count(kPuff), 1);
    RunSeconds(0.2f);
    EXPECT_EQ(Count(kPuff), 0);
    EXPECT_EQ(Count(kGun), 1);
}

TEST_F(BuildTiles, OneChoiceBuildsOnTileAfterTileUntilTheMoneyRunsOut) {
    std::vector<Node*> tiles;
    for (int i = 0; i < 5; ++i) tiles.push_back(&Tile({static_cast<float>(i) * 5, 0, 0}));
    Frames(1);
    manager->SelectTurretToBuild(kGunPrint);
    for (Node* tile : tiles) Press(*tile);
    // 400 pays for four turrets at 100; the fifth press finds 0 and is refused with a message.
    EXPECT_EQ(Count(kGun), 4);
    EXPECT_EQ(Built(*tiles[4]), nullptr);
    EXPECT_EQ(PlayerStats::Money, 0);
    EXPECT_EQ(Logged("Turret build!"), 4);
    EXPECT_EQ(Logged("Not enough money to build that!"), 1);
    // The choice outlives both the builds and the refusal: CanBuild tells whether something is
    // chosen, not whether it can be paid for.
    EXPECT_TRUE(manager->CanBuild());
}

TEST_F(BuildTiles, APressWithNothingChosenBuildsNothing) {
    Node& node = Tile();
    Frames(1);
    Press(node);
    EXPECT_EQ(Built(node), nullptr);
    EXPECT_EQ(PlayerStats::Money, 400);
    // Having nothing chosen is passed over in silence, unlike a lack of money, which is logged.
    EXPECT_TRUE(Debug::Captured().empty());
}

TEST_F(BuildTiles, UpgradingReplacesTheTurretForTheUpgradePrice) {
    Node& node = Tile();
    Frames(1);
    node.BuildTurret(kGunPrint);
    // A Ref turns false once its object is gone, so it can be tested after the turret is
    // destroyed, where a raw pointer would dangle.
    Ref<GameObject> plain = Built(node);
    node.UpgradeTurret();
    EXPECT_EQ(PlayerStats::Money, 240);
    EXPECT_TRUE(node.isUpgraded);
    EXPECT_EQ(Logged("Turret upgraded!"), 1);
    ASSERT_NE(Built(node), nullptr);
    EXPECT_EQ(Built(node)->name(), kGunUpgraded);
    EXPECT_EQ(Built(node)->transform().Position(), node.GetBuildPosition());
    // The tile already holds the new turret; the frame lets the old one's removal take effect
    // before the objects are counted.
    Frames(1);
    EXPECT_FALSE(plain);
    EXPECT_EQ(Count(kGun), 0);
    EXPECT_EQ(Count(kGunUpgraded), 1);
    // One effect from the build and one from the upgrade, both still within their five seconds.
    EXPECT_EQ(Count(kPuff), 2);
}

TEST_F(BuildTiles, AnUpgradeThePlayerCannotPayForChangesNothingButTheLog) {
    Node& node = Tile();
    Frames(1);
    node.BuildTurret(kGunPrint);
    // One short of the upgrade price of 60.
    PlayerStats::Money = 59;
    GameObject* plain = Built(node);
    node.UpgradeTurret();
    EXPECT_EQ(PlayerStats::Money, 59);
    EXPECT_FALSE(node.isUpgraded);
    EXPECT_EQ(Built(node), plain);
    EXPECT_EQ(Logged("Not enough money to upgrade that!"), 1);
}

// The refund is half the build cost in whole numbers, rounded down, and the upgrade price never
// counts towards it.
struct SaleCase {
    int cost;
    bool upgraded;
    int refund;
};
SB_PRINTABLE_CASE(SaleCase)

class TurretSale : public BuildTiles, public ::testing::WithParamInterface<SaleCase> {};

TEST_P(TurretSale, PaysHalfTheBuildCostAndEmptiesTheTile) {
    const SaleCase c = GetParam();
    Node& node = Tile();
    Frames(1);
    // Enough for the dearest case, 250 and 60 for the upgrade, so no purchase here is refused.
    PlayerStats::Money = 1000;
    node.BuildTurret({{kGun}, c.cost, {kGunUpgraded}, 60});
    if (c.upgraded) node.UpgradeTurret();
    // Taken after the purchases, so the difference is the refund alone.
    const int before = PlayerStats::Money;
    node.SellTurret();
    EXPECT_EQ(PlayerStats::Money - before, c.refund);
    EXPECT_EQ(Built(node), nullptr);
    EXPECT_FALSE(node.turretBlueprint.has_value());
    Frames(1);
    EXPECT_EQ(Count(kGun) + Count(kGunUpgraded), 0);
    EXPECT_EQ(Count(kPuff), c.upgraded ? 3 : 2);  // build, (upgrade,) sale
}

// Odd costs show the rounding: 75 pays back 37 and 1 pays back 0. The upgraded 100 still pays 50,
// the same as the plain one.
INSTANTIATE_TEST_SUITE_P(Turrets, TurretSale,
                         ::testing::Values(SaleCase{100, false, 50}, SaleCase{75, false, 37},
                                           SaleCase{100, true, 50}, SaleCase{1, false, 0},
                                           SaleCase{250, true, 125}), ::sb::testing::CaseName{});

TEST_F(BuildTiles, ATileSoldAfterAnUpgradeTakesAPlainTurretThatCanBeUpgradedAgain) {
    Node& node = Tile();
    Frames(1);
    node.BuildTurret(kGunPrint);
    node.UpgradeTurret();
    node.SellTurret();
    // The sale has to clear the flag; left set, it would mark the next plain turret as upgraded.
    EXPECT_FALSE(node.isUpgraded);
    node.BuildTurret(kGunPrint);
    EXPECT_FALSE(node.isUpgraded);
}

TEST_F(BuildTiles, SellingOrUpgradingAnEmptyTileDoesNothing) {
    Node& node = Tile();
    Frames(1);
    // With no turret there is no blueprint to take a price from, so both calls must leave money,
    // effects and log untouched.
    node.SellTurret();
    node.UpgradeTurret();
    EXPECT_EQ(PlayerStats::Money, 400);
    EXPECT_EQ(Count(kPuff), 0);
    EXPECT_TRUE(Debug::Captured().empty());
}

TEST_F(BuildTiles, PressingABuiltTileSelectsItInsteadOfBuildingAndAgainDeselectsIt) {
    Node& node = Tile();
    Frames(1);
    node.BuildTurret(kGunPrint);
    // A turret is chosen and affordable here, so only the tile being occupied turns the press into
    // a selection.
    manager->SelectTurretToBuild(kGunPrint);
    Press(node);
    EXPECT_EQ(manager->SelectedNode(), &node);
    // Selecting a tile drops the chosen turret; the two never hold together.
    EXPECT_FALSE(manager->CanBuild());
    EXPECT_EQ(Count(kGun), 1);
    EXPECT_EQ(PlayerStats::Money, 300);
    Press(node);
    EXPECT_EQ(manager->SelectedNode(), nullptr);
}

struct HoverCase {
    bool chosen;
    int money;
    glm::vec4 tint;
};
SB_PRINTABLE_CASE(HoverCase)

class TileHover : public BuildTiles, public ::testing::WithParamInterface<HoverCase> {};

TEST_P(TileHover, TintsByWhetherTheChosenTurretIsAffordableAndLeavingRestoresTheTile) {
    Node& node = Tile();
    Frames(1);
    if (GetParam().chosen) manager->SelectTurretToBuild(kGunPrint);
    // Set after the choice, because affordability is judged when the pointer enters and not when
    // the turret is chosen.
    PlayerStats::Money = GetParam().money;
    node.OnPointerEnter({});
    EXPECT_EQ(Colour(node), GetParam().tint);
    node.OnPointerExit({});
    EXPECT_EQ(Colour(node), kTile);
}

// With nothing chosen the tile keeps its colour whatever the money. Once a turret is chosen,
// exactly 100 still counts as affordable and 99 does not.
INSTANTIATE_TEST_SUITE_P(Choices, TileHover,
                         ::testing::Values(HoverCase{false, 400, kTile}, HoverCase{true, 400, kHover},
                                           HoverCase{true, 100, kHover}, HoverCase{true, 99, kTooDear}),
                         ::sb::testing::CaseName{});

TEST_F(BuildTiles, ABuiltTileIsTintedToo) {
    Node& node = Tile();
    Frames(1);
    node.BuildTurret(kGunPrint);
    manager->SelectTurretToBuild(kGunPrint);
    // The tint depends on the choice and the money only, even though a press here would select the
    // tile and not build.
    node.OnPointerEnter({});
    EXPECT_EQ(Colour(node), kHover);
}

TEST_F(BuildTiles, LeavingRestoresTheTileEvenWhenNothingTintedIt) {
    Node& node = Tile();
    Frames(1);
    node.GetComponent<MeshRenderer>()->color = kTooDear;  // something else painted it
    node.OnPointerExit({});
    EXPECT_EQ(Colour(node), kTile);
}

// ---- the pointer through the camera ------------------------------------------

class PointedTiles : public BuildTiles {
protected:
    // The camera stands 20 up and 20 back, tilted down by 45 degrees, so it looks straight at the
    // tile at the origin. The base set-up comes first because it makes the manager that the
    // pointer component is added to.
    void SetUp() override {
        BuildTiles::SetUp();
        GameObject& camera = Make("Main Camera");
        camera.transform().SetPosition({0, 20, -20});
        camera.transform().SetEulerAngles({45, 0, 0});
        camera.AddComponent<Camera>();
        manager->gameObject().AddComponent<BuildPointer>();
        node = &Tile();
        Frames(1);
        // Finds the tile's place on screen, which the tests then point at; if the projection
        // fails, the test stops here.
        ASSERT_TRUE(BuildCamera::WorldToScreenPoint(node->transform().Position(), onTile));
    }
    // Queued input is handled when a frame runs, so every pointer event is followed by one.
    static void PointAt(glm::vec2 at) {
        Input::QueuePointer(at, Input::PointerAction::Move);
        Frames(1);
    }
    static void Click(glm::vec2 at) {
        Input::QueuePointer(at, Input::PointerAction::Down);
        Frames(1);
        Input::QueuePointer(at, Input::PointerAction::Up);
        Frames(1);
    }
    Node* node = nullptr;
    glm::vec2 onTile{0};
};

TEST_F(PointedTiles, APressOnTheTileOnScreenBuildsThere) {
    manager->SelectTurretToBuild(kGunPrint);
    Click(onTile);
    EXPECT_NE(Built(*node), nullptr);
    Click(onTile + glm::vec2(0, -300));  // off the tile, on open ground
    EXPECT_EQ(Count(kGun), 1);
}

TEST_F(PointedTiles, ThePointerTintsTheTileItMovesOntoAndRestoresItWhenItLeaves) {
    manager->SelectTurretToBuild(kGunPrint);
    PointAt(onTile);
    EXPECT_EQ(Colour(*node), kHover);
    // Near a corner of the screen, far from the tile in the middle of the view.
    PointAt({5, 5});
    EXPECT_EQ(Colour(*node), kTile);
}

TEST_F(PointedTiles, APressOrHoverOverTheInterfaceInFrontOfTheTileIsIgnored) {
    GameObject& canvas = Make("Canvas");
    canvas.AddComponent<RectTransform>().Stretch();
    GameObject& shop = Engine::Get().CreateObject("ShopPanel", &canvas.transform());
    shop.AddComponent<RectTransform>().Stretch();
    // The image fills the screen and so covers the tile; the turret chosen next is affordable,
    // which leaves the panel as the only reason for no tint and no build.
    shop.AddComponent<Image>();
    manager->SelectTurretToBuild(kGunPrint);
    PointAt(onTile);
    EXPECT_EQ(Colour(*node), kTile);
    Click(onTile);
    EXPECT_EQ(Built(*node), nullptr);
    EXPECT_EQ(PlayerStats::Money, 400);
}

// ---- the shop and the node panel ---------------------------------------------

TEST_F(BuildTiles, TheShopChoosesByButtonAndIgnoresAnUnknownOne) {
    Shop& shop = Make("Shop").AddComponent<Shop>();
    shop.blueprints = {kGunPrint, {{kGunUpgraded}, 250, {kGun}, 10}};
    shop.SelectTurret(1);
    ASSERT_TRUE(manager->CanBuild());
    EXPECT_EQ(manager->GetTurretToBuild()->cost, 250);
    // Two blueprints make 0 and 1 the valid buttons; one past the end and a negative one both keep
    // the earlier choice.
    shop.SelectTurret(2);
    shop.SelectTurret(-1);
    EXPECT_EQ(manager->GetTurretToBuild()->cost, 250);
}

TEST_F(BuildTiles, ChoosingInTheShopClosesTheNodePanel) {
    Node& node = Tile();
    Frames(1);
    node.BuildTurret(kGunPrint);
    manager->SelectNode(node);
    manager->SelectTurretToBuild(kGunPrint);
    EXPECT_EQ(manager->SelectedNode(), nullptr);
}

class NodePanel : public BuildTiles {
protected:
    // The NodeUI sits on an object other than the panel it shows and hides, so hiding the panel
    // does not switch off the component. The panel starts hidden, and the press on the built tile
    // at the end has to open it. The build leaves 325.
    void SetUp() override {
        BuildTiles::SetUp();
        GameObject& host = Make("HUD");
        panel = &Make("NodeUI");
        panel->AddComponent<RectTransform>();
        ui = &host.AddComponent<NodeUI>();
        ui->ui = panel;
        ui->upgradeCost = &Make("UpgradeCost").AddComponent<Text>();
        ui->sellAmount = &Make("SellAmount").AddComponent<Text>();
        ui->upgradeButton = &Make("UpgradeButton").AddComponent<Button>();
        panel->SetActive(false);
        manager->nodeUI = ui;
        node = &Tile();
        Frames(1);
        node->BuildTurret({{kGun}, 75, {kGunUpgraded}, 60});
        Press(*node);
    }
    GameObject* panel = nullptr;
    NodeUI* ui = nullptr;
    Node* node = nullptr;
};

TEST_F(NodePanel, ShowsTheUpgradeAndSalePricesOfTheSelectedTile) {
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(ui->upgradeCost->text, "$60");
    EXPECT_EQ(ui->sellAmount->text, "$37");
    EXPECT_TRUE(ui->upgradeButton->interactable);
}

TEST_F(NodePanel, UpgradeUpgradesTheTileAndClosesThePanelWhichThenRefusesASecondUpgrade) {
    ui->Upgrade();
    EXPECT_TRUE(node->isUpgraded);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(manager->SelectedNode(), nullptr);
    // Upgrading closed the panel and deselected the tile, so a single press opens it again.
    Press(*node);
    EXPECT_EQ(ui->upgradeCost->text, "DONE");
    EXPECT_FALSE(ui->upgradeButton->interactable);
    // 265 is left, plenty for another 60, so the second upgrade is refused because the turret is
    // already upgraded.
    const int money = PlayerStats::Money;
    ui->Upgrade();
    EXPECT_EQ(PlayerStats::Money, money);
}

TEST_F(NodePanel, SellSellsTheTurretAndClosesThePanel) {
    ui->Sell();
    EXPECT_EQ(PlayerStats::Money, 400 - 75 + 37);
    EXPECT_EQ(Built(*node), nullptr);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(manager->SelectedNode(), nullptr);
}

TEST_F(NodePanel, PressingTheSameTileAgainClosesIt) {
    // The set-up has already pressed the tile once, so this is the second press, which deselects
    // it.
    Press(*node);
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
}  // namespace sb
