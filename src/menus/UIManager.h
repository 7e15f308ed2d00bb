// A generic panel switcher: of its eight screens it shows one at a time, the
// one a button passes in, and it opens the main menu screen when it starts.
#pragma once

#include "platform/engine/Binding.h"

namespace sb {

class UIManager : public Behaviour {
    SB_TYPE(UIManager, Behaviour)
public:
    Ref<GameObject> MainMenu;
    Ref<GameObject> Settings;
    Ref<GameObject> Store;
    Ref<GameObject> ThemeMode;
    Ref<GameObject> CityMode;
    Ref<GameObject> JungleMode;
    Ref<GameObject> PlayerSelection;
    Ref<GameObject> Loading;

    void Start() override;

    void DisableAllScreens();
    void OnButtonDown(GameObject* CurrentObject);
    void OnRateUsPress();
    void OnMoreGamesPress();

    static void Bind(TypeBuilder<UIManager>& t);
};

}  // namespace sb
