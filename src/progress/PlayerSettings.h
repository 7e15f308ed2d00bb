// The settings a player looks for, kept in the player's store and put into effect at once:
// music and effects volumes (sliders under the sound switch, which still silences
// everything), the sun's shadows, fullscreen, camera shake, screen flashes, a larger
// interface and colour-blind-safe marks.  Read at start, so they survive a restart.
//
// Keys: "MusicVolume", "EffectsVolume" (float 0..1, in tenths), "Shadows" ("off", "low",
// "high"), "Fullscreen", "CameraShake", "Flashes", "ColourBlindMarks" (int 1 or 0),
// "InterfaceScale" (float 1, 1.25 or 1.5); the controls as ControlBindings.h stores them.  An
// absent key or a value out of its range reads as the first value.
#pragma once

#include <string>

#include "platform/services/DisplayOptions.h"

namespace sb::PlayerSettings {

struct Settings {
    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;
    DisplayOptions::Shadows shadows = DisplayOptions::Shadows::Low;
    bool fullscreen = false;
    bool cameraShake = true;
    bool flashes = true;
    float interfaceScale = 1.0f;
    bool colourBlindMarks = false;
};

inline constexpr float kVolumeStep = 0.1f;
inline constexpr float kInterfaceScales[] = {1.0f, 1.25f, 1.5f};

Settings Stored();
void Store(const Settings& settings);  // every key, at once
void Apply(const Settings& settings);  // to the sound player, the picture, the shake, the text
void ApplyStored();  // the settings and the controls

// Gives `action` the key (or gamepad button) `name`, swapping with the action that had it,
// and stores the controls.  False, changing nothing, when the binding cannot take it.
bool Rebind(const char* action, const std::string& name);
// Fullscreen on or off (the settings' button, F11), stored and put into effect.
void SwitchFullscreen();

// The panel's steps: a volume a tenth up or down within 0..1, the next shadow quality and
// interface size round the list.
float StepVolume(float volume, int tenths);
DisplayOptions::Shadows NextShadows(DisplayOptions::Shadows shadows);
float NextInterfaceScale(float scale);

}  // namespace sb::PlayerSettings
