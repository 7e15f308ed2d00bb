// The template files: the shipped ones give every template the game, its levels and its
// scripts place, each building cleanly; a reload takes a changed file at once and refuses
// a broken one, naming file and line, while the old definitions go on building.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "gameplay/LevelFixture.h"
#include "gameplay/PlayerManager.h"
#include "platform/engine/Templates.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/DataPaths.h"
#include "scenes/CreatureSkins.h"
#include "scenes/TemplateFiles.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

class TemplateFileTest : public testing::SandboxTest {};

TEST_F(TemplateFileTest, EveryTemplateTheGamePlacesIsRegistered) {
    for (const char* name :
         {"Asphalt", "Pavement", "RoadMarking", "Building", "SmallBuilding", "MissileLauncher", "AICar", "StaticCar",
          "car", "Human", "DinoChild3", "ElectricDamageEffect", "basicHitExp", "DestructionEffect",
          "SpecialEffectParticle", "DebrisChunk", "DummyBuilding", "smallDummyBuilding", "Player", "GunTurret",
          "TurretBullet", "BulletImpact", "BodyHitFX", "GroundHitFX", "EnemyBullet", "Soldier", "SoldierRagdoll",
          "TrafficCar", "TrafficRoute", "Crate", "Ball", "TDEnemy", "TDFastEnemy", "TDToughEnemy", "TDStandardTurret",
          "TDStandardTurretUpgraded", "TDMissileLauncher", "TDMissileLauncherUpgraded", "TDLaserBeamer",
          "TDLaserBeamerUpgraded", "TDBullet", "TDMissile", "TDDeathEffect", "TDBuildEffect", "TDSellEffect",
          "TDImpactEffect"})
        EXPECT_TRUE(Templates::Exists(name)) << name;
}

// The creature page draws the skins from its own list; the gorilla wears them from its
// template, so the two must say the same colours.
TEST_F(TemplateFileTest, TheGorillaWearsTheSkinsTheCreaturePageShows) {
    GameObject* gorilla = Instantiate("Player", {0, 0, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(gorilla, nullptr);
    EXPECT_EQ(gorilla->name(), "Gorilla");
    auto* creature = gorilla->GetComponent<PlayerManager>();
    ASSERT_NE(creature, nullptr);
    ASSERT_EQ(creature->GorillaMat.size(), CreatureSkins::kSkins.size());
    for (size_t i = 0; i < CreatureSkins::kSkins.size(); ++i) EXPECT_EQ(creature->GorillaMat[i], CreatureSkins::kSkins[i]);
    EXPECT_EQ(creature->AttackCollider.Get(), &gorilla->transform().Find("AttackCollider")->gameObject());
}

// A copy of the shipped data in a folder of its own, so a test can change it.
class TemplateReload : public TemplateFileTest {
protected:
    void SetUp() override {
        TemplateFileTest::SetUp();
        std::string pattern = (fs::path(::testing::TempDir()) / "data-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        fs::copy(fs::path(SB_SOURCE_DIR) / "assets" / "templates", dir_ / "templates");
        DataPaths::SetDataOverride(dir_.string());
    }
    void TearDown() override {
        DataPaths::Reset();  // back to the source tree's data
        EXPECT_TRUE(TemplateFiles::Reload().empty());
        fs::remove_all(dir_);
        TemplateFileTest::TearDown();
    }
    void Replace(const std::string& from, const std::string& to) {
        const fs::path file = dir_ / "templates" / "props.json";
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        std::string s = text.str();
        ASSERT_NE(s.find(from), std::string::npos) << from;
        s.replace(s.find(from), from.size(), to);
        std::ofstream(file) << s;
    }
    static float CrateRed() {
        GameObject* crate = Instantiate("Crate", {0, 0, 0}, glm::quat(1, 0, 0, 0));
        return crate && crate->GetComponent<MeshRenderer>() ? crate->GetComponent<MeshRenderer>()->color.r : -1;
    }
    fs::path dir_;
};

TEST_F(TemplateReload, TakesAChangedFileAtOnce) {
    Replace("[0.6, 0.42, 0.2, 1]", "[0.25, 0.42, 0.2, 1]");
    EXPECT_TRUE(TemplateFiles::Reload().empty());
    EXPECT_FLOAT_EQ(CrateRed(), 0.25f);
}

TEST_F(TemplateReload, RefusesABrokenFileNamingItsLineAndKeepsTheOldTemplates) {
    Replace("\"mass\": 10", "\"mass\": \"heavy\"");
    const std::vector<std::string> problems = TemplateFiles::Reload();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind((dir_ / "templates" / "props.json").string() + ":7: templates[0].components[1]: expected a value "
                                                                               "that fits \"Rigidbody.mass\"", 0), 0u)
        << problems[0];
    EXPECT_FLOAT_EQ(CrateRed(), 0.6f);
}

TEST_F(TemplateReload, RefusesAFileThatIsNoJson) {
    Replace("\"templates\": [", "\"templates\": [[");
    const std::vector<std::string> problems = TemplateFiles::Reload();
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems[0].find("props.json:"), std::string::npos) << problems[0];
    EXPECT_FLOAT_EQ(CrateRed(), 0.6f);
}

}  // namespace
}  // namespace sb
