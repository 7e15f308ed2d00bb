// The tower-defence game-over panel: try the level again or go to the menu.
#pragma once

#include <string>

#include "platform/engine/Binding.h"
#include "platform/packages/SceneFader.h"

namespace sb {

class GameOver : public Behaviour {
    SB_TYPE(GameOver, Behaviour)
public:
    std::string menuSceneName = "MainMenu";
    Ref<SceneFader> sceneFader;

    void Retry();
    void Menu();

    static void Bind(TypeBuilder<GameOver>& t);
};

}  // namespace sb
