// Templates with parameters: an instance's values replace the template's defaults in its
// name, its settings and its parts' settings, a number staying a number and "${name}" in text
// becoming its text; a parameter the template does not declare, given or used, is refused
// naming file, line and entry.
#include <fstream>

#include "gameplay/LevelFixture.h"
#include "platform/engine/Templates.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/TemplateFiles.h"
#include "support/CaseNames.h"
#include "support/DataCopy.h"

namespace sb {
namespace {

// "Sign" takes a number, a width and a word; "Row" places signs, each a case below.
constexpr const char* kSign = R"({"templates": [
{"define": "Sign", "params": {"n": 1, "width": 2, "word": "Hi"}, "name": "Sign${n}",
 "components": [{"type": "MeshRenderer", "set": {"size": ["$width", 1, 1], "mesh": "Box"}}],
 "children": [{"name": "${word} ${n}!", "components": [{"type": "MeshRenderer", "set": {"color": [1, 1, 1, "$n"]}}]}]},
)";

struct GivenCase {
    const char* name;
    const char* instance;   // the Row's one child
    const char* rootName;   // what the sign is called
    float width;            // its MeshRenderer.size.x
    const char* childName;  // its child's name, made from the word and number
};
SB_PRINTABLE_CASE(GivenCase)

class TemplateParamsGiven : public testing::DataCopyTest, public ::testing::WithParamInterface<GivenCase> {};

TEST_P(TemplateParamsGiven, ReplaceTheDefaultsWhereTheTemplateUsesThem) {
    std::ofstream(dir_ / "templates" / "signs.json")
        << kSign << R"({"define": "Row", "children": [)" << GetParam().instance << "]}]}";
    const std::vector<std::string> problems = TemplateFiles::Reload();
    ASSERT_TRUE(problems.empty()) << problems.front();
    GameObject* row = Instantiate("Row", {0, 0, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->transform().ChildCount(), 1);
    GameObject& sign = row->transform().GetChild(0)->gameObject();
    EXPECT_EQ(sign.name(), GetParam().rootName);
    ASSERT_NE(sign.GetComponent<MeshRenderer>(), nullptr);
    EXPECT_FLOAT_EQ(sign.GetComponent<MeshRenderer>()->size().x, GetParam().width);
    EXPECT_NE(sign.transform().Find(GetParam().childName), nullptr) << GetParam().childName;
}

INSTANTIATE_TEST_SUITE_P(
    Instance, TemplateParamsGiven,
    ::testing::Values(
        GivenCase{"NoneGivenTakesTheDefaults", R"({"template": "Sign"})", "Sign1", 2, "Hi 1!"},
        GivenCase{"GivenOnesReplaceTheirDefaults", R"({"template": "Sign", "params": {"n": 7, "word": "Go"}})", "Sign7", 2,
                  "Go 7!"},
        GivenCase{"AFloatKeepsItsValue", R"({"template": "Sign", "params": {"width": 3.5}})", "Sign1", 3.5f, "Hi 1!"},
        GivenCase{"TheInstancesOwnEntriesUseWhatItGives",
                  R"({"template": "Sign", "params": {"n": 4, "width": 6}, "name": "Own${n}", "set": {"MeshRenderer.size": [1, "$width", 1]}})",
                  "Own4", 1, "Hi 4!"}),
    testing::CaseName{});

struct RefusedCase {
    const char* name;
    const char* templates;  // the file's templates after Sign
    const char* complaint;  // what the one problem says after "FILE:LINE: "
};
SB_PRINTABLE_CASE(RefusedCase)

class TemplateParamsRefused : public testing::DataCopyTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(TemplateParamsRefused, NamesFileLineAndEntry) {
    std::ofstream(dir_ / "templates" / "signs.json") << kSign << GetParam().templates << "]}";
    const std::vector<std::string> problems = TemplateFiles::Reload();
    ASSERT_EQ(problems.size(), 1u);
    const std::string file = (dir_ / "templates" / "signs.json").string();
    EXPECT_EQ(problems[0], file + ":" + GetParam().complaint);
}

INSTANTIATE_TEST_SUITE_P(
    Parameter, TemplateParamsRefused,
    ::testing::Values(
        RefusedCase{"GivenButNotDeclared", R"({"define": "Row", "children": [{"template": "Sign", "params": {"m": 2}}]})",
                    "5: templates[1].children[0].params.m: expected one of n, width, word (the parameters of Sign); got "
                    "\"m\" (left out)"},
        RefusedCase{"GivenToATemplateWithoutAny", R"({"define": "Row", "children": [{"template": "Row2", "params": {"n": 2}}]},
{"define": "Row2"})",
                    "5: templates[1].children[0].params.n: expected no \"params\" for Row2, which has none; got \"n\" "
                    "(left out)"},
        RefusedCase{"UsedButNotDeclared", R"({"define": "Row", "params": {"n": 1}, "name": "Row${m}"})",
                    "5: templates[1]: expected a parameter Row declares in \"params\" (n), got \"m\" (template left out)"}),
    testing::CaseName{});

}  // namespace
}  // namespace sb
