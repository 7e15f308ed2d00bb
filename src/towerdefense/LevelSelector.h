// The tower-defence level selector: one button per level, in order; levels
// beyond the highest one reached are locked.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Binding.h"
#include "platform/packages/SceneFader.h"
#include "platform/ui/Button.h"

namespace sb {

class LevelSelector : public Behaviour {
    SB_TYPE(LevelSelector, Behaviour)
public:
    Ref<SceneFader> fader;
    std::vector<Ref<Button>> levelButtons;

    void Start() override;
    void Select(std::string levelName);

    static void Bind(TypeBuilder<LevelSelector>& t);
};

}  // namespace sb
