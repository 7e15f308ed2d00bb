// The template files: the shipped ones give every template the game, its levels and its
// scripts place, each building cleanly; a reload takes a changed file at once and refuses
// a broken one, naming file and line, while the old definitions go on building.
#include "gameplay/LevelFixture.h"
#include "gameplay/PlayerManager.h"
#include "platform/engine/Templates.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/DataPaths.h"
#include "scenes/CreatureSkins.h"
#include "scenes/SceneFile.h"
#include "scenes/TemplateFiles.h"
#include "support/CaseNames.h"
#include "support/DataCopy.h"

namespace sb {
namespace {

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
    ASSERT_EQ(creature->GorillaFace.size(), CreatureSkins::kFaces.size());
    for (size_t i = 0; i < CreatureSkins::kFaces.size(); ++i) EXPECT_EQ(creature->GorillaFace[i], CreatureSkins::kFaces[i]);
    EXPECT_EQ(creature->AttackCollider.Get(), &gorilla->transform().Find("AttackCollider")->gameObject());
}

class TemplateReload : public testing::DataCopyTest {
protected:
    static float CrateRed() {
        GameObject* crate = Instantiate("Crate", {0, 0, 0}, glm::quat(1, 0, 0, 0));
        return crate && crate->GetComponent<MeshRenderer>() ? crate->GetComponent<MeshRenderer>()->color.r : -1;
    }
};

TEST_F(TemplateReload, TakesAChangedFileAtOnce) {
    Replace("templates/props.json", "[0.6, 0.42, 0.2, 1]", "[0.25, 0.42, 0.2, 1]");
    EXPECT_TRUE(TemplateFiles::Reload().empty());
    EXPECT_FLOAT_EQ(CrateRed(), 0.25f);
}

TEST_F(TemplateReload, RefusesABrokenFileNamingItsLineAndKeepsTheOldTemplates) {
    Replace("templates/props.json", "\"mass\": 10", "\"mass\": \"heavy\"");
    const std::vector<std::string> problems = TemplateFiles::Reload();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind((dir_ / "templates" / "props.json").string() + ":7: templates[0].components[1]: expected a value "
                                                                               "that fits \"Rigidbody.mass\"", 0), 0u)
        << problems[0];
    EXPECT_FLOAT_EQ(CrateRed(), 0.6f);
}

// A range registered with a field holds for content as for the console.
TEST_F(TemplateReload, RefusesAValueOutsideItsFieldsRange) {
    Replace("templates/props.json", "\"mass\": 10", "\"mass\": -1");
    const std::vector<std::string> problems = TemplateFiles::Reload();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], (dir_ / "templates" / "props.json").string() +
                               ":7: templates[0].components[1].set.mass: expected a number from 0.001 to 1000000 for "
                               "\"Rigidbody.mass\" (left as it was)");
    EXPECT_FLOAT_EQ(CrateRed(), 0.6f);
}

TEST_F(TemplateReload, RefusesAFileThatIsNoJson) {
    Replace("templates/props.json", "\"templates\": [", "\"templates\": [[");
    const std::vector<std::string> problems = TemplateFiles::Reload();
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems[0].find("props.json:"), std::string::npos) << problems[0];
    EXPECT_FLOAT_EQ(CrateRed(), 0.6f);
}

// An instance keeps its template's own scale unless it gives one.
TEST_F(TemplateReload, AnInstanceKeepsItsTemplatesScaleUnlessItGivesOne) {
    std::ofstream(dir_ / "templates" / "tall.json") << R"({"templates": [{"define": "Tall", "scale": [1, 2, 1]},
        {"define": "Pair", "children": [{"template": "Tall", "name": "Kept"}, {"template": "Tall", "name": "Own", "scale": [3, 3, 3]}]}]})";
    ASSERT_TRUE(TemplateFiles::Reload().empty());
    GameObject* pair = Instantiate("Pair", {0, 0, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(pair, nullptr);
    EXPECT_FLOAT_EQ(pair->transform().Find("Kept")->LocalScale().y, 2);
    EXPECT_FLOAT_EQ(pair->transform().Find("Own")->LocalScale().y, 3);
}

// A template that contains itself, directly or through another, would never finish building.
TEST_F(TemplateReload, RefusesATemplateThatContainsItself) {
    std::ofstream(dir_ / "templates" / "loop.json")
        << R"({"templates": [{"define": "Egg", "children": [{"template": "Hen"}]},)" "\n"
        << R"({"define": "Hen", "children": [{"template": "Egg"}]}]})";
    const std::vector<std::string> problems = TemplateFiles::Reload();
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems[0].find("loop.json:1: templates[0]: expected a template that does not contain itself, got Egg "
                               "inside Hen"),
              std::string::npos)
        << problems[0];
    EXPECT_FLOAT_EQ(CrateRed(), 0.6f);
}


// Templates named NAME0..NAME<count-1>, each holding the next `copies` times; the last holds
// nothing.  One template to a line.
std::string TemplateTower(const std::string& name, int count, int copies) {
    std::string text = "{\"templates\": [\n";
    for (int i = 0; i < count; ++i) {
        text += "{\"define\": \"" + name + std::to_string(i) + "\", \"children\": [";
        for (int c = 0; i + 1 < count && c < copies; ++c)
            text += std::string(c ? ", " : "") + "{\"template\": \"" + name + std::to_string(i + 1) + "\"}";
        text += "]}" + std::string(i + 1 < count ? ",\n" : "\n");
    }
    return text + "]}";
}

struct TowerCase {
    const char* name;
    int count;
    int copies;
    const char* problem;  // empty: the templates are taken
};
SB_PRINTABLE_CASE(TowerCase)

class TemplateTowers : public TemplateReload, public ::testing::WithParamInterface<TowerCase> {};

// A chain of templates each holding the next would take a stack frame per template to build,
// and one holding the next twice doubles at every step: both are refused before anything is
// built, naming the file, the line and the outermost template.
TEST_P(TemplateTowers, AreRefusedWhenTheyReachTooDeepOrMakeTooMuch) {
    std::ofstream(dir_ / "templates" / "tower.json") << TemplateTower("T", GetParam().count, GetParam().copies);
    const std::vector<std::string> problems = TemplateFiles::Reload();
    if (std::string(GetParam().problem).empty()) {
        EXPECT_TRUE(problems.empty()) << problems.front();
        EXPECT_TRUE(Templates::Exists("T0"));
        return;
    }
    ASSERT_EQ(problems.size(), 1u) << problems.front();
    EXPECT_EQ(problems[0], (dir_ / "templates" / "tower.json").string() + ":2: templates[0]: " + GetParam().problem +
                               " (the template is left out)");
    EXPECT_FLOAT_EQ(CrateRed(), 0.6f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, TemplateTowers,
    ::testing::Values(
        TowerCase{"SixteenDeep", 16, 1, ""},
        TowerCase{"SeventeenDeep", 17, 1,
                  "expected at most 16 templates one inside another, got T0 holds T1 holds T2 holds T3 holds ... (17 deep)"},
        TowerCase{"ChainOf5000", 5000, 1,
                  "expected at most 16 templates one inside another, got T0 holds T1 holds T2 holds T3 holds ... (5000 deep)"},
        TowerCase{"FortyDoubling", 40, 2,
                  "expected at most 16 templates one inside another, got T0 holds T1 holds T2 holds T3 holds ... (40 deep)"},
        TowerCase{"AMillionObjects", 10, 4, "expected a template that makes at most 50000 objects, got T0, which makes more"}),
    ::sb::testing::CaseName{});

// A file placing many instances of big templates makes their objects all together.
TEST_F(TemplateReload, RefusesASceneFileThatMakesTooManyObjects) {
    std::ofstream(dir_ / "templates" / "tower.json") << TemplateTower("T", 8, 4);  // T0 makes 21845 objects
    ASSERT_TRUE(TemplateFiles::Reload().empty());
    const std::string scene = (dir_ / "scenes" / "Crowded.json").string();
    std::ofstream(scene) << "{\"objects\": [\n{\"template\": \"T0\"},\n{\"template\": \"T0\"},\n{\"template\": \"T0\"}]}";
    const std::vector<std::string> problems = TrySceneFile(scene);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], scene + ":4: objects[2]: expected a file that makes at most 50000 objects, got more with "
                                   "this T0 (the file is refused)");
}

}  // namespace
}  // namespace sb
