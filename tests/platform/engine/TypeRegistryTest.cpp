// The registry as a whole: every registered type can be made, each of its fields
// keeps the value it reads when that is written back, and a name registered twice stops the program.
#include <gtest/gtest.h>

#include <set>

#include "platform/engine/Binding.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Templates.h"
#include "support/CaseNames.h"
#include "support/EngineFixture.h"

namespace sb {
namespace {

// Turns the names in the type registry into test parameters, so a newly registered type goes
// through the parameterised tests without an edit here. The parameter is the name alone; each test
// looks its type up again through TypeRegistry::Find. The last three tests register a name that is
// already taken and expect the process to exit with a message. That happens in a child process, so
// the registries of the test process keep their contents.
std::vector<std::string> RegisteredTypeNames() {
    std::vector<std::string> names;
    for (const TypeInfo* type : TypeRegistry::All()) names.push_back(type->name);
    return names;
}

class RegisteredType : public testing::GameTest, public ::testing::WithParamInterface<std::string> {
protected:
    // Dereferences without a null check, which relies on GetParam() being a name that
    // TypeRegistry::All() listed.
    const TypeInfo& Type() const { return *TypeRegistry::Find(GetParam()); }
};

TEST_P(RegisteredType, IsFoundUnderItsOwnName) {
    const TypeInfo* type = TypeRegistry::Find(GetParam());
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->name, GetParam());
}

TEST_P(RegisteredType, CanBeAddedToAnObjectUnlessAbstract) {
    // A type without a create function counts as abstract, so it is skipped before AddComponent
    // would need to make one.
    if (!Type().create) GTEST_SKIP() << GetParam() << " is abstract";
    Behaviour* added = Make("Probe").AddComponent(Type());
    ASSERT_NE(added, nullptr);
    // Compares addresses, so the component must report the registry's own TypeInfo and not an
    // equal copy.
    EXPECT_EQ(&added->Type(), &Type());
}

TEST_P(RegisteredType, EveryFieldKeepsTheValueWrittenBackToIt) {
    if (!Type().create) GTEST_SKIP() << GetParam() << " is abstract";
    Behaviour& component = *Make("Probe").AddComponent(Type());
    for (std::string_view name : Type().FieldNames()) {
        SCOPED_TRACE(std::string(name));
        const FieldInfo* field = Type().FindField(name);
        ASSERT_NE(field, nullptr);
        const Value read = field->get(component);
        // Computed properties without a setter, and empty references, take nothing back.
        if (!field->set(component, read)) continue;
        // Values are compared as text, so equality here is only as fine as ToText.
        EXPECT_EQ(field->get(component).ToText(), read.ToText());
    }
}

INSTANTIATE_TEST_SUITE_P(Registry, RegisteredType, ::testing::ValuesIn(RegisteredTypeNames()),
                         ::sb::testing::CaseName{});

TEST(Registry, ListsEveryTypeOnce) {
    const std::vector<std::string> names = RegisteredTypeNames();
    // A set drops duplicates: three names with one repeated would give 2 against 3.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}

using RegistryDeathTest = ::testing::Test;

TEST_F(RegistryDeathTest, TypeNameRegisteredTwiceStopsNamingBothPlaces) {
    ASSERT_NE(TypeRegistry::Find("Turret"), nullptr);
    // A copy, so changing its origin leaves the registered entry as it was and the message can
    // name two different places.
    TypeInfo twin = *TypeRegistry::Find("Turret");
    twin.origin = "TypeRegistryTest.cpp:1";
    EXPECT_EXIT(TypeRegistry::Add(twin), ::testing::ExitedWithCode(EXIT_FAILURE),
                "type \"Turret\" is registered twice, at .*Turret.cpp:[0-9]+ and at TypeRegistryTest.cpp:1");
}

TEST_F(RegistryDeathTest, TemplateNameRegisteredTwiceStopsNamingBothPlaces) {
    ASSERT_TRUE(Templates::Exists("Building"));
    EXPECT_EXIT(Templates::Register("Building", [] () -> GameObject& { return Engine::Get().CreateObject("Twin"); }),
                ::testing::ExitedWithCode(EXIT_FAILURE),
                "template \"Building\" is registered twice, at .*:[0-9]+ and at .*TypeRegistryTest.cpp:[0-9]+");
}

TEST_F(RegistryDeathTest, SceneNameRegisteredTwiceStopsNamingBothPlaces) {
    ASSERT_NE(SceneCatalogue::Find("MainMenu"), nullptr);
    EXPECT_EXIT(SceneCatalogue::Register("MainMenu", 999, [](SceneBuild&) {}), ::testing::ExitedWithCode(EXIT_FAILURE),
                "scene \"MainMenu\" is registered twice, at .*:[0-9]+ and at .*TypeRegistryTest.cpp:[0-9]+");
}

}  // namespace
}  // namespace sb
