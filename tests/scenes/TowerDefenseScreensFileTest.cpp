// The scene file every tower-defence level shares (scenes/TDLevel.json): the shop's turrets,
// their prices and upgrade prices come from it, each button's caption shows the price the
// shop charges, and the game master it holds takes each level's purse.
#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/packages/BuildManager.h"
#include "platform/packages/BuildManagerShop.h"
#include "platform/ui/Text.h"
#include "support/DataCopy.h"
#include "towerdefense/Node.h"
#include "towerdefense/PlayerStats.h"

namespace sb {
namespace {

// The tests change the level's scene file where they need to, open the level and then compare what
// the player would see and pay with what the file says. Prices are followed from the file into the
// shop's blueprints, on to the captions and through building, upgrading and selling on a tile. The
// last two tests spoil the file and read the recorded content failure. Edits must come before
// OpenLevel, which is where the file is read.
class LevelScreensFile : public testing::DataCopyTest {
protected:
    static void OpenLevel() {
        SceneManager::LoadScene("MainLevel");
        Frames(2);
    }
    // A missing label gives a text that names it instead of a crash, so the failed comparison says
    // which one was not there.
    static std::string Caption(const std::string& label) {
        GameObject* found = Engine::Get().FindActiveFirst(label);
        return found && found->GetComponent<Text>() ? found->GetComponent<Text>()->text : "(no label " + label + ")";
    }
    // Looks the tile up anew on each call and needs an open level that has a Node1.
    static Node& Tile() { return *Engine::Get().FindActiveFirst("Node1")->GetComponent<Node>(); }
};

TEST_F(LevelScreensFile, ListsTheShippedTurretsWithTheirPricesOnTheButtons) {
    OpenLevel();
    Shop* shop = FindObjectOfType<Shop>();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->blueprints.size(), 3u);
    EXPECT_EQ(shop->blueprints[2].turretTemplate.name, "TDLaserBeamer");
    EXPECT_EQ(shop->blueprints[2].upgradedTemplate.name, "TDLaserBeamerUpgraded");
    EXPECT_EQ(Caption("StandardTurretItemLabel"), "STANDARD  $100");
    EXPECT_EQ(Caption("MissileLauncherItemLabel"), "MISSILE  $250");
    EXPECT_EQ(Caption("LaserBeamerItemLabel"), "LASER  $350");
}

TEST_F(LevelScreensFile, BuildingAndUpgradingCostWhatTheFileSays) {
    // The quote before cost matters: it keeps this from matching "upgradeCost": 250, which is in
    // the file too.
    Replace("scenes/TDLevel.json", "\"cost\": 250", "\"cost\": 120");
    Replace("scenes/TDLevel.json", "\"upgradeCost\": 150", "\"upgradeCost\": 90");
    OpenLevel();
    ASSERT_EQ(PlayerStats::Money, 400);
    EXPECT_EQ(Caption("MissileLauncherItemLabel"), "MISSILE  $120");
    // Blueprints count from 0 in the order of the file, so 1 is the missile launcher, whose prices
    // were changed above.
    FindObjectOfType<Shop>()->SelectTurret(1);
    const TurretBlueprint* chosen = BuildManager::Instance()->GetTurretToBuild();
    ASSERT_NE(chosen, nullptr);

    Tile().BuildTurret(*chosen);
    EXPECT_EQ(PlayerStats::Money, 280);
    ASSERT_NE(Tile().turret.Get(), nullptr);
    EXPECT_EQ(Tile().turret->name(), "TDMissileLauncher");
    Tile().UpgradeTurret();
    EXPECT_EQ(PlayerStats::Money, 190);
    // The purse goes 400 - 120 = 280 for building, 280 - 90 = 190 for the upgrade and 190 + 60 =
    // 250 for selling. The price of the upgrade does not count towards the refund.
    Tile().SellTurret();
    EXPECT_EQ(PlayerStats::Money, 250);  // half of 120 back
}

TEST_F(LevelScreensFile, ABlueprintWithAMisspeltKeyStopsTheLevelNamingItsLine) {
    Replace("scenes/TDLevel.json", "\"upgradeCost\": 250", "\"upgradeCots\": 250");
    const std::string path = (dir_ / "scenes" / "TDLevel.json").string();
    std::ifstream in(path);
    // These iterators copy the text as it is, line breaks included, which the count below depends
    // on; reading with >> would skip them.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The line is one more than the line breaks before the misspelt key, so the test goes along
    // when lines above it are added. The indexes in the message are fixed and do not.
    const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(text.find("upgradeCots")), '\n');
    OpenLevel();
    EXPECT_EQ(Application::ContentFailure(),
              path + ":" + std::to_string(line) +
                  ": objects[2].children[3].components[0].set.blueprints[2]: expected one of turretTemplate, cost, "
                  "upgradedTemplate, upgradeCost; got \"upgradeCots\" for \"Shop.blueprints\" (left as it was)");
}

TEST_F(LevelScreensFile, AFileWithoutTheGameMasterStopsTheLevelSayingWhatItLacks) {
    // The file stays valid JSON and the object keeps its components; only its name no longer
    // matches. No single entry is at fault, so the message gives the path without a line.
    Replace("scenes/TDLevel.json", "\"name\": \"GameMaster\"", "\"name\": \"Master\"");
    OpenLevel();
    EXPECT_EQ(Application::ContentFailure(),
              (dir_ / "scenes" / "TDLevel.json").string() +
                  ": expected a GameMaster with a PlayerStats, a WaveSpawner and a BuildManager, a HUD with "
                  "CompleteLevelUI/Box holding a CompleteLevel, and a Main Camera");
}

}  // namespace
}  // namespace sb
