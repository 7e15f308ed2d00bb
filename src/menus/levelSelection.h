// The level page's controller: fifteen level buttons, each storing its level
// and the number of targets it asks for, then opening the
// loading screen.  Its back button returns to the creature page.
#pragma once

#include "platform/engine/Binding.h"
#include "platform/engine/Instance.h"

namespace sb {

class levelSelection : public Behaviour {
    SB_TYPE(levelSelection, Behaviour)
public:
    static inline InstanceSlot<levelSelection> _instance;
    static levelSelection* Instance() { return _instance.Get(); }

    void Start() override;

    void LoadScene(int i);
    void LevelSelection();
    void MainMenu();
    void Example();

    static void Bind(TypeBuilder<levelSelection>& t);
};

}  // namespace sb
