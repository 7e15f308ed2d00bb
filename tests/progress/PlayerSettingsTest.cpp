// The player's settings: what the store holds reads back after a restart, what it should
// not hold reads as the first value, and applying them reaches every part that uses them.
#include "progress/PlayerSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/engine/ControlBindings.h"
#include "platform/packages/CameraShake.h"
#include "platform/services/DisplayOptions.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/SoundPlayer.h"
#include "platform/ui/CanvasScale.h"
#include "support/StoreFolder.h"

namespace sb {
namespace {

using PlayerSettings::Settings;
using Shadows = DisplayOptions::Shadows;

// Writes settings to a store, reopens it or plants bad values in it, and compares what comes back
// through Same. Stored and Store move a Settings out of and into the store; Apply and ApplyStored
// hand the values to the sound, display, shake and text scale, which are shared by the whole
// process. The store must be open before either is used. Same needs a line for any new field of
// Settings, or a difference in it goes unnoticed.
bool Same(const Settings& a, const Settings& b) {
    return a.musicVolume == b.musicVolume && a.effectsVolume == b.effectsVolume && a.shadows == b.shadows &&
           a.fullscreen == b.fullscreen && a.cameraShake == b.cameraShake && a.flashes == b.flashes &&
           a.interfaceScale == b.interfaceScale && a.colourBlindMarks == b.colourBlindMarks;
}

// Filled by position, so it depends on the field order of Settings; the checks after ApplyStored
// spell out which value belongs where.
const Settings kChanged{0.3f, 0.7f, Shadows::High, true, false, false, 1.5f, true};

class PlayerSettingsTest : public testing::StoreFolderTest {
protected:
    void TearDown() override {
        // The parts that Apply reaches outlive a test, so the first values are put back here;
        // otherwise fullscreen or a 1.5 text scale would carry over into the next one.
        PlayerSettings::Apply(Settings{});
        SoundPlayer::Instance()->Reset();
        testing::StoreFolderTest::TearDown();
    }
};

TEST_F(PlayerSettingsTest, AFreshStoreHoldsTheFirstValues) {
    PlayerPrefs::Open(path_);
    EXPECT_TRUE(Same(PlayerSettings::Stored(), Settings{}));
}

TEST_F(PlayerSettingsTest, StoredSettingsSurviveARestart) {
    PlayerPrefs::Open(path_);
    PlayerSettings::Store(kChanged);
    // Closing and opening the same path stands in for the restart.
    PlayerPrefs::Close();
    PlayerPrefs::Open(path_);
    EXPECT_TRUE(Same(PlayerSettings::Stored(), kChanged));
    EXPECT_EQ(PlayerPrefs::GetString("Shadows"), "high");
    EXPECT_EQ(PlayerPrefs::GetInt("CameraShake"), 0);
}

TEST_F(PlayerSettingsTest, ValuesOutOfRangeReadAsTheFirstValues) {
    // Each write plants one bad value straight in PlayerPrefs, past Store. The lambdas capture
    // nothing, so they convert to plain function pointers.
    struct Case { const char* name; void (*write)(); };
    const Case cases[] = {
        {"volume above 1", [] { PlayerPrefs::SetFloat("MusicVolume", 3.0f); }},
        {"volume below 0", [] { PlayerPrefs::SetFloat("MusicVolume", -0.5f); }},
        {"volume NaN", [] { PlayerPrefs::SetFloat("EffectsVolume", NAN); }},
        {"unknown shadows", [] { PlayerPrefs::SetString("Shadows", "ultra"); }},
        {"switch neither 0 nor 1", [] { PlayerPrefs::SetInt("CameraShake", 7); }},
        {"switch of the wrong type", [] { PlayerPrefs::SetString("Flashes", "no"); }},
        {"interface size not offered", [] { PlayerPrefs::SetFloat("InterfaceScale", 3.0f); }},
    };
    for (const Case& c : cases) {
        PlayerPrefs::Open(":memory:");
        c.write();
        // Comparing the whole Settings shows that a bad value falls back without disturbing the
        // other fields.
        EXPECT_TRUE(Same(PlayerSettings::Stored(), Settings{})) << c.name;
    }
}

TEST_F(PlayerSettingsTest, ApplyingReachesTheSoundThePictureTheShakeAndTheText) {
    PlayerPrefs::Open(path_);
    PlayerSettings::Store(kChanged);
    PlayerSettings::ApplyStored();
    const SoundPlayer& sound = *SoundPlayer::Instance();
    EXPECT_FLOAT_EQ(sound.MusicLevel(), 0.3f);
    EXPECT_FLOAT_EQ(sound.EffectsLevel(), 0.7f);
    EXPECT_EQ(sound.GetSoundVolume(), 1.f) << "the sound switch is left to itself";
    EXPECT_EQ(DisplayOptions::GetShadows(), Shadows::High);
    EXPECT_TRUE(DisplayOptions::Fullscreen());
    EXPECT_FALSE(DisplayOptions::Flashes());
    EXPECT_TRUE(DisplayOptions::ColourBlindMarks());
    EXPECT_FALSE(CameraShake::Enabled());
    EXPECT_EQ(CanvasScale::TextScale(), 1.5f);
}

TEST_F(PlayerSettingsTest, F11AndTheButtonSwitchFullscreenAndStoreIt) {
    PlayerPrefs::Open(path_);
    // No settings were stored, so the switch starts from windowed; each call flips the mode and
    // writes it at once.
    PlayerSettings::SwitchFullscreen();
    EXPECT_TRUE(DisplayOptions::Fullscreen());
    EXPECT_EQ(PlayerPrefs::GetInt("Fullscreen"), 1);
    PlayerSettings::SwitchFullscreen();
    EXPECT_FALSE(DisplayOptions::Fullscreen());
    EXPECT_EQ(PlayerPrefs::GetInt("Fullscreen"), 0);
}

TEST_F(PlayerSettingsTest, ReboundControlsSurviveARestart) {
    PlayerPrefs::Open(path_);
    // J belonged to Attack1, so Forward takes it and Attack1 receives W in exchange. The gamepad
    // change swaps in the same way, which is why Attack2 ends on Gamepad A.
    ASSERT_TRUE(PlayerSettings::Rebind("Forward", "J"));
    ASSERT_TRUE(PlayerSettings::Rebind("SpecialAttack", "Gamepad Y"));
    EXPECT_FALSE(PlayerSettings::Rebind("Forward", "Gamepad B")) << "the stick's action takes no button";
    EXPECT_EQ(PlayerPrefs::GetString("KeyAttack1"), "W") << "the swap is stored too";
    PlayerPrefs::Close();
    // Clears the bindings held in memory, so the ones read below can only have come from the
    // store.
    ControlBindings::Reset();
    PlayerPrefs::Open(path_);
    PlayerSettings::ApplyStored();
    EXPECT_EQ(ControlBindings::Key("Forward"), "J");
    EXPECT_EQ(ControlBindings::Key("Attack1"), "W");
    EXPECT_EQ(ControlBindings::Button("SpecialAttack"), "Gamepad Y");
    EXPECT_EQ(ControlBindings::Button("Attack2"), "Gamepad A");
    // Settings holds no bindings, so the Apply in TearDown would not undo these.
    ControlBindings::Reset();
}

TEST(PlayerSettingsSteps, VolumesMoveInTenthsWithinTheirRange) {
    struct Case { float from; int tenths; float to; };
    // The ends of the range hold, and a value between tenths lands on a whole one: 0.34 one step
    // up gives 0.4, not 0.44.
    const Case cases[] = {{1.0f, 1, 1.0f}, {1.0f, -1, 0.9f}, {0.1f, -1, 0.0f}, {0.0f, -1, 0.0f}, {0.3f, 1, 0.4f},
                          {0.34f, 1, 0.4f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(PlayerSettings::StepVolume(c.from, c.tenths), c.to) << c.from << " " << c.tenths;
    float v = 1.0f;
    for (int i = 0; i < 10; ++i) v = PlayerSettings::StepVolume(v, -1);
    // Compared exactly, because subtracting 0.1f ten times would leave a small remainder instead
    // of 0.
    EXPECT_EQ(v, 0.0f) << "ten steps down end exactly at silence";
}

TEST(PlayerSettingsSteps, ShadowsAndInterfaceSizesGoRoundTheirLists) {
    EXPECT_EQ(PlayerSettings::NextShadows(Shadows::Off), Shadows::Low);
    EXPECT_EQ(PlayerSettings::NextShadows(Shadows::Low), Shadows::High);
    EXPECT_EQ(PlayerSettings::NextShadows(Shadows::High), Shadows::Off);
    EXPECT_EQ(PlayerSettings::NextInterfaceScale(1.0f), 1.25f);
    EXPECT_EQ(PlayerSettings::NextInterfaceScale(1.25f), 1.5f);
    EXPECT_EQ(PlayerSettings::NextInterfaceScale(1.5f), 1.0f);
    // 2.0 is not in the list, so it leads back to the first size.
    EXPECT_EQ(PlayerSettings::NextInterfaceScale(2.0f), 1.0f);
}

}  // namespace
}  // namespace sb
