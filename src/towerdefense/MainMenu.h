// The tower-defence menu, under its own music: Play starts the module's first level, Quit
// leaves the game.
#pragma once

#include <string>

#include "platform/engine/Binding.h"
#include "platform/packages/SceneFader.h"

namespace sb {

class MainMenu : public Behaviour {
    SB_TYPE(MainMenu, Behaviour)
public:
    std::string levelToLoad = "MainLevel";
    Ref<SceneFader> sceneFader;

    void Start() override;  // the module's menu music
    void Play();
    void Quit();

    static void Bind(TypeBuilder<MainMenu>& t);
};

}  // namespace sb
