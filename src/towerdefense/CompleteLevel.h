// The tower-defence level-complete panel: Continue records the level it
// unlocks (never lowering how far the player has come) and opens the next
// one; Menu goes to the menu.
#pragma once

#include <string>

#include "platform/engine/Binding.h"
#include "platform/packages/SceneFader.h"

namespace sb {

class CompleteLevel : public Behaviour {
    SB_TYPE(CompleteLevel, Behaviour)
public:
    std::string menuSceneName = "MainMenu";
    std::string nextLevel = "Level02";
    int levelToUnlock = 2;
    Ref<SceneFader> sceneFader;

    void Continue();
    void Menu();

    static void Bind(TypeBuilder<CompleteLevel>& t);
};

}  // namespace sb
