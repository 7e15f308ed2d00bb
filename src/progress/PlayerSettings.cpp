/*
 * Carries the player's settings between PlayerPrefs and the systems that act on them. Stored
 * builds a Settings value from the keys, Store writes one back, and Apply pushes one to sound,
 * display, camera shake and text scale. Store and Apply do not call each other, so a change that
 * is to show now and last needs both, as in SwitchFullscreen. The stepping functions only compute
 * a next value.
 */
#include "progress/PlayerSettings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/ControlBindings.h"
#include "platform/packages/CameraShake.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/SoundPlayer.h"
#include "platform/ui/CanvasScale.h"

namespace sb::PlayerSettings {
namespace {

constexpr const char* kMusicVolume = "MusicVolume";
constexpr const char* kEffectsVolume = "EffectsVolume";
constexpr const char* kShadows = "Shadows";
constexpr const char* kFullscreen = "Fullscreen";
constexpr const char* kCameraShake = "CameraShake";
constexpr const char* kFlashes = "Flashes";
constexpr const char* kInterfaceScale = "InterfaceScale";
constexpr const char* kColourBlindMarks = "ColourBlindMarks";

// A volume the store holds, to the nearest tenth; NaN and values out of 0..1 read as full.
float StoredVolume(const char* key) {
    const float v = PlayerPrefs::GetFloat(key, 1.0f);
    // Written as a negated test because comparisons with NaN are false: `v < 0 || v > 1` would let
    // it through.
    if (!(v >= 0.0f && v <= 1.0f)) return 1.0f;
    return std::round(v * 10.0f) / 10.0f;
}

bool StoredSwitch(const char* key, bool byDefault) {
    const int v = PlayerPrefs::GetInt(key, byDefault ? 1 : 0);
    // A number other than 0 or 1, such as 2, reads as the default rather than as on.
    return v == 0 || v == 1 ? v == 1 : byDefault;
}

float StoredInterfaceScale() {
    const float v = PlayerPrefs::GetFloat(kInterfaceScale, 1.0f);
    // Exact comparison works because 1, 1.25 and 1.5 have exact float forms; a stored 1.3 matches
    // none and reads as 1.
    for (float scale : kInterfaceScales)
        if (v == scale) return scale;
    return 1.0f;
}

}  // namespace

Settings Stored() {
    Settings s;
    s.musicVolume = StoredVolume(kMusicVolume);
    s.effectsVolume = StoredVolume(kEffectsVolume);
    s.shadows = DisplayOptions::ShadowsFromName(PlayerPrefs::GetString(kShadows, "low"))
                    .value_or(DisplayOptions::Shadows::Low);
    s.fullscreen = StoredSwitch(kFullscreen, false);
    s.cameraShake = StoredSwitch(kCameraShake, true);
    s.flashes = StoredSwitch(kFlashes, true);
    s.interfaceScale = StoredInterfaceScale();
    s.colourBlindMarks = StoredSwitch(kColourBlindMarks, false);
    return s;
}

void Store(const Settings& s) {
    PlayerPrefs::SetFloat(kMusicVolume, s.musicVolume);
    PlayerPrefs::SetFloat(kEffectsVolume, s.effectsVolume);
    PlayerPrefs::SetString(kShadows, std::string(DisplayOptions::ShadowsName(s.shadows)));
    PlayerPrefs::SetInt(kFullscreen, s.fullscreen ? 1 : 0);
    PlayerPrefs::SetInt(kCameraShake, s.cameraShake ? 1 : 0);
    PlayerPrefs::SetInt(kFlashes, s.flashes ? 1 : 0);
    PlayerPrefs::SetFloat(kInterfaceScale, s.interfaceScale);
    PlayerPrefs::SetInt(kColourBlindMarks, s.colourBlindMarks ? 1 : 0);
}

void Apply(const Settings& s) {
    // Without a sound player the volumes are skipped and the rest still applies.
    if (SoundPlayer* sound = SoundPlayer::Instance()) sound->SetLevels(s.musicVolume, s.effectsVolume);
    DisplayOptions::SetShadows(s.shadows);
    DisplayOptions::SetFullscreen(s.fullscreen);
    DisplayOptions::SetFlashes(s.flashes);
    DisplayOptions::SetColourBlindMarks(s.colourBlindMarks);
    CameraShake::SetEnabled(s.cameraShake);
    CanvasScale::SetTextScale(s.interfaceScale);
}

void ApplyStored() {
    Apply(Stored());
    ControlBindings::LoadStored();
}

bool Rebind(const char* action, const std::string& name) {
    const bool taken = ControlBindings::IsGamepadName(name) ? ControlBindings::SetButton(action, name)
                                                            : ControlBindings::SetKey(action, name);
    if (taken) ControlBindings::Store();
    return taken;
}

void SwitchFullscreen() {
    // Starts from the stored settings, so Apply also puts the other stored values back into
    // effect.
    Settings s = Stored();
    s.fullscreen = !s.fullscreen;
    Store(s);
    Apply(s);
}

float StepVolume(float volume, int tenths) {
    // Counting in whole tenths keeps float error from building up over repeated steps: 0.7 up one
    // is 7 + 1 = 8, giving 0.8, and 1.0 up one stays at 1.0.
    const float tenthsNow = std::round(volume * 10.0f);
    return std::clamp(tenthsNow + static_cast<float>(tenths), 0.0f, 10.0f) / 10.0f;
}

DisplayOptions::Shadows NextShadows(DisplayOptions::Shadows shadows) {
    switch (shadows) {
        case DisplayOptions::Shadows::Off: return DisplayOptions::Shadows::Low;
        case DisplayOptions::Shadows::Low: return DisplayOptions::Shadows::High;
        case DisplayOptions::Shadows::High: break;
    }
    return DisplayOptions::Shadows::Off;
}

float NextInterfaceScale(float scale) {
    const auto* at = std::find(std::begin(kInterfaceScales), std::end(kInterfaceScales), scale);
    // The order matters: `at` moves on only once it is known to be inside the list. From 1.25 it
    // reaches 1.5; from 1.5, or a scale not listed, the result is 1.
    if (at == std::end(kInterfaceScales) || ++at == std::end(kInterfaceScales)) return kInterfaceScales[0];
    return *at;
}

}  // namespace sb::PlayerSettings
