// Surface kinds by physics material name: exact names only, concrete for
// anything else, and the name logged whenever there is a material.
#include "support/EngineFixture.h"
#include "world/Globals.h"

namespace sb {
namespace {

using matID = Globals::matID;

// Feeds SurfaceMaterial names to Globals::GetMaterialID and compares the kinds that come back. A
// table covers the listed names, a second test takes near misses, and a fixture with the engine
// set up reads the captured log.
TEST(SurfaceKinds, EveryListedNameGivesItsKind) {
    // Kinds may repeat: Grass shares DIRT with Dirt, CarGlass shares GLASS with Glass, and
    // CarMaterial shares METAL with Metal.
    const struct {
        const char* name;
        matID kind;
    } cases[] = {
        {"Concrete", matID::CONCRETE}, {"Dirt", matID::DIRT},       {"Grass", matID::DIRT},
        {"Sand", matID::SAND},         {"Stone", matID::STONE},     {"Brick", matID::BRICK},
        {"Mud", matID::MUD},           {"Flesh", matID::FLESH},     {"Foliage", matID::FOLIAGE},
        {"Glass", matID::GLASS},       {"CarGlass", matID::GLASS},  {"Metal", matID::METAL},
        {"CarMaterial", matID::METAL}, {"Paper", matID::PAPER},     {"Plaster", matID::PLASTER},
        {"Plastic", matID::PLASTIC},   {"Water", matID::WATER},     {"Wood", matID::WOOD},
    };
    for (const auto& c : cases) {
        const SurfaceMaterial material{c.name};
        EXPECT_EQ(Globals::GetMaterialID(&material), c.kind) << c.name;
    }
}

TEST(SurfaceKinds, CloseButDifferentNamesAreConcrete) {
    // Each name breaks a different shortcut: ignoring case, trimming blanks, matching by prefix,
    // or failing on an empty name.
    for (const char* name : {"glass", "METAL", "Wood ", "Brick (Instance)", "CarGlass2", ""}) {
        const SurfaceMaterial material{name};
        EXPECT_EQ(Globals::GetMaterialID(&material), matID::CONCRETE) << '"' << name << '"';
    }
}

class SurfaceLog : public testing::EngineTest {};

TEST_F(SurfaceLog, ANamedMaterialIsLoggedAndNoMaterialIsNot) {
    EXPECT_EQ(Globals::GetMaterialID(nullptr), matID::CONCRETE);
    // Checked before the tyre is looked up, as that call writes to the same log.
    EXPECT_TRUE(Debug::Captured().empty());
    const SurfaceMaterial tyre{"Rubber"};
    Globals::GetMaterialID(&tyre);
    // Rubber is not in the table of kinds, so logging does not depend on the name being
    // recognised.
    EXPECT_EQ(Debug::Captured(), (std::vector<std::string>{"Rubber"}));
}

}  // namespace
}  // namespace sb
