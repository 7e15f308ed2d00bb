// The radar's settings as the HUD's scene file writes them: the marker size as
// [width, height] and the colour ramp as a list of keys, each refused whole
// (the radar as it was) when it does not fit.
#include "radar/RadarFixture.h"
#include "scenes/DataFile.h"
#include "support/CaseNames.h"

namespace sb {
namespace {

struct FileSettingCase {
    const char* name;
    const char* field;
    const char* json;      // the value as a file writes it
    bool accepted;
    const char* readBack;  // the field as the console prints it afterwards; null: as it was
};
SB_PRINTABLE_CASE(FileSettingCase)

class RadarFileSetting : public testing::RadarTest, public ::testing::WithParamInterface<FileSettingCase> {};

TEST_P(RadarFileSetting, IsTakenWholeOrRefusedLeavingTheRadarAsItWas) {
    const DataFile file = ParseDataFile(std::string("{\"v\": ") + GetParam().json + "}", "test.json");
    ASSERT_TRUE(file.problems.empty());
    Value value;
    ASSERT_TRUE(ReadValue(file.root["v"], value));
    const FieldInfo* field = radar->Type().FindField(GetParam().field);
    ASSERT_NE(field, nullptr);
    const std::string before = field->get(*radar).ToText();
    EXPECT_EQ(field->set(*radar, value), GetParam().accepted);
    EXPECT_EQ(field->get(*radar).ToText(), GetParam().readBack ? GetParam().readBack : before);
}

INSTANTIATE_TEST_SUITE_P(
    Hud, RadarFileSetting,
    ::testing::Values(
        FileSettingCase{"MarkerSize", "m_BaseSize", "[40, 30]", true, "[40, 30]"},
        FileSettingCase{"MarkerSizeOfThree", "m_BaseSize", "[40, 30, 20]", false, nullptr},
        FileSettingCase{"MarkerSizeOfFlags", "m_BaseSize", "[true, false]", false, nullptr},
        FileSettingCase{"RampKeysInAnyOrder", "m_Gradient",
                        R"([{"time": 1, "color": [1, 0.8, 0.2, 1]}, {"time": 0, "color": [1, 0.15, 0.1, 1]}])", true,
                        "[{time: 0, color: [1, 0.15, 0.1, 1]}, {time: 1, color: [1, 0.8, 0.2, 1]}]"},
        FileSettingCase{"RampKeyWithoutColour", "m_Gradient", R"([{"time": 0}])", false, nullptr},
        FileSettingCase{"RampNotAList", "m_Gradient", "3", false, nullptr}),
    testing::CaseName{});

}  // namespace
}  // namespace sb
