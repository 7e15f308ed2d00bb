/*
 * Polls the pause keys each frame and keeps the panel and the time scale in step: shown means 0,
 * hidden means 1. Without a panel, Toggle changes neither.
 */
#include "towerdefense/PauseMenu.h"

#include "platform/engine/ControlBindings.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "towerdefense/SceneChange.h"

namespace sb {

void PauseMenu::Bind(TypeBuilder<PauseMenu>& t) {
    t.SB_FIELD(ui)
        .SB_FIELD(menuSceneName)
        .SB_FIELD(sceneFader)
        .SB_OP(Toggle)
        .SB_OP(Retry)
        .SB_OP(Menu);
}

SB_REGISTER(PauseMenu)

void PauseMenu::Update() {
    if (Input::GetKeyDown("Escape") || Input::GetKeyDown(ControlBindings::Key("Pause"))) Toggle();
}

void PauseMenu::Toggle() {
    GameObject* panel = ui.Get();
    if (!panel) return;
    panel->SetActive(!panel->activeSelf());
    Time::SetTimeScale(panel->activeSelf() ? 0.0f : 1.0f);
}

void PauseMenu::Retry() {
    // With the panel open, this hides it and sets time running again before the scene change
    // begins.
    Toggle();
    FadeToActiveScene(sceneFader);
}

void PauseMenu::Menu() {
    Toggle();
    FadeToScene(sceneFader, menuSceneName);
}

}  // namespace sb
