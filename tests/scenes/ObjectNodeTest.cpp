// Object nodes as content files write them: a tree of objects with components, fields set
// through the registry and references into the tree itself; a bad node says file, line,
// node and what it expected, and the rest of the tree still builds.
#include <algorithm>
#include <string_view>

#include "gameplay/LevelFixture.h"
#include "gameplay/Turret.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/packages/BuildManagerShop.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/DataFile.h"
#include "scenes/ObjectNode.h"
#include "support/CaseNames.h"

namespace sb {
namespace {

// Turns short JSON texts into object trees and checks either the objects that come out or the
// complaint that is logged. The fixture's Build parses a text, reads it as a node and builds it,
// keeping what was noted while reading apart from what was noted while building. Tests of sound
// nodes look into the returned tree, and two tables run many small nodes through shared test
// bodies, one for faults and one for settings that reach a part of the tree. The name here is what
// the messages carry; the content comes from the strings in the tests.
const std::string kFile = "test-node.json";

class ObjectNodes : public testing::SandboxTest {
protected:
    // Reads TEXT as the node "node" of a file and builds it; null when it could not be read.
    GameObject* Build(const std::string& text) {
        DataFile file = ParseDataFile("{\"node\": " + text + "}", kFile);
        ObjectNode node;
        // The order matters: a text with syntax problems returns before its root is looked into.
        // The "node" passed as the path is what reported places begin with, as in
        // "node.children[0]".
        if (!file.problems.empty() || !ReadObjectNode(file.root["node"], file, "node", NodeKind::Object, node))
            return nullptr;
        // Taken after the read, so it holds what ReadObjectNode noted about a node it still
        // accepted. On the early return above, the list keeps its earlier content.
        readProblems_ = file.problems;
        return BuildObjectNode(node, nullptr, NodeSource{kFile, false, &buildProblems_});
    }
    // Build overwrites the first list on each successful read, but hands the second to the builder
    // by pointer and does not clear it between calls.
    std::vector<std::string> readProblems_, buildProblems_;
};

// The Turret refers to "@Head" and "@Head/Muzzle" although the children come later in the text, so
// references can be resolved only once the whole tree exists. Muzzle is inactive on purpose for
// the checks: it must still be found as a reference and by its parent.
constexpr const char* kTurret = R"({"name": "Guard", "tag": "MissileLauncher",
  "components": [
    {"type": "MeshRenderer", "set": {"mesh": "Cylinder", "color": [0.1, 0.2, 0.3, 1], "offset": [0, 0.5, 0]}},
    {"type": "Turret", "set": {"range": 9, "partToRotate": "@Head", "firePoint": "@Head/Muzzle"}}],
  "children": [
    {"name": "Head", "position": [0, 1.5, 0], "rotation": [0, 90, 0], "children": [
      {"name": "Muzzle", "position": [0, 0, 2], "active": false}]}]})";

TEST_F(ObjectNodes, BuildTheirTreeWithComponentsFieldsAndPoses) {
    GameObject* guard = Build(kTurret);
    ASSERT_NE(guard, nullptr);
    EXPECT_TRUE(readProblems_.empty() && buildProblems_.empty());
    EXPECT_EQ(guard->tag(), "MissileLauncher");
    auto* look = guard->GetComponent<MeshRenderer>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->mesh(), MeshShape::Cylinder);
    EXPECT_FLOAT_EQ(look->color.b, 0.3f);
    EXPECT_FLOAT_EQ(look->offset().y, 0.5f);
    Transform* head = guard->transform().Find("Head");
    ASSERT_NE(head, nullptr);
    EXPECT_FLOAT_EQ(head->LocalPosition().y, 1.5f);
    Transform* muzzle = head->Find("Muzzle");
    ASSERT_NE(muzzle, nullptr);
    EXPECT_FALSE(muzzle->gameObject().activeSelf());
    // The guard has no position of its own and the head stands at x 0. A turn of 90 degrees about
    // y takes the muzzle's local (0, 0, 2) to (2, 0, 0), so its world x is 2, give or take
    // rounding in the rotation.
    EXPECT_NEAR(muzzle->Position().x, 2, 1e-4);  // the head's quarter turn carries it
}

// A reference names an object of the tree being built, never a namesake elsewhere.
TEST_F(ObjectNodes, PointIntoTheirOwnTreeEvenBesideNamesakes) {
    // The first guard exists only to offer another Head and Muzzle. A lookup by name across the
    // scene could pick those, which the address comparisons below would catch.
    GameObject* first = Build(kTurret);
    GameObject* second = Build(kTurret);
    ASSERT_TRUE(first && second);
    auto* turret = second->GetComponent<Turret>();
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->partToRotate.Get(), &second->transform().Find("Head")->gameObject());
    EXPECT_EQ(turret->firePoint.Get(), &second->transform().Find("Head")->Find("Muzzle")->gameObject());
    EXPECT_FLOAT_EQ(turret->range, 9);
}

// The test appends "at" directly to "node.children[0]", so it is empty when the child itself is
// named and starts with a dot otherwise. With ".components[0]" the message begins
// "test-node.json:2: node.children[0].components[0]: ".
struct BadNodeCase {
    const char* name;
    const char* json;  // a child of a sound node, on line 2
    const char* at;    // what of the child is named
    const char* complaint;
};
SB_PRINTABLE_CASE(BadNodeCase)

class BadNode : public ObjectNodes, public ::testing::WithParamInterface<BadNodeCase> {};

TEST_P(BadNode, SaysFileLineNodeAndWhatItExpectedAndBuildsTheRest) {
    GameObject* root = Build(std::string(R"({"name": "Root", "components": [{"type": "BoxCollider"}], "children": [)") +
                             "\n" + GetParam().json + "]}");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->GetComponent<BoxCollider>(), nullptr);
    // Looks in the log rather than in the two lists, so the same check serves faults found while
    // reading and while building. The count must be exactly 1: a fault reported twice fails as
    // well.
    EXPECT_EQ(Logged(kFile + ":2: node.children[0]" + GetParam().at + ": " + GetParam().complaint), 1)
        << Debug::Captured().size();
}

INSTANTIATE_TEST_SUITE_P(
    Node, BadNode,
    ::testing::Values(
        BadNodeCase{"UnknownKey", R"({"name": "A", "postion": [0, 1, 0]})", "",
                    "expected one of template, name, tag, layer, position, yaw, rotation, scale, active, lifetime, "
                    "components, add, set, params, children; got \"postion\" (left out)"},
        BadNodeCase{"UnknownType", R"({"name": "A", "components": [{"type": "Moat"}]})", "",
                    "expected a component type to add, got \"Moat\""},
        BadNodeCase{"UnknownField", R"({"name": "A", "components": [{"type": "BoxCollider", "set": {"depth": 1}}]})",
                    ".components[0]", "expected a field of a BoxCollider on A, got \"BoxCollider.depth\""},
        BadNodeCase{"ValueDoesNotFit",
                    R"({"name": "A", "components": [{"type": "MeshRenderer", "set": {"mesh": "Cone"}}]})",
                    ".components[0]", "expected a value that fits \"MeshRenderer.mesh\""},
        BadNodeCase{"ReferenceToNoObject",
                    R"({"name": "A", "components": [{"type": "Turret", "set": {"firePoint": "@Nose"}}]})",
                    ".components[0]", "expected \"@Nose\" to name an object of this one for \"Turret.firePoint\""},
        BadNodeCase{"UnknownOperation", R"({"name": "A", "components": [{"type": "Animator", "call": ["Dance"]}]})",
                    ".components[0]", "expected an operation of the Animator, got \"Dance\""},
        BadNodeCase{"SettingOnAMissingComponent", R"({"name": "A", "set": {"Turret.range": 3}})", "",
                    "expected a field of a Turret on A, got \"Turret.range\""},
        BadNodeCase{"LayerOutOfRange", R"({"name": "A", "layer": 40})", "",
                    "expected \"layer\" as a number from 0 to 31"},
        BadNodeCase{"NegativeLifetime", R"({"name": "A", "lifetime": -1})", "", "expected \"lifetime\" as seconds"},
        BadNodeCase{"UnknownTemplate", R"({"template": "Castle"})", "", "expected a known template, got \"Castle\""},
        BadNodeCase{"RecordWithAnUnknownKey",
                    R"({"name": "A", "components": [{"type": "Shop", "set": {"blueprints": [)"
                    R"({"turretTemplate": "T", "cost": 1, "upgradedTemplate": "U", "upgradeCost": 2, "price": 3}]}}]})",
                    ".components[0].set.blueprints[0]",
                    "expected one of turretTemplate, cost, upgradedTemplate, upgradeCost; got \"price\" for "
                    "\"Shop.blueprints\" (left as it was)"},
        BadNodeCase{"RecordOfTheWrongKind",
                    R"({"name": "A", "components": [{"type": "Shop", "set": {"blueprints": [)"
                    R"({"turretTemplate": "T", "cost": "cheap", "upgradedTemplate": "U", "upgradeCost": 2}]}}]})",
                    ".components[0].set.blueprints[0]",
                    "expected a value that fits \"cost\", got \"cheap\" for \"Shop.blueprints\" (left as it was)"},
        BadNodeCase{"RecordsNotInAList", R"({"name": "A", "components": [{"type": "Shop", "set": {"blueprints": 3}}]})",
                    ".components[0].set.blueprints",
                    "expected a list of records { turretTemplate, cost, upgradedTemplate, upgradeCost } for "
                    "\"Shop.blueprints\" (left as it was)"},
        BadNodeCase{"SettingOnAMissingChild", R"({"name": "A", "set": {"Nose/MeshRenderer.mesh": "Box"}})", "",
                    "expected \"Nose\" to name a child of A for \"Nose/MeshRenderer.mesh\""},
        BadNodeCase{"SettingOnAChildsMissingComponent",
                    R"({"name": "A", "children": [{"name": "B"}], "set": {"B/Turret.range": 3}})", "",
                    "expected a field of a Turret on B, got \"B/Turret.range\""}),
    testing::CaseName{});

// "Child/Type.field" in a node's "set" reaches a part of its own tree, or of the template it
// makes an instance of: the caption of a screen template's title, the colour of a fader's cover.
struct PartSettingCase {
    const char* name;
    const char* json;
    const char* part;  // the path of names from the built object to the part; empty: the object
    const char* field;
    const char* expected;  // as the console prints it
};
SB_PRINTABLE_CASE(PartSettingCase)

class PartSetting : public ObjectNodes, public ::testing::WithParamInterface<PartSettingCase> {};

// The component and its field are found by name through the type registry, not through C++
// members, so one body serves any registered type the table mentions.
TEST_P(PartSetting, ReachesThePartItNames) {
    GameObject* built = Build(GetParam().json);
    ASSERT_NE(built, nullptr);
    // The message shows the first build problem. If the fault was noted while reading, it stays
    // blank and readProblems_ is the place to look.
    EXPECT_TRUE(readProblems_.empty() && buildProblems_.empty()) << (buildProblems_.empty() ? "" : buildProblems_[0]);
    Transform* part = &built->transform();
    // Goes down one name per pass. For "B/C" the first pass finds B and leaves "C", the second
    // finds C and leaves nothing. An empty path makes no pass, so the part is the built object
    // itself, and a missing child ends the loop with null for the assertion below.
    for (std::string_view rest = GetParam().part; part && !rest.empty();) {
        // Without a slash, find gives npos; capping it at the size makes the rest of the path the
        // last name.
        const size_t slash = std::min(rest.find('/'), rest.size());
        part = part->Find(rest.substr(0, slash));
        // After the last name slash + 1 is one past the size, and substr would throw there. The
        // cap makes it an empty rest, which ends the loop.
        rest = rest.substr(std::min(slash + 1, rest.size()));
    }
    ASSERT_NE(part, nullptr);
    const std::string field = GetParam().field;
    // The part before the first dot is the type and the part after it the field:
    // "Turret.partToRotate" gives "Turret" and "partToRotate".
    const TypeInfo* type = TypeRegistry::Find(field.substr(0, field.find('.')));
    ASSERT_NE(type, nullptr);
    Behaviour* component = part->gameObject().GetComponent(*type);
    ASSERT_NE(component, nullptr);
    // Comparing printed text lets one string column stand for values of different kinds: a flag
    // reads true, the mesh set as "Sphere" reads 1, and texts and references keep their quotes.
    EXPECT_EQ(type->FindField(field.substr(field.find('.') + 1))->get(*component).ToText(), GetParam().expected);
}

// PartOfTheTemplate lists no children of its own, so FadeCover has to come from the SceneFader
// template before the setting is applied. In ReferenceFromThePart the setting lands on B, but
// "@Head" names a child of A: the path starts at the node that holds the "set", not at the part it
// reaches.
INSTANTIATE_TEST_SUITE_P(
    Node, PartSetting,
    ::testing::Values(
        PartSettingCase{"OwnComponent", R"({"name": "A", "components": [{"type": "BoxCollider"}], "set": {"BoxCollider.isTrigger": true}})",
                        "", "BoxCollider.isTrigger", "true"},
        PartSettingCase{"Child",
                        R"({"name": "A", "children": [{"name": "B", "components": [{"type": "MeshRenderer"}]}],
                            "set": {"B/MeshRenderer.mesh": "Sphere"}})",
                        "B", "MeshRenderer.mesh", "1"},
        PartSettingCase{"Grandchild",
                        R"({"name": "A", "children": [{"name": "B", "children": [{"name": "C", "components": [{"type": "Text"}]}]}],
                            "set": {"B/C/Text.text": "deep"}})",
                        "B/C", "Text.text", "\"deep\""},
        PartSettingCase{"PartOfTheTemplate", R"({"template": "SceneFader", "set": {"FadeCover/Image.color": [1, 0, 0, 1]}})",
                        "FadeCover", "Image.color", "[1, 0, 0, 1]"},
        PartSettingCase{"ReferenceFromThePart",
                        R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Turret"}]}, {"name": "Head"}],
                            "set": {"B/Turret.partToRotate": "@Head"}})",
                        "B", "Turret.partToRotate", "\"Head\""}),
    testing::CaseName{});

// A record in a list is named at its own line, not its component's.
TEST_F(ObjectNodes, NameTheLineOfTheRecordAtFault) {
    GameObject* shop = Build("{\"name\": \"Shop\", \"components\": [{\"type\": \"Shop\", \"set\": {\"blueprints\": [\n"
                             "{\"turretTemplate\": \"T\", \"cost\": 1, \"upgradedTemplate\": \"U\", \"upgradeCost\": 2},\n"
                             "{\"turretTemplate\": \"T\", \"cost\": 1, \"upgradeCost\": 2}]}}]}");
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Logged(kFile + ":3: node.components[0].set.blueprints[1]: expected \"upgradedTemplate\" (a record gives "
                             "every one of turretTemplate, cost, upgradedTemplate, upgradeCost) for \"Shop.blueprints\" "
                             "(left as it was)"),
              1);
    // One bad record rejects the whole list: the sound first record is not kept either, and the
    // shop stays with the empty list it started with.
    EXPECT_TRUE(shop->GetComponent<Shop>()->blueprints.empty());
}

}  // namespace
}  // namespace sb
