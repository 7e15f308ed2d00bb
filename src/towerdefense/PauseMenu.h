// The tower-defence pause panel: Escape or P (or its button) shows it and
// stops the game, again hides it and resumes; from it the level can be
// restarted or left for the menu.
#pragma once

#include <string>

#include "platform/engine/Binding.h"
#include "platform/packages/SceneFader.h"

namespace sb {

class PauseMenu : public Behaviour {
    SB_TYPE(PauseMenu, Behaviour)
public:
    Ref<GameObject> ui;
    std::string menuSceneName = "MainMenu";
    Ref<SceneFader> sceneFader;

    void Update() override;

    void Toggle();
    void Retry();
    void Menu();

    static void Bind(TypeBuilder<PauseMenu>& t);
};

}  // namespace sb
