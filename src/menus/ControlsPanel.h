// The controls page of the settings: every action with the key and the gamepad button that
// play it.  Pressing one of them waits for the next key (or gamepad button) and gives it to
// the action (swapping with the action that had it); Escape, or a gamepad's B, leaves it as
// it was.  While it waits the page's menu keys rest, so arrows, Enter and Escape can be
// bound or cancel rather than move the focus or leave.  The choice is stored and holds at once.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Binding.h"
#include "platform/ui/Text.h"

namespace sb {

class ControlsPanel : public Behaviour {
    SB_TYPE(ControlsPanel, Behaviour)
public:
    Ref<GameObject> settingsPanel;  // where BACK returns to
    std::vector<std::string> actions;     // row by row, as ControlBindings names them
    std::vector<Ref<Text>> keyLabels;     // the key of each row
    std::vector<Ref<Text>> buttonLabels;  // and its gamepad button

    void OnEnable() override;  // shows the bindings, waiting for nothing
    void Update() override;    // takes the key or button being waited for

    void Open();   // from the settings panel
    void Close();  // back to it
    void RebindKey(std::string action);
    void RebindButton(std::string action);

    bool waiting() const { return !waitingFor_.empty(); }

    static void Bind(TypeBuilder<ControlsPanel>& t);

private:
    void Wait(const std::string& action, bool gamepad);
    void StopWaiting();
    void RestMenuKeys(bool resting);
    void Show();

    std::string waitingFor_;  // the action, while a press is awaited
    bool gamepad_ = false;
    bool armed_ = false;      // the press that started the wait is not taken as the answer
    bool menuKeysBack_ = false;  // the frame after an answer, when its key has been and gone
};

}  // namespace sb
