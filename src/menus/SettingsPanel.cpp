/*
 * Edits the stored settings without keeping a copy in the panel. A change starts from
 * PlayerSettings::Stored, goes back through Store, takes effect through Apply, and Show then reads
 * the store again to redraw the labels and bars. The buttons take this path through
 * ChangeSettings, each passing a small function that alters one field; Update takes it directly
 * while the pointer is held on a volume track.
 */
#include "menus/SettingsPanel.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include "common/SoundCues.h"
#include "menus/MenuHelpers.h"
#include "platform/engine/Input.h"
#include "progress/PlayerSettings.h"

namespace sb {

void SettingsPanel::Bind(TypeBuilder<SettingsPanel>& t) {
    t.SB_FIELD(musicTrack)
        .SB_FIELD(musicBar)
        .SB_FIELD(musicValue)
        .SB_FIELD(effectsTrack)
        .SB_FIELD(effectsBar)
        .SB_FIELD(effectsValue)
        .SB_FIELD(shadowsLabel)
        .SB_FIELD(fullscreenLabel)
        .SB_FIELD(cameraShakeLabel)
        .SB_FIELD(flashesLabel)
        .SB_FIELD(interfaceLabel)
        .SB_FIELD(colourBlindLabel)
        .SB_OP(MusicDown)
        .SB_OP(MusicUp)
        .SB_OP(EffectsDown)
        .SB_OP(EffectsUp)
        .SB_OP(NextShadows)
        .SB_OP(SwitchFullscreen)
        .SB_OP(SwitchCameraShake)
        .SB_OP(SwitchFlashes)
        .SB_OP(NextInterfaceScale)
        .SB_OP(SwitchColourBlindMarks);
}

SB_REGISTER(SettingsPanel)

namespace {

using PlayerSettings::Settings;

// Rounds instead of cutting off, so a fraction held slightly under its decimal value still shows
// the nearest percent: 0.7 gives "70%".
std::string Percent(float fraction) { return std::to_string(static_cast<int>(std::lround(fraction * 100.0f))) + "%"; }

const char* OnOff(bool on) { return on ? "ON" : "OFF"; }

void ShowLabel(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

void ShowVolume(const Ref<Image>& bar, const Ref<Text>& value, float volume) {
    if (bar) bar->fillAmount = volume;
    ShowLabel(value, Percent(volume));
}

// Where on the track the pointer is, as a volume in tenths; none when it is off the track.
std::optional<float> PointedVolume(const Ref<RectTransform>& track, glm::vec2 pointer) {
    if (!track) return std::nullopt;
    const ScreenRect rect = track->Rect();
    // The width test keeps the division below from dividing by zero.
    if (!rect.Contains(pointer) || rect.Size().x <= 0) return std::nullopt;
    // For a track 200 wide with the pointer 128 from its left edge, 10 * 128 / 200 is 6.4, which
    // rounds to 6 and gives 0.6. Being inside the track keeps the result between 0 and 1.
    return std::round(10.0f * (pointer.x - rect.min.x) / rect.Size().x) / 10.0f;
}

}  // namespace

void SettingsPanel::OnEnable() { Show(); }

void SettingsPanel::Update() {
    // This reads the button as held, not just pressed, so a drag is followed frame by frame; once
    // the pointer leaves the track the last volume stays.
    if (!Input::GetMouseButton(0)) return;
    const glm::vec2 pointer = Input::MousePosition();
    const Settings now = PlayerSettings::Stored();
    Settings wanted = now;
    if (const auto music = PointedVolume(musicTrack, pointer)) wanted.musicVolume = *music;
    if (const auto effects = PointedVolume(effectsTrack, pointer)) wanted.effectsVolume = *effects;
    // Without this test a held pointer would store and apply the settings every frame. Exact
    // comparison of floats serves here because PointedVolume computes the same value each time for
    // the same tenth.
    if (wanted.musicVolume == now.musicVolume && wanted.effectsVolume == now.effectsVolume) return;
    PlayerSettings::Store(wanted);
    PlayerSettings::Apply(wanted);
    Show();
}

// The shared path of the buttons, with a click sound that dragging does not make. The change is
// applied to freshly read settings, so the other fields keep their stored values. The template can
// be defined in this source file because it is private and its callers are all here.
template <typename Change>
void SettingsPanel::ChangeSettings(Change change) {
    Menu::PlayCue(SoundCues::kButtonClick);
    Settings settings = PlayerSettings::Stored();
    change(settings);
    PlayerSettings::Store(settings);
    PlayerSettings::Apply(settings);
    Show();
}

void SettingsPanel::MusicDown() {
    ChangeSettings([](Settings& s) { s.musicVolume = PlayerSettings::StepVolume(s.musicVolume, -1); });
}

void SettingsPanel::MusicUp() {
    ChangeSettings([](Settings& s) { s.musicVolume = PlayerSettings::StepVolume(s.musicVolume, 1); });
}

void SettingsPanel::EffectsDown() {
    ChangeSettings([](Settings& s) { s.effectsVolume = PlayerSettings::StepVolume(s.effectsVolume, -1); });
}

void SettingsPanel::EffectsUp() {
    ChangeSettings([](Settings& s) { s.effectsVolume = PlayerSettings::StepVolume(s.effectsVolume, 1); });
}

void SettingsPanel::NextShadows() {
    // The successor is worked out from the stored quality, not from the label, so the label's
    // wording can change freely.
    ChangeSettings([](Settings& s) { s.shadows = PlayerSettings::NextShadows(s.shadows); });
}

void SettingsPanel::SwitchFullscreen() {
    ChangeSettings([](Settings& s) { s.fullscreen = !s.fullscreen; });
}

void SettingsPanel::SwitchCameraShake() {
    ChangeSettings([](Settings& s) { s.cameraShake = !s.cameraShake; });
}

void SettingsPanel::SwitchFlashes() {
    ChangeSettings([](Settings& s) { s.flashes = !s.flashes; });
}

void SettingsPanel::NextInterfaceScale() {
    ChangeSettings([](Settings& s) { s.interfaceScale = PlayerSettings::NextInterfaceScale(s.interfaceScale); });
}

void SettingsPanel::SwitchColourBlindMarks() {
    ChangeSettings([](Settings& s) { s.colourBlindMarks = !s.colourBlindMarks; });
}

void SettingsPanel::Show() {
    // Reading the store here lets OnEnable use the same method to show changes made while the
    // panel was closed.
    const Settings s = PlayerSettings::Stored();
    ShowVolume(musicBar, musicValue, s.musicVolume);
    ShowVolume(effectsBar, effectsValue, s.effectsVolume);
    std::string shadows(DisplayOptions::ShadowsName(s.shadows));
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, and char may be signed.
    for (char& c : shadows) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    ShowLabel(shadowsLabel, "SHADOWS: " + shadows);
    // The std::string makes the + a string concatenation; two character pointers cannot be added.
    ShowLabel(fullscreenLabel, std::string("FULLSCREEN: ") + OnOff(s.fullscreen));
    ShowLabel(cameraShakeLabel, std::string("CAMERA SHAKE: ") + OnOff(s.cameraShake));
    ShowLabel(flashesLabel, std::string("FLASHES: ") + OnOff(s.flashes));
    // The scale is a fraction of normal size, so 1.25 reads "125%".
    ShowLabel(interfaceLabel, "INTERFACE: " + Percent(s.interfaceScale));
    ShowLabel(colourBlindLabel, std::string("COLOUR-BLIND MARKS: ") + OnOff(s.colourBlindMarks));
}

}  // namespace sb
