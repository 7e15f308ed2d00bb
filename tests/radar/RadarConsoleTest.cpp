// The radar's operations and settings from the console, as a script or the
// developer console reaches them: `call`, `set` and `get` through the type
// registry, with what an operation returns printed after it.
#include <sstream>

#include "platform/console/ScriptRunner.h"
#include "radar/RadarFixture.h"
#include "support/CaseNames.h"

namespace sb {
namespace {

// Runs short scripts against a radar with two marked blips and compares the printed text exactly.
// SetUp places the blips, runs a frame so that they get markers, and gives the host a frame
// callback and an output stream; RunScriptText then carries out the case's lines through that
// host. Values from get and call land in out, errors in err. An expect is checked inside the
// script, so a case that prints nothing still tests something.
struct ConsoleCase {
    const char* name;
    const char* lines;    // run after two blips are marked
    const char* printed;  // what the console printed
};
SB_PRINTABLE_CASE(ConsoleCase)

class RadarConsole : public testing::RadarTest, public ::testing::WithParamInterface<ConsoleCase> {
protected:
    void SetUp() override {
        RadarTest::SetUp();
        // The camera looks along +z, so North is ahead of it and South behind; both still get a
        // marker, and the marker lists expect them in this order.
        Blip("North", {0, 0, 10});
        Blip("South", {0, 0, -10});
        Frames(1);
        // Lets a script advance the engine itself, as the colour case does with frames 1 before it
        // reads the marker's image.
        host.runFrame = [] { Engine::Get().RunFrame(1.0f / 60.0f); };
        // The host keeps a pointer to the fixture's stream, so the stream must stay alive while
        // scripts run.
        host.out = &out;
    }
    console::Host host;
    std::ostringstream out, err;
};

TEST_P(RadarConsole, RunsAndPrints) {
    // Stops here if the blips were not marked, since the scripts name their markers and would fail
    // less clearly.
    ASSERT_EQ(radar->m_Markers.size(), 2u);
    EXPECT_EQ(console::RunScriptText("radar.sb", GetParam().lines, host, err), 0) << err.str();
    EXPECT_EQ(out.str(), GetParam().printed);
}

// Parts of a colour count from 0, so m_Color.2 is the third one, and a colour given as 1,0,0
// prints with a fourth part of 1. SetLerpsUsage is picked by the number of arguments: one flag
// sets m_UseLerps, five set the channels, and their alternating values would expose two neighbours
// being swapped. A call prints its argument as the script wrote it, so the same rect appears once
// for the component and once for its object.
INSTANTIATE_TEST_SUITE_P(
    Radar, RadarConsole,
    ::testing::Values(
        ConsoleCase{"SetColorStoresItAndLeavesTheGradient",
                    "set UIRadarV3.m_UseGradient true\n"
                    "call UIRadarV3.SetColor 1,0,0\n"
                    "expect UIRadarV3.m_UseGradient == false\n"
                    "get UIRadarV3.m_Color\n",
                    "UIRadarV3.m_Color = [1, 0, 0, 1]\n"},
        ConsoleCase{"TheColourIsAFieldOfItsOwn",
                    "set UIRadarV3.m_Color 0,0.5,1\n"
                    "expect UIRadarV3.m_Color.2 == 1\n"
                    "frames 1\n"
                    "expect \"North_Marker\".Image.color.1 == 0.5\n",
                    ""},
        ConsoleCase{"SetGradientTakesTheRampAndUsesIt",
                    "set UIRadarV3.m_Gradient.count 1\n"
                    "call UIRadarV3.SetGradient UIRadarV3.m_Gradient\n"
                    "expect UIRadarV3.m_UseGradient == true\n",
                    ""},
        ConsoleCase{"FiveFlagSetLerpsUsageSetsTheChannelsOnly",
                    "call UIRadarV3.SetLerpsUsage true false true false true\n"
                    "expect UIRadarV3.m_LerpAlpha == true\n"
                    "expect UIRadarV3.m_LerpColor == false\n"
                    "expect UIRadarV3.m_LerpMoves == true\n"
                    "expect UIRadarV3.m_LerpRotations == false\n"
                    "expect UIRadarV3.m_LerpScales == true\n"
                    "expect UIRadarV3.m_UseLerps == false\n",
                    ""},
        ConsoleCase{"OneFlagSetLerpsUsageSetsTheMasterSwitch",
                    "call UIRadarV3.SetLerpsUsage true\n"
                    "expect UIRadarV3.m_UseLerps == true\n"
                    "expect UIRadarV3.m_LerpAlpha == false\n",
                    ""},
        ConsoleCase{"CheckForRotationSpeedSaysWhetherMarkersSpin",
                    "call UIRadarV3.CheckForRotationSpeed\n"
                    "set UIRadarV3.m_CloseRotateAmount 0\n"
                    "call UIRadarV3.CheckForRotationSpeed\n",
                    "UIRadarV3.CheckForRotationSpeed = true\n"
                    "UIRadarV3.CheckForRotationSpeed = false\n"},
        ConsoleCase{"GetElementRectOfTheRadarFillingTheScreen",
                    "call UIRadarV3.GetElementRect \"Radar\".RectTransform\n"
                    "call UIRadarV3.GetElementRect \"Radar\"\n"
                    "get UIRadarV3.m_RadarRect\n",
                    "UIRadarV3.GetElementRect \"Radar\".RectTransform = {x: 0, y: 0, width: 1, height: 1}\n"
                    "UIRadarV3.GetElementRect \"Radar\" = {x: 0, y: 0, width: 1, height: 1}\n"
                    "UIRadarV3.m_RadarRect = {x: 0, y: 0, width: 1, height: 1}\n"},
        ConsoleCase{"MarkerObjectsAndImagesInMarkerOrderAndNothingForOtherKinds",
                    "call UIRadarV3.GetRadarMarkersList GameObject\n"
                    "call UIRadarV3.GetRadarMarkersArray GameObject\n"
                    "call UIRadarV3.GetRadarMarkersList Image\n"
                    "call UIRadarV3.GetRadarMarkersList Camera\n"
                    "call UIRadarV3.GetRadarMarkersArray Camera\n",
                    "UIRadarV3.GetRadarMarkersList GameObject = [\"North_Marker\", \"South_Marker\"]\n"
                    "UIRadarV3.GetRadarMarkersArray GameObject = [\"North_Marker\", \"South_Marker\"]\n"
                    "UIRadarV3.GetRadarMarkersList Image = [\"North_Marker\".Image, \"South_Marker\".Image]\n"
                    "UIRadarV3.GetRadarMarkersList Camera = null\n"
                    "UIRadarV3.GetRadarMarkersArray Camera = null\n"}),
    ::sb::testing::CaseName{});

TEST_F(RadarConsole, GetElementRectRefusesWhatIsNoElement) {
    // The fixture gives Main Camera a Camera but no RectTransform, so it cannot serve as an
    // element: the run returns 2 instead of 0 and the reason goes to err. This test has no case of
    // its own, so it must not call GetParam.
    EXPECT_EQ(console::RunScriptText("radar.sb", "call UIRadarV3.GetElementRect \"Main Camera\"\n", host, err), 2);
    EXPECT_NE(err.str().find("the arguments do not fit UIRadarV3.GetElementRect"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace sb
