/*
 * Runs the rebinding page as a small state machine driven by Update. RebindKey and RebindButton go
 * through Wait, which records the action and the kind of press wanted; Update then polls the input
 * until a press cancels the wait or is handed to PlayerSettings::Rebind. StopWaiting ends the wait
 * in both cases, and Show redraws the rows at each change. Menu navigation stays off from Wait
 * until the Update after StopWaiting.
 */
#include "menus/ControlsPanel.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/SoundCues.h"
#include "menus/MenuHelpers.h"
#include "platform/engine/ControlBindings.h"
#include "platform/engine/Input.h"
#include "platform/ui/MenuNavigation.h"
#include "progress/PlayerSettings.h"

namespace sb {

void ControlsPanel::Bind(TypeBuilder<ControlsPanel>& t) {
    t.SB_FIELD(settingsPanel)
        .SB_FIELD(actions)
        .SB_FIELD(keyLabels)
        .SB_FIELD(buttonLabels)
        .Property(
            "waiting", [](ControlsPanel& p) { return Value(p.waiting()); }, [](ControlsPanel&, const Value&) { return false; })
        .SB_OP(Open)
        .SB_OP(Close)
        .SB_OP(RebindKey)
        .SB_OP(RebindButton);
}

SB_REGISTER(ControlsPanel)

namespace {

// Keys the window keeps for itself (the console, the overlay, reloading, recording,
// fullscreen): never an action's.
constexpr std::array<std::string_view, 6> kWindowKeys = {"F1", "F3", "F5", "F9", "F11", "`"};

bool Cancels(const std::string& name) { return name == "Escape" || name == "Gamepad B"; }

bool WindowKey(const std::string& name) {
    return std::find(kWindowKeys.begin(), kWindowKeys.end(), name) != kWindowKeys.end();
}

void ShowLabel(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

void ControlsPanel::OnEnable() {
    // The page can be closed in the middle of a wait, so opening it drops the old wait and turns
    // the menu keys back on.
    waitingFor_.clear();
    RestMenuKeys(false);
    Show();
}

void ControlsPanel::RestMenuKeys(bool resting) {
    if (MenuNavigation* keys = GetComponent<MenuNavigation>()) keys->SetEnabled(!resting);
}

void ControlsPanel::Open() {
    Menu::PlayCue(SoundCues::kButtonClick);
    Menu::Show(settingsPanel, false);
    gameObject().SetActive(true);
}

void ControlsPanel::Close() {
    Menu::PlayCue(SoundCues::kButtonClick);
    gameObject().SetActive(false);
    Menu::Show(settingsPanel, true);
}

void ControlsPanel::RebindKey(std::string action) { Wait(action, false); }

void ControlsPanel::RebindButton(std::string action) {
    if (!ControlBindings::Button(action).empty()) Wait(action, true);  // the stick's actions have none
}

void ControlsPanel::Wait(const std::string& action, bool gamepad) {
    // An unknown action changes nothing, so a wait already under way goes on.
    if (!ControlBindings::Find(action)) return;
    Menu::PlayCue(SoundCues::kButtonClick);
    waitingFor_ = action;
    gamepad_ = gamepad;
    armed_ = false;
    RestMenuKeys(true);
    Show();
}

void ControlsPanel::Update() {
    // Turning navigation on in StopWaiting could let it see the very press that ended the wait, so
    // that an Enter just bound would also press the focused button.
    if (menuKeysBack_) {
        menuKeysBack_ = false;
        RestMenuKeys(false);
    }
    if (waitingFor_.empty()) return;
    if (!armed_) {
        armed_ = true;
        return;
    }
    // Cancelling is tested before the awaited kind matters, so Escape also ends a wait for a
    // gamepad button, and B ends a wait for a key.
    std::string pressed = Input::FirstKeyDown(false);
    if (Cancels(pressed) || Input::GetKeyDown("Gamepad B")) {
        StopWaiting();
        return;
    }
    if (gamepad_) pressed = Input::FirstKeyDown(true);
    // A window key is passed over without ending the wait; the next press can still answer.
    if (pressed.empty() || WindowKey(pressed)) return;
    PlayerSettings::Rebind(waitingFor_.c_str(), pressed);
    StopWaiting();
}

void ControlsPanel::StopWaiting() {
    waitingFor_.clear();
    menuKeysBack_ = true;
    Show();
}

void ControlsPanel::Show() {
    for (std::size_t row = 0; row < actions.size(); ++row) {
        const std::string& action = actions[row];
        // Outside a wait waitingFor_ is empty, so no named action matches and each row shows its
        // binding.
        const bool here = action == waitingFor_;
        // The label lists may be shorter than actions; rows beyond their end are skipped.
        if (row < keyLabels.size())
            ShowLabel(keyLabels[row], here && !gamepad_ ? "PRESS A KEY" : ControlBindings::Key(action));
        if (row < buttonLabels.size()) {
            const std::string& button = ControlBindings::Button(action);
            ShowLabel(buttonLabels[row], here && gamepad_ ? "PRESS A BUTTON" : button.empty() ? "STICK" : button);
        }
    }
}

}  // namespace sb
